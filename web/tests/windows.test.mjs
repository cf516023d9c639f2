// The page's windows as the desktop's, with a mouse: × hides a window, a click
// on what takes no focus leaves the focus and the typed value in the edit, the
// busy label of case 5 is on screen while it integrates.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { Captions, choose, messageBox, onScreen, openCase, runsOf } from './student.mjs';

const web = useSiteAndBrowser();


describe('closing a window', () => {
  test('× hides a case window and its journal, and the main window is reachable again', async () => {
    const { page, errors } = await web.open();
    await openCase(page, 1);
    await page.waitForSelector('[data-case="1"]', { visible: true });
    await choose(page, '[data-case="1"]', ['Графики', 'Отобразить']);
    const box = await (await page.$('[data-case="1"] canvas.graph')).boundingBox();
    await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
    await page.click('.popup [data-item="Журнал построений…"]');
    await page.waitForSelector('[data-journal="1"]', { visible: true });

    await page.click('[data-journal="1"] .close');
    assert.equal(await onScreen(page, '[data-journal="1"]'), false);
    await page.click('[data-case="1"] .close');
    assert.equal(await onScreen(page, '[data-case="1"]'), false);
    // The case window covered the main window: its menu takes the click again.
    await choose(page, '[data-main]', ['Случай', Captions[1] + '...']);
    await page.waitForSelector('[data-case="2"]', { visible: true });
    // Shown again, the closed window is as it was.
    await page.click('[data-case="2"] .close');
    await openCase(page, 1);
    assert.equal(await onScreen(page, '[data-case="1"]'), true);
    assert.equal((await runsOf(page, 1)).length, 1);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the focus', () => {
  test('clicks on a label, a graph, the picture, the desk and another window keep the typed value', async () => {
    const { page, errors } = await web.open();
    await openCase(page, 1);
    const w = '[data-case="1"]';
    await page.waitForSelector(w, { visible: true });
    // The window away from the main window, by its caption.
    const caption = await (await page.$(`${w} .caption`)).boundingBox();
    await page.mouse.move(caption.x + 40, caption.y + 8);
    await page.mouse.down();
    await page.mouse.move(caption.x + 640, caption.y + 300, { steps: 5 });
    await page.mouse.up();
    await page.click(`${w} [data-name="MEdit"]`, { clickCount: 3 });
    await page.keyboard.type('2');
    const focused = () => page.evaluate(() => document.activeElement.dataset.name || document.activeElement.tagName);
    const main = await (await page.$('[data-main]')).boundingBox();
    for (const [what, click] of [
      ['label', () => page.click(`${w} [data-name="KLabel"]`)],
      ['graph', () => page.click(`${w} [data-name="ImgGraph1"]`)],
      ['picture', () => page.click(`${w} [data-name="ImagePic"]`)],
      ['caption', () => page.click(`${w} .caption`)],
      ['desk', () => page.mouse.click(1200, 880)],
      ['main window', () => page.mouse.click(main.x + 200, main.y + 150)],
    ]) {
      await click();
      assert.equal(await focused(), 'MEdit', `after a click on the ${what}`);
    }
    await choose(page, w, ['Графики', 'Отобразить']);
    assert.equal((await messageBox(page)).open, false);
    const runs = await runsOf(page, 1);
    assert.equal(runs.length, 1);
    assert.equal(runs[0].parameters.M, 2);
    assert.equal(await page.$eval(`${w} [data-name="MEdit"]`, (e) => e.value), '2');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a value typed in one window is used after work in another', async () => {
    const { page, errors } = await web.open();
    await openCase(page, 2);
    await openCase(page, 1);
    await page.click('[data-case="1"] [data-name="KEdit"]', { clickCount: 3 });
    await page.keyboard.type('4');
    // The second window, behind, brought to the front by its visible edge;
    // its edit typed into and left with Tab.
    await page.mouse.click(44, 200);
    await page.click('[data-case="2"] [data-name="MEdit"]', { clickCount: 3 });
    await page.keyboard.type('3');
    await page.keyboard.press('Tab');
    // Back to the first by its edge, and its display.
    await page.mouse.click(586, 200);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'KEdit');
    await choose(page, '[data-case="1"]', ['Графики', 'Отобразить']);
    assert.equal((await runsOf(page, 1))[0].parameters.K, 4);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// Records, frame by frame, whether case 5's busy label is on screen, and when
// a display shows it and hides it again.
async function watchBusyLabel(page) {
  await page.evaluate(() => {
    const label = document.querySelector('[data-case="5"] [data-name="LabelWait"]');
    const watch = { frames: [], runs: [] };
    window.busyWatch = watch;
    const frame = () => {
      watch.frames.push({ at: performance.now(), shown: label.getClientRects().length > 0 });
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    // The label shown starts a display and hidden again ends it; the
    // engine's run blocks the page in between, so no frame comes within it.
    new MutationObserver((records) => {
      for (const r of records) {
        const now = performance.now();
        if (r.oldValue !== null) watch.runs.push({ shown: now });
        else if (watch.runs.length && watch.runs.at(-1).end === undefined) watch.runs.at(-1).end = now;
      }
    }).observe(label, { attributes: true, attributeFilter: ['hidden'], attributeOldValue: true });
  });
}

describe('the busy label of case 5', () => {
  test('is painted before a long integration and hidden after it, also after a fault', async () => {
    const { page, errors } = await web.open();
    await openCase(page, 5);
    const w = '[data-case="5"]';
    await page.waitForSelector(w, { visible: true });
    assert.equal(await onScreen(page, `${w} [data-name="LabelWait"]`), false);
    // About 18 000 steps: long, and inside the page's budget of 25 000.
    for (const [name, value] of [['omEdit', '0.05'], ['nEdit', '250']]) {
      await page.click(`${w} [data-name="${name}"]`, { clickCount: 3 });
      await page.keyboard.type(value);
    }
    await page.keyboard.press('Tab');
    await watchBusyLabel(page);
    await choose(page, w, ['Графики', 'Отобразить']);
    await page.waitForFunction(() => window.busyWatch.runs[0]?.end, { timeout: 60000 });
    const watch = await page.evaluate(() => window.busyWatch);
    const run = watch.runs[0];
    assert.ok(watch.frames.some((f) => f.shown && f.at < run.end), 'a frame shows the label before the run');
    assert.equal(await onScreen(page, `${w} [data-name="LabelWait"]`), false);
    assert.equal((await runsOf(page, 5))[0].parameters.om, 0.05);
    assert.equal((await messageBox(page)).open, false);

    // A fault in the integration: the box, and the label gone. The load's
    // spring force (K + k)·x0/M passes the range of a double at the first step.
    for (const [name, value] of [['nEdit', '3'], ['KEdit', '10'], ['x0Edit', '1e308']]) {
      await page.click(`${w} [data-name="${name}"]`, { clickCount: 3 });
      await page.keyboard.type(value);
    }
    await page.keyboard.press('Tab');
    await page.evaluate(() => { window.busyWatch.runs.length = 0; window.busyWatch.frames.length = 0; });
    await choose(page, w, ['Графики', 'Отобразить']);
    await page.waitForFunction(() => window.busyWatch.runs[0]?.end);
    await page.waitForFunction(() => document.getElementById('message').open);
    const second = await page.evaluate(() => window.busyWatch);
    assert.ok(second.frames.some((f) => f.shown && f.at < second.runs[0].end));
    assert.equal(await onScreen(page, `${w} [data-name="LabelWait"]`), false);
    assert.equal((await messageBox(page)).caption, 'Тальвин');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// A case window at the desk's right edge: its motion window and then its
// sliders open beside it, neither over it, both whole on the desk.
test('tool windows open clear of their case window', async () => {
  const { page, errors } = await web.open('?plot=5');
  const w = '[data-case="5"]';
  const caption = await (await page.$(`${w} .caption`)).boundingBox();
  const desk = await page.$eval('#desk', (d) => d.clientWidth);
  const width = await page.$eval(w, (win) => win.offsetWidth);
  await page.mouse.move(caption.x + 40, caption.y + 8);
  await page.mouse.down();
  await page.mouse.move(caption.x + 40 + (desk - width - caption.x), caption.y + 8, { steps: 5 });
  await page.mouse.up();
  const box = await (await page.$(`${w} canvas.graph`)).boundingBox();
  for (const item of ['Движение…', 'Исследовать…']) {
    await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
    await page.click(`.popup [data-item="${item}"]`);
  }
  await page.waitForSelector('[data-explore="5"]', { visible: true });
  const rect = (sel) => page.$eval(sel, (e) => ({ x: e.offsetLeft, y: e.offsetTop, width: e.offsetWidth, height: e.offsetHeight }));
  const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const caseRect = await rect(w);
  assert.ok(caseRect.x + caseRect.width > desk - 20, JSON.stringify(caseRect));
  for (const tool of ['[data-motion="5"]', '[data-explore="5"]']) {
    const r = await rect(tool);
    assert.equal(overlap(r, caseRect), false, `${tool} ${JSON.stringify(r)} over ${JSON.stringify(caseRect)}`);
    assert.ok(r.x >= 0 && r.x + r.width <= desk, `${tool} ${JSON.stringify(r)} inside ${desk}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

// × on a case window whose motion plays under the sliders: all three go, and
// nothing plays on behind them (the motion window kept playing at 34 % CPU).
test('closing a case window closes its motion and sliders', async () => {
  const { page, errors } = await web.open('?plot=5');
  const box = await (await page.$('[data-case="5"] canvas.graph')).boundingBox();
  for (const item of ['Движение…', 'Исследовать…']) {
    await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
    await page.click(`.popup [data-item="${item}"]`);
  }
  await page.waitForSelector('[data-explore="5"]', { visible: true });
  await page.click('[data-motion="5"] button.motion-play');
  await page.waitForFunction(() => document.querySelector('[data-motion="5"]').dataset.playing === '1');
  await page.click('[data-case="5"] .close');
  for (const w of ['[data-case="5"]', '[data-motion="5"]', '[data-explore="5"]'])
    assert.equal(await onScreen(page, w), false, w);
  const t = await page.$eval('[data-motion="5"]', (w) => w.dataset.t);
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await page.$eval('[data-motion="5"]', (w) => w.dataset.t), t);
  // Back from the main window: the case as it was, its motion paused when opened again.
  await choose(page, '[data-main]', ['Случай', Captions[4] + '...']);
  await page.waitForSelector('[data-case="5"]', { visible: true });
  assert.equal(await onScreen(page, '[data-motion="5"]'), false);
  await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
  await page.click('.popup [data-item="Движение…"]');
  await page.waitForSelector('[data-motion="5"]', { visible: true });
  assert.equal(await page.$eval('[data-motion="5"]', (w) => w.dataset.playing), '');
  assert.equal((await runsOf(page, 5)).length, 1);
  assert.deepEqual(errors, []);
  await page.close();
});
