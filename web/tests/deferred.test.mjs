// The engine in two files: a case opened, typed into and displayed runs on
// talvin.wasm alone, on a laptop and on phones, so a first visit downloads
// no more than it shows; anything else (here the motion window) used before
// talvin.deferred.wasm has arrived waits for it and works.
import assert from 'node:assert/strict';
import { existsSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { openPage, site, useSiteAndBrowser } from './support.mjs';
import { typeAndDisplay } from './student.mjs';

const web = useSiteAndBrowser();
const Deferred = 'talvin.deferred.wasm';
const Laptop = { width: 1280, height: 900 };
const Phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const Stale = 'a first display called into talvin.deferred.wasm: record the engine\'s first display again (web/split/record.mjs)';

// A page whose fetch of the rest of the engine never answers; a synchronous
// request for it (the engine's own, at a call that needs it) goes through.
async function openWithoutTheRest(viewport) {
  const page = await web.browser.newPage();
  await page.setBypassServiceWorker(true);
  await page.setViewport(viewport);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const requested = [];
  await page.setRequestInterception(true);
  page.on('request', (r) => {
    const path = new URL(r.url()).pathname;
    requested.push({ path, type: r.resourceType() });
    if (path.endsWith(Deferred) && r.resourceType() !== 'xhr') return;
    r.continue();
  });
  await page.goto(web.url);
  await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
  return { page, errors, requested };
}

const waits = (page) => page.evaluate(() => document.body.talvinDeferredWaits());

describe('the engine in two files', () => {
  for (const [screen, viewport] of [['a laptop', Laptop], ['a phone', Phone]]) {
    test(`on ${screen} every case opens, takes a value and displays on talvin.wasm alone`, async () => {
      const { page, errors } = await openWithoutTheRest(viewport);
      for (const n of [1, 2, 3, 4, 5]) {
        await typeAndDisplay(page, n, { tap: Boolean(viewport.hasTouch) });
        assert.equal(await waits(page), 0, `case ${n}: ${Stale}`);
        // A refused value's box, if the typed one was refused.
        await page.keyboard.press('Escape');
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('the motion window opened before the rest arrived waits for it and plays', async () => {
    const { page, errors, requested } = await openWithoutTheRest(Laptop);
    await typeAndDisplay(page, 4, { tap: false });
    const box = await (await page.$('[data-case="4"] canvas:not(.overlay)')).boundingBox();
    await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
    await page.click('.popup [data-item="Движение…"]');
    await page.waitForSelector('[data-motion="4"]', { visible: true });
    await page.click('[data-motion="4"] .motion-play');
    await page.waitForFunction(() => Number(document.querySelector('[data-motion="4"]').dataset.t) > 0.5);
    assert.equal(await waits(page), 1);
    assert.deepEqual(requested.filter((r) => r.path.endsWith(Deferred)).map((r) => r.type), ['fetch', 'xhr']);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a link\'s plot waits for the whole engine and is drawn', async () => {
    const { page, errors } = await web.open('?plot=' + encodeURIComponent('5 view') + '&t=2');
    await page.waitForSelector('[data-motion="5"]', { visible: true });
    assert.equal(await page.$eval('[data-motion="5"] .motion-time', (e) => e.textContent), 't = 2.0');
    assert.equal(await waits(page), 0);
    assert.deepEqual(errors, []);
  });

  // The page's head asks for the engine and the main window's form at once,
  // beside its scripts rather than after them: each is asked for before the
  // page's script has arrived, and downloaded once, the loader taking what
  // was fetched ahead.
  test('the engine and the main window\'s form are fetched ahead of the page\'s script, each once', async () => {
    const page = await web.browser.newPage();
    await page.setBypassServiceWorker(true);
    const asked = [];
    page.on('request', (r) => asked.push(new URL(r.url()).pathname));
    await page.goto(web.url);
    await page.waitForFunction(() => document.body.dataset.ready);
    const timing = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('resource')
      .map((e) => [new URL(e.name).pathname, { start: e.startTime, end: e.responseEnd }])));
    for (const file of ['/talvin.wasm', '/forms/Unitmain.ui']) {
      assert.equal(asked.filter((p) => p === file).length, 1, `${file}: ${asked.join(' ')}`);
      assert.ok(timing[file].start < timing['/talvin-page.js'].end, `${file}: ${JSON.stringify(timing)}`);
    }
    await page.close();
  });

  // What a first visit downloads to open a case and display it, counted as
  // the gzip copies a server sends: no more than 150 kB.
  test('a first visit fetches at most 150 kB with gzip until case 4 is displayed', async () => {
    const { page } = await openPage(web.browser, web.url, '', Laptop);
    const fetched = new Set();
    const paths = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
    page.on('requestfinished', (r) => fetched.add(new URL(r.url()).pathname));
    paths.forEach((p) => fetched.add(p));
    fetched.add('/');
    await typeAndDisplay(page, 4, { tap: false });
    const bytes = [...fetched].filter((p) => !p.endsWith(Deferred)).map((p) => {
      const file = join(site, p === '/' ? 'index.html' : p);
      return existsSync(`${file}.gz`) ? statSync(`${file}.gz`).size : statSync(file).size;
    });
    const total = bytes.reduce((a, b) => a + b, 0);
    assert.ok(fetched.has('/talvin.wasm') && fetched.has('/forms/Unit4.ui'), [...fetched].join(' '));
    assert.ok(total <= 150000, `${total} bytes`);
    await page.close();
  });
});
