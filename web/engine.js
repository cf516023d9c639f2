// The engine compiled to WebAssembly, loaded once for the whole page; every
// module reads it from here once the page has started.
import createTalvin from './talvin.js';

export let Talvin = null;

export async function loadEngine() {
  Talvin = await createTalvin();
  return Talvin;
}
