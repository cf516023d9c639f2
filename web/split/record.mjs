// Records which of the engine's functions opening and displaying a case runs,
// into split/firstdisplay.txt, which the build keeps in talvin.wasm (the rest
// goes to talvin.deferred.wasm). Run after a change to the engine, when the
// page's tests say that a case's first display waited for the rest:
//   ./web.sh --build-only && node web/split/record.mjs && ./web.sh --build-only
// It drives the recording build (build-web/talvin.recording.wasm, which counts
// the functions it runs) in headless Chromium, as a student on a laptop and on
// phones at densities 2 and 3: every case opened, a parameter typed, displayed.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, serveSite } from '../tests/support.mjs';
import { typeAndDisplay } from '../tests/student.mjs';
import { stableName, WasmFeatures } from './names.mjs';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const build = join(web, '../build-web');

const screens = [
  { width: 1280, height: 900 },
  { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
];

// The site with the recording build in place of the split engine.
const site = mkdtempSync(join(tmpdir(), 'talvin-record-'));
cpSync(join(build, 'site'), site, { recursive: true });
for (const packed of ['talvin.wasm.gz', 'talvin.wasm.br', 'talvin.deferred.wasm', 'talvin.deferred.wasm.gz', 'talvin.deferred.wasm.br'])
  rmSync(join(site, packed), { force: true });
cpSync(join(build, 'talvin.recording.wasm'), join(site, 'talvin.wasm'));

const server = await serveSite(site);
const browser = await launchBrowser();
const profiles = [];
try {
  for (const [i, screen] of screens.entries()) {
    const page = await browser.newPage();
    await page.setBypassServiceWorker(true);
    await page.setViewport(screen);
    // The engine's instance, for its count of the functions run.
    await page.evaluateOnNewDocument(() => {
      const streaming = WebAssembly.instantiateStreaming;
      WebAssembly.instantiateStreaming = async (...args) => {
        const result = await streaming(...args);
        globalThis.talvinInstance ??= result.instance;
        return result;
      };
    });
    await page.goto(server.url);
    await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
    for (const n of [1, 2, 3, 4, 5]) {
      await typeAndDisplay(page, n, { tap: Boolean(screen.hasTouch) });
      // The message box of a refused value, if the typed one was.
      await page.keyboard.press('Escape');
    }
    const bytes = await page.evaluate(() => {
      const exports = globalThis.talvinInstance.exports;
      const memory = Object.values(exports).find((v) => v instanceof WebAssembly.Memory);
      const at = memory.buffer.byteLength;
      memory.grow(16);
      const length = exports.__write_profile(at, 16 * 65536);
      return Array.from(new Uint8Array(memory.buffer, at, length));
    });
    const file = join(site, `profile-${i}`);
    writeFileSync(file, Buffer.from(bytes));
    profiles.push(file);
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}

const merged = join(site, 'profile');
execFileSync('wasm-split', ['--merge-profiles', ...profiles, '-o', merged]);
const listing = execFileSync('wasm-split', [...WasmFeatures, '--profile=' + merged, '-v',
  join(build, 'talvin.whole.wasm'), '-o1', join(site, 'first.wasm'), '-o2', join(site, 'rest.wasm')],
{ encoding: 'utf8', maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'pipe'] });
const kept = listing.split('\n').find((line) => line.startsWith('Keeping functions: '));
if (!kept) throw new Error('wasm-split named no functions to keep');
const names = [...new Set(kept.slice('Keeping functions: '.length).split(', ').filter(Boolean).map(stableName))].sort();
writeFileSync(join(web, 'split/firstdisplay.txt'), names.join('\n') + '\n');
console.log(`split/firstdisplay.txt: ${names.length} functions kept in talvin.wasm`);
rmSync(site, { recursive: true, force: true });
