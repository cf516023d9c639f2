// Run by the build: cuts the linked engine in two with binaryen's wasm-split,
// keeping in the first file the functions split/firstdisplay.txt names.
//   node split/split.mjs WASM_SPLIT WHOLE.wasm LIST KEPT FIRST.wasm REST.wasm
// KEPT is the list matched to this link's names, as wasm-split takes them.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { functionNames, stableName, WasmFeatures } from './names.mjs';

const [wasmSplit, whole, list, kept, first, rest] = process.argv.slice(2);
if (!rest) throw new Error('usage: split.mjs WASM_SPLIT WHOLE.wasm LIST KEPT FIRST.wasm REST.wasm');
const wanted = new Set(readFileSync(list, 'utf8').split('\n').filter(Boolean));
writeFileSync(kept, functionNames(whole).filter((name) => wanted.has(stableName(name))).join('\n') + '\n');
execFileSync(wasmSplit, [...WasmFeatures, `--keep-funcs=@${kept}`, whole, '-o1', first, '-o2', rest],
  { stdio: 'inherit' });
