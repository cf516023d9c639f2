// The engine compiled to WebAssembly, loaded once for the whole page; every
// module reads it from here once the page has started.
//
// The engine comes in two files: what opening a case and displaying it runs
// (talvin.wasm), and the rest (talvin.deferred.wasm: the motion, the sliders,
// a student's measurement, the class set, links and exports), fetched and
// compiled in the background once the page is up. A call into the rest
// before it has arrived loads it there and then, so nothing ever fails for
// want of it; it only waits.
import createTalvin from './talvin.js';

export let Talvin = null;

const DeferredFile = 'talvin.deferred.wasm';
let deferredModule = null;
let deferredInstance = null;
let deferredLoading = null;
// How often a call reached the rest before it had been loaded: read by the
// tests, which expect none while a case is opened and displayed.
let waitedFor = 0;

export async function loadEngine() {
  Talvin = await createTalvin({ loadSplitModule: loadDeferredNow, printErr: quietLoader });
  return Talvin;
}

// The loader's own words about the rest of the engine are no fault.
function quietLoader(text) {
  if (!/placeholder function called|instantiated deferred module/.test(text)) console.warn(text);
}

function instantiate(module, imports) {
  if (!deferredInstance) deferredInstance = new WebAssembly.Instance(module, imports);
}

// A call has reached the rest of the engine before it was loaded: load it
// now, from the compiled module if it has arrived, else by a synchronous
// request (the call cannot wait for a promise).
function loadDeferredNow(file, imports) {
  if (deferredInstance) return;
  ++waitedFor;
  if (!deferredModule) deferredModule = new WebAssembly.Module(fetchNow(file));
  instantiate(deferredModule, imports);
}

function fetchNow(file) {
  const request = new XMLHttpRequest();
  request.open('GET', file, false);
  // Bytes as they are: a synchronous request in a page takes no array buffer.
  request.overrideMimeType('text/plain; charset=x-user-defined');
  request.send(null);
  if (request.status !== 200) throw new Error(`${file}: ${request.status}`);
  const text = request.responseText;
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}

// The rest of the engine, fetched and compiled off the page's thread;
// resolves when every part of the engine can be called. A failed fetch is
// tried again by the next call (or by the first call into the rest).
export function loadDeferred() {
  deferredLoading ??= (async () => {
    if (deferredInstance) return;
    const response = await fetch(DeferredFile);
    if (!response.ok) throw new Error(`${DeferredFile}: ${response.status}`);
    const module = await WebAssembly.compile(await response.arrayBuffer());
    deferredModule ??= module;
    instantiate(deferredModule, { primary: Talvin.asm });
  })().catch((e) => {
    deferredLoading = null;
    throw e;
  });
  return deferredLoading;
}

export function deferredWaits() {
  return waitedFor;
}
