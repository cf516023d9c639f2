// Case 5 on a phone and a tablet, by taps, long presses and drags: on the
// phone the graphs stay in sight while the setup plays and while a slider
// moves, under a menu line that never scrolls away, and each case window's
// edits, scaled to the screen's width, are a fingertip tall and take a tap;
// on the tablet the motion and slider windows tile the free screen beside
// the case window, whose edits are a fingertip tall; on both, the tool
// windows' controls are at least 44 pixels each way, and a long press on a
// view opens its menu without moving the time cursor.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { openTouchPage } from './student.mjs';

const web = useSiteAndBrowser();

const Phone = { width: 390, height: 844 };
const Tablet = { width: 820, height: 1180 };
const Case5 = '?plot=' + encodeURIComponent('5 view');

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function longPress(page, x, y) {
  await page.touchscreen.touchStart(x, y);
  await pause(800);
  await page.touchscreen.touchEnd();
}

async function openTool(page, entry, selector) {
  const g = await (await page.$('[data-case="5"] canvas.graph')).boundingBox();
  await longPress(page, g.x + g.width / 2, g.y + g.height / 2);
  await page.tap(`.popup [data-item="${entry}"]`);
  await page.waitForSelector(selector, { visible: true });
}

// Each of case 5's graphs whole on the screen above the window list and
// seen there: at its corners and its middle nothing lies over it.
const graphsInSight = (page) => page.$$eval('[data-case="5"] canvas.graph', (cs) => cs.map((c) => {
  const r = c.getBoundingClientRect();
  const list = document.querySelector('.window-list');
  const bottom = list ? list.getBoundingClientRect().top : innerHeight;
  if (!r.width || r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > bottom) return false;
  const points = [[r.left + 2, r.top + 2], [r.right - 2, r.top + 2], [r.left + 2, r.bottom - 2],
    [r.right - 2, r.bottom - 2], [r.left + r.width / 2, r.top + r.height / 2]];
  return points.every(([x, y]) => document.elementFromPoint(x, y) === c);
}));

// The main window's "Случай" in sight and taking a tap.
const menuInSight = (page) => page.$eval('[data-main] [data-menu="Случай"]', (m) => {
  const r = m.getBoundingClientRect();
  const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  return r.top >= 0 && Boolean(at && m.contains(at));
});

// An edit whole inside its window's client area and on the screen, a tap's
// target at its middle.
function editInSight(selector) {
  const e = document.querySelector(selector);
  const r = e.getBoundingClientRect(), c = e.closest('.client').getBoundingClientRect();
  if (r.top < Math.max(0, c.top) || r.bottom > Math.min(innerHeight, c.bottom)) return false;
  return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === e;
}
const editInSightOn = (page, selector) => page.evaluate(editInSight, selector);

const motionTime = (page) => page.$eval('[data-motion="5"]', (w) => Number(w.dataset.t));

// The edits, buttons and selects of the tool windows and the window list
// (and with forms, of the case windows) smaller than a fingertip (44 CSS
// pixels) either way.
const smallTargets = (page, { forms = false } = {}) => page.$$eval(
  `.window:is([data-motion], [data-explore]${forms ? ', [data-case]' : ''}) :is(button, select, input:not([type="range"])), .window-list button`,
  (els) => els.filter((e) => e.getClientRects().length).map((e) => ({ e, r: e.getBoundingClientRect() }))
    .filter(({ r }) => r.width < 44 || r.height < 44)
    .map(({ e, r }) => `${e.className || e.tagName} "${e.textContent.slice(0, 12)}": ${r.width}×${r.height}`));

