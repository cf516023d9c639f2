// Installable and offline: after one visit the page opens and draws with the
// network off, Chromium finds nothing against installing it, and a version
// published since is offered quietly and taken at the student's word.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser, serveSite, site } from './support.mjs';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '..');
let browser, copy;

before(async () => {
  browser = await launchBrowser();
  copy = mkdtempSync(join(tmpdir(), 'talvin-site-'));
  cpSync(site, copy, { recursive: true });
});
after(async () => {
  await browser?.close();
  rmSync(copy, { recursive: true, force: true });
});

// A first visit, until the service worker controls the page with the site
// cached. In the browser's own profile: Chromium installs nothing from an
// incognito one. Each test serves its own origin.
async function visit(url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return { page, errors };
}

const inkOfFirstView = (page) => page.$eval('[data-case="4"] canvas.graph', (c) =>
  c.getContext('2d').getImageData(0, 0, c.width, c.height).data.filter((v, i) => i % 4 === 0 && v < 128).length);

test('after one visit the page opens and draws with the network off; nothing stops installing it', async () => {
  const server = await serveSite(copy);
  const { page, errors } = await visit(server.url);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.equal(JSON.parse(manifest.data).short_name, 'Тальвин');

  await page.setOfflineMode(true);
  server.close();
  await page.goto(server.url + '?plot=' + encodeURIComponent('4 view'));
  await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
  assert.equal(await page.evaluate(() => document.body.dataset.failed), undefined);
  assert.ok(await inkOfFirstView(page) > 100);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a version published since is offered quietly and taken when asked', async () => {
  const server = await serveSite(copy);
  const { page, errors } = await visit(server.url);
  assert.equal(await page.$('.update-offer'), null);
  // The new version: a changed file, its worker and packed copies written
  // again as the build does.
  appendFileSync(join(copy, 'talvin.css'), '\n/* talvin-test-next-version */\n');
  execFileSync('node', ['offline/generatesw.mjs', copy], { cwd: web });
  execFileSync('node', ['offline/precompress.mjs', copy], { cwd: web });
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready);
  const offer = await page.waitForSelector('.update-offer', { visible: true });
  assert.equal(await offer.evaluate((o) => o.textContent), 'Доступна новая версия — обновить');
  // Until taken, the page keeps the version it runs.
  const css = () => page.evaluate(() => fetch('talvin.css').then((r) => r.text()));
  assert.ok(!(await css()).includes('talvin-test-next-version'));
  await Promise.all([page.waitForNavigation(), page.click('.update-offer button')]);
  await page.waitForFunction(() => document.body.dataset.ready);
  const taken = await css();
  assert.ok(taken.includes('talvin-test-next-version'), taken.slice(-80));
  assert.equal(await page.$('.update-offer'), null);
  assert.ok(readFileSync(join(copy, 'sw.js'), 'utf8').length > 0);
  assert.deepEqual(errors, []);
  await page.close();
  server.close();
});
