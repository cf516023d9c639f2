// Run by the build: writes the names of the linked engine's functions that
// split/firstdisplay.txt asks to keep in talvin.wasm, as wasm-split takes them.
//   node split/keep.mjs WHOLE.wasm LIST OUT
import { readFileSync, writeFileSync } from 'node:fs';
import { functionNames, stableName } from './names.mjs';

const [whole, list, out] = process.argv.slice(2);
if (!out) throw new Error('usage: keep.mjs WHOLE.wasm LIST OUT');
const wanted = new Set(readFileSync(list, 'utf8').split('\n').filter(Boolean));
const kept = functionNames(whole).filter((name) => wanted.has(stableName(name)));
writeFileSync(out, kept.join('\n') + '\n');