describe('a phone', () => {
  // Every edit of each case window a fingertip each way as the screen shows
  // it, its label beside it; a tap on an edit takes the typing there.
  for (const n of [1, 2, 3, 4, 5]) {
    test(`case ${n}: each edit a fingertip on the screen, beside its label, typed into after a tap`, async () => {
      const { page, errors } = await openTouchPage(web.browser, web.url, Phone, '?plot=' + n);
      const w = `[data-case="${n}"]`;
      assert.deepEqual(await smallTargets(page, { forms: true }), []);
      const apart = await page.$$eval(`${w} input`, (inputs) => inputs.map((e) => {
        const r = e.getBoundingClientRect();
        const label = document.getElementById(e.getAttribute('aria-labelledby').split(' ').at(-1)).getBoundingClientRect();
        const middle = label.top + label.height / 2;
        return label.right <= r.left + 2 && middle > r.top && middle < r.bottom ? null : e.dataset.tag;
      }).filter(Boolean));
      assert.deepEqual(apart, [], 'edits away from their labels');
      const tags = await page.$$eval(`${w} input`, (inputs) => inputs.map((e) => e.dataset.tag));
      for (const [i, tag] of tags.entries()) {
        const edit = `${w} input[data-tag="${tag}"]`;
        await page.$eval(edit, (e) => e.scrollIntoView({ block: 'center' }));
        const box = await (await page.$(edit)).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        assert.equal(await page.evaluate(() => document.activeElement.dataset.tag), tag, `a tap on edit ${tag}`);
        await page.keyboard.down('Control');
        await page.keyboard.press('a');
        await page.keyboard.up('Control');
        await page.keyboard.type(`${i + 1},5`);
      }
      assert.deepEqual(await page.$$eval(`${w} input`, (inputs) => inputs.map((e) => e.value)),
        tags.map((_, i) => `${i + 1},5`));
      assert.equal(await page.$eval('#message', (d) => d.open), false);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('the graphs stay in sight while the setup plays and while om slides, under a menu line that stays', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Phone, Case5);
    await openTool(page, 'Движение…', '[data-motion="5"]');
    assert.deepEqual(await graphsInSight(page), [true]);
    await page.tap('[data-motion="5"] .motion-play');
    await page.waitForFunction(() => Number(document.querySelector('[data-motion="5"]').dataset.t) > 1);
    assert.equal(await page.$eval('[data-motion="5"]', (w) => w.dataset.playing), '1');
    assert.deepEqual(await graphsInSight(page), [true], 'while the motion plays');
    assert.ok(await page.$eval('[data-motion="5"] .stage', (s) => s.getBoundingClientRect().height >= 80));
    // A finger that swipes up the page moves neither the graphs nor the menu line.
    await page.evaluate(() => scrollTo(0, 5000));
    assert.deepEqual(await graphsInSight(page), [true], 'after a scroll');
    assert.equal(await menuInSight(page), true);
    assert.deepEqual(await smallTargets(page), []);
    await page.tap('[data-motion="5"] .motion-play');

    await openTool(page, 'Исследовать…', '[data-explore="5"]');
    const om = '[data-explore="5"] input[data-tag="8"]';
    await page.$eval(om, (s) => s.scrollIntoView({ block: 'nearest' }));
    assert.deepEqual(await graphsInSight(page), [true], 'with the sliders open');
    const edit = () => page.$eval('[data-case="5"] input[data-tag="8"]', (e) => e.value);
    const before = await edit();
    const s = await (await page.$(om)).boundingBox();
    const y = s.y + s.height / 2;
    await page.touchscreen.touchStart(s.x + s.width / 2, y);
    for (let i = 1; i <= 4; ++i) {
      await page.touchscreen.touchMove(s.x + s.width / 2 - 25 * i, y);
      assert.deepEqual(await graphsInSight(page), [true], `while sliding, move ${i}`);
    }
    await page.touchscreen.touchEnd();
    assert.notEqual(await edit(), before);
    assert.deepEqual(await graphsInSight(page), [true]);
    assert.equal(await menuInSight(page), true);
    assert.deepEqual(await smallTargets(page), []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('beside the setup, a swipe brings case 5\'s first edits, a tap types there, and play brings the graphs back', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Phone, Case5);
    await openTool(page, 'Движение…', '[data-motion="5"]');
    assert.deepEqual(await graphsInSight(page), [true]);
    assert.deepEqual(await smallTargets(page, { forms: true }), []);
    const M = '[data-case="5"] input[data-tag="1"]';
    assert.equal(await editInSightOn(page, M), false);
    // A finger swipes the form down, from beside its lowest edit.
    const low = await (await page.$('[data-case="5"] input[data-tag="5"]')).boundingBox();
    const x = low.x - 40, y = low.y + low.height / 2;
    await page.touchscreen.touchStart(x, y);
    for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(x, y + 30 * i);
    await page.touchscreen.touchEnd();
    await page.waitForFunction(editInSight, {}, M);
    const box = await (await page.$(M)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.tag), '1');
    await page.keyboard.type('5');
    assert.equal(await page.$eval(M, (e) => e.value), '1.65');
    await page.tap('[data-motion="5"] .motion-play');
    await page.waitForFunction(() => Number(document.querySelector('[data-motion="5"]').dataset.t) > 1);
    assert.deepEqual(await graphsInSight(page), [true], 'while the motion plays');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a long press on x(t) opens its menu and leaves the time cursor; a tap moves it', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Phone, Case5);
    await openTool(page, 'Движение…', '[data-motion="5"]');
    assert.equal(await motionTime(page), 0);
    const g = await (await page.$('[data-case="5"] canvas.graph')).boundingBox();
    await longPress(page, g.x + g.width * 0.7, g.y + g.height / 2);
    await page.waitForSelector('.popup', { visible: true });
    assert.equal(await motionTime(page), 0);
    await page.tap('[data-motion="5"] .stage');
    await page.waitForFunction(() => !document.querySelector('.popup'));
    await page.touchscreen.tap(g.x + g.width * 0.7, g.y + g.height / 2);
    assert.ok(await motionTime(page) > 0);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the journal\'s table inside its window\'s frame, as wide as the screen', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Phone, Case5);
    await openTool(page, 'Журнал построений…', '[data-journal="5"]');
    const { win, table } = await page.$eval('[data-journal="5"]', (w) => {
      const box = (e) => { const r = e.getBoundingClientRect(); return { l: r.left, t: r.top, r: r.right, b: r.bottom }; };
      return { win: box(w), table: box(w.querySelector('.journal-client')) };
    });
    assert.ok(table.b <= win.b && table.r <= win.r, `${JSON.stringify(table)} in ${JSON.stringify(win)}`);
    assert.ok(win.r <= Phone.width, JSON.stringify(win));
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// Case 5's window and its tool windows on the screen above the window list,
// over no other; the tool windows filling its width down to the list, the
// page no wider than the screen.
async function checkTiles(page, width, tools = ['[data-motion="5"]', '[data-explore="5"]']) {
  const boxes = await page.$$eval(['[data-case="5"]', ...tools].join(', '), (ws) =>
    ws.map((w) => { const r = w.getBoundingClientRect(); return { l: r.left, t: r.top, r: r.right, b: r.bottom }; }));
  assert.equal(boxes.length, tools.length + 1);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width);
  const list = { t: await page.evaluate(() => document.querySelector('.window-list')?.getBoundingClientRect().top ?? innerHeight) };
  const overlap = (a, b) => a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
  for (const [i, a] of boxes.entries()) {
    assert.ok(a.l >= 0 && a.t >= 0 && a.r <= width && a.b <= list.t, `window ${i}: ${JSON.stringify(a)}`);
    for (const b of boxes.slice(i + 1)) assert.equal(overlap(a, b), false, `${JSON.stringify(a)} over ${JSON.stringify(b)}`);
  }
  const tiles = boxes.slice(1);
  assert.equal(Math.min(...tiles.map((t) => t.l)), 0);
  assert.equal(Math.max(...tiles.map((t) => t.r)), width);
  assert.equal(Math.max(...tiles.map((t) => t.b)), list.t);
}

// Each button and select of a window whole inside it and seen at its middle.
const controlsInSight = (page, selector) => page.$eval(selector, (w) => {
  const box = w.getBoundingClientRect();
  return Array.from(w.querySelectorAll('.client :is(button, select)')).filter((e) => {
    const r = e.getBoundingClientRect();
    const inside = r.top >= box.top && r.bottom <= box.bottom && r.left >= box.left && r.right <= box.right;
    return !inside || !e.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
  }).map((e) => e.className || e.textContent);
});

describe('a tablet', () => {
  test('the motion and slider windows tile the screen under the case window, over nothing, also after a resize', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Tablet, Case5);
    await openTool(page, 'Движение…', '[data-motion="5"]');
    await openTool(page, 'Исследовать…', '[data-explore="5"]');
    await checkTiles(page, Tablet.width);
    assert.deepEqual(await graphsInSight(page), [true]);
    assert.deepEqual(await smallTargets(page, { forms: true }), []);
    // A smaller tablet's window: the tiles follow.
    await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.waitForFunction(() => innerWidth === 768);
    // The resize event comes with the next frame.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await checkTiles(page, 768);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the journal tiles with the motion and slider windows, and the page stays as wide as the screen', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Tablet, Case5);
    await openTool(page, 'Журнал построений…', '[data-journal="5"]');
    await checkTiles(page, Tablet.width, ['[data-journal="5"]']);
    await openTool(page, 'Движение…', '[data-motion="5"]');
    await openTool(page, 'Исследовать…', '[data-explore="5"]');
    await checkTiles(page, Tablet.width, ['[data-motion="5"]', '[data-explore="5"]', '[data-journal="5"]']);
    // Closed, it leaves its room to the others.
    await page.tap('[data-journal="5"] .close');
    await checkTiles(page, Tablet.width);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a phone on its side', () => {
  test('case 5\'s graphs and its motion window in sight together, the motion window\'s controls whole', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, { width: 844, height: 390 }, Case5);
    // Scrolled to the case window's foot, where its graphs are.
    const toFoot = () => page.evaluate(() => {
      const foot = document.querySelector('[data-case="5"]').getBoundingClientRect().bottom + scrollY;
      scrollTo(0, foot - document.querySelector('.window-list').getBoundingClientRect().top);
    });
    await toFoot();
    await openTool(page, 'Движение…', '[data-motion="5"]');
    await toFoot();
    assert.deepEqual(await graphsInSight(page), [true]);
    assert.deepEqual(await controlsInSight(page, '[data-motion="5"]'), []);
    const stage = await page.$eval('[data-motion="5"] .stage', (c) => {
      const r = c.getBoundingClientRect();
      return r.height >= 80 && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === c;
    });
    assert.ok(stage, 'the setup in sight');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
