// The engine's function names as wasm-split reads and prints them, and the
// same name without the numbers that the linker and the optimizer append to
// tell apart functions of one name (__cxx_global_var_init.1402): those change
// with any change elsewhere, so the list of what to keep holds names without.
import { execFileSync } from 'node:child_process';

export const WasmFeatures = ['--enable-exception-handling', '--enable-mutable-globals', '--enable-sign-ext'];

export function functionNames(wasm) {
  const map = execFileSync('wasm-opt', [...WasmFeatures, wasm, '--print-function-map'],
    { encoding: 'utf8', maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'ignore'] });
  return map.split('\n').filter(Boolean).map((line) => line.slice(line.indexOf(':') + 1));
}

export function stableName(name) {
  return name.replace(/^byn\$mgfn-shared\$/, '').replace(/(\.\d+)+$/, '');
}
