// The motion window holds still while it plays: ▶ and ❚❚ take the same
// room, the stage keeps its size when the sweep's words come and go, and a
// frame never reads the layout back after writing its texts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();

const box = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { x: r.x, width: r.width, height: r.height };
});

test('▶ and ❚❚ take the same room; the stage keeps its size through a sweep', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('4 view') + '&t=5');
  const w = '[data-motion="4"]';
  await page.waitForSelector(`${w} .motion-play`, { visible: true });
  const before = { play: await box(page, `${w} .motion-play`), rewind: await box(page, `${w} .motion-rewind`) };
  await page.click(`${w} .motion-play`);
  assert.equal(await page.$eval(`${w} .motion-play`, (b) => b.textContent), '❚❚');
  assert.deepEqual({ play: await box(page, `${w} .motion-play`), rewind: await box(page, `${w} .motion-rewind`) }, before);
  await page.click(`${w} .motion-play`);

  const stage = await box(page, `${w} .stage`);
  await page.click(`${w} .motion-sweep`);
  await page.waitForFunction((s) => document.querySelector(s).textContent.length > 0, {}, `${w} .motion-sweep-text`);
  assert.deepEqual(await box(page, `${w} .stage`), stage);
  await page.click(`${w} .motion-sweep`);
  assert.deepEqual(await box(page, `${w} .stage`), stage);
  assert.deepEqual(errors, []);
  await page.close();
});

test('playing frames never read the stage\'s layout', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('5 view') + '&t=0');
  const w = '[data-motion="5"]';
  await page.waitForSelector(`${w} .motion-play`, { visible: true });
  // Every read of the stage's size counted from here on.
  await page.$eval(`${w} .stage`, (stage) => {
    window.stageReads = 0;
    for (const name of ['clientWidth', 'clientHeight', 'offsetWidth', 'offsetHeight']) {
      const own = Object.getOwnPropertyDescriptor(HTMLElement.prototype, name)
        || Object.getOwnPropertyDescriptor(Element.prototype, name);
      Object.defineProperty(stage, name, { get() { ++window.stageReads; return own.get.call(this); } });
    }
    stage.getBoundingClientRect = function () { ++window.stageReads; return Element.prototype.getBoundingClientRect.call(this); };
  });
  await page.click(`${w} .motion-play`);
  await page.waitForFunction((s) => Number(document.querySelector(s).dataset.t) > 0.5, {}, w);
  await page.click(`${w} .motion-play`);
  assert.equal(await page.evaluate(() => window.stageReads), 0);
  assert.deepEqual(errors, []);
  await page.close();
});
