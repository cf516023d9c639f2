// The preview layers of "Исследовать…" are painted only when their curves
// change; a closed panel forgets what they showed, so the same values on
// reopening are painted again.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, openPage, serveSite } from './support.mjs';

let server, browser;
before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

const previewInk = (page, number) => page.$$eval(`[data-case="${number}"] canvas.preview`, (cs) =>
  cs.map((c) => c.getContext('2d').getImageData(0, 0, c.width, c.height).data.filter((v, i) => i % 4 === 3 && v > 0).length));

async function openExplore(page, number) {
  const box = await (await page.$(`[data-case="${number}"] canvas.graph`)).boundingBox();
  await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
  await page.click('.popup [data-item="Исследовать…"]');
  await page.waitForSelector(`[data-explore="${number}"]:not([hidden]) input[type="range"]`);
}

test('the same values after closing and reopening the panel are previewed again', async () => {
  const { page, errors } = await openPage(browser, server.url, '?plot=' + encodeURIComponent('4 view'));
  await openExplore(page, 4);
  const snap = '[data-explore="4"] input[data-tag="6"] ~ button';
  await page.click(snap);
  const first = await previewInk(page, 4);
  assert.ok(first.every((n) => n > 100), String(first));

  await page.click('[data-explore="4"] button.close');
  assert.deepEqual(await previewInk(page, 4), [0, 0]);
  await openExplore(page, 4);
  await page.click(snap);
  assert.deepEqual(await previewInk(page, 4), first);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a view whose curves stay is left as it is while another follows the slider', async () => {
  const { page, errors } = await openPage(browser, server.url, '?plot=' + encodeURIComponent('3 view'));
  await openExplore(page, 3);
  const slider = await page.$('[data-explore="3"] input[data-tag="8"]');
  await slider.focus();
  await page.keyboard.press('ArrowRight');
  const [motion, response] = await previewInk(page, 3);
  assert.ok(motion > 100 && response > 100, `${motion} ${response}`);
  const pixels = () => page.$$eval('[data-case="3"] canvas.preview', (cs) =>
    cs.map((c) => Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).join()));
  const before = await pixels();
  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
  const after = await pixels();
  assert.notEqual(after[0], before[0]);
  assert.equal(after[1], before[1]);
  assert.deepEqual(errors, []);
  await page.close();
});
