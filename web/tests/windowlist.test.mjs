// The window list on a laptop, with a mouse and with the keys: every open
// window by its caption, the front one marked, and each brought to the front
// from it, also the main window that a case window covers; no window and no
// menu ever under it at the foot of the screen.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { Captions, choose } from './student.mjs';

const web = useSiteAndBrowser();

// The list as a person reads it: each entry's text and whether it is marked.
const listed = (page) => page.$$eval('.window-list button', (bs) =>
  bs.map((b) => ({ text: b.textContent, front: b.getAttribute('aria-current') === 'true' })));

// Whether a window is the one seen at the middle of its caption: in front.
const seenOnTop = (page, selector) => page.$eval(selector, (w) => {
  const r = w.querySelector('.caption .title').getBoundingClientRect();
  const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  return Boolean(at && at.closest('.window') === w);
});

async function openToolFromView(page, n, entry) {
  const box = await (await page.$(`[data-case="${n}"] canvas.graph`)).boundingBox();
  await page.mouse.click(box.x + 40, box.y + 40, { button: 'right' });
  await page.click(`.popup [data-item="${entry}"]`);
}

describe('the window list on a laptop', () => {
  test('a case window over the main window: the list brings each open window to the front by a click', async () => {
    const { page, errors } = await web.open('?plot=' + encodeURIComponent('5 view'));
    const main = (await listed(page))[0].text;
    assert.deepEqual(await listed(page), [{ text: main, front: false }, { text: Captions[4], front: true }]);
    // Case 5's window covers the main window's menu line.
    assert.equal(await seenOnTop(page, '[data-main]'), false);
    await openToolFromView(page, 5, 'Движение…');
    await page.waitForSelector('[data-motion="5"]', { visible: true });
    await openToolFromView(page, 5, 'Исследовать…');
    await page.waitForSelector('[data-explore="5"]', { visible: true });
    const windows = ['[data-main]', '[data-case="5"]', '[data-motion="5"]', '[data-explore="5"]'];
    assert.equal((await listed(page)).length, windows.length);
    assert.deepEqual((await listed(page)).map((e) => e.front), [false, false, false, true]);
    for (const [i, w] of windows.entries()) {
      await page.click(`.window-list button:nth-child(${i + 1})`);
      assert.equal(await seenOnTop(page, w), true, w);
      assert.deepEqual((await listed(page)).map((e) => e.front), windows.map((_, j) => j === i), w);
    }
    // In front again, the main window's menu opens another case.
    await page.click('.window-list button:nth-child(1)');
    await choose(page, '[data-main]', ['Случай', Captions[0] + '...']);
    await page.waitForSelector('[data-case="1"]', { visible: true });
    assert.deepEqual((await listed(page)).at(-1), { text: Captions[0], front: true });
    // × takes a window off the list.
    await page.click('[data-explore="5"] .close');
    assert.equal((await listed(page)).some((e) => e.text.startsWith('Исследовать')), false);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('Alt+W reaches the list, the arrows move along it, Enter brings a window to the front with its focus, Escape goes back', async () => {
    const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 view'));
    await page.keyboard.down('Control');
    await page.keyboard.press('F6');
    await page.keyboard.up('Control');
    // Case 2's window in front with its focus in its first edit.
    await page.click('[data-case="2"] [data-name="KEdit"]');
    const focused = () => page.evaluate(() => {
      const a = document.activeElement;
      return a.closest('.window-list') ? `list: ${a.textContent}` : a.dataset.name || a.tagName;
    });
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyW');
    await page.keyboard.up('Alt');
    assert.equal(await focused(), `list: ${Captions[1]}`);
    await page.keyboard.press('ArrowLeft');
    const main = (await listed(page))[0].text;
    assert.equal(await focused(), `list: ${main}`);
    await page.keyboard.press('Enter');
    assert.equal(await seenOnTop(page, '[data-main]'), true);
    assert.equal((await listed(page))[0].front, true);
    // Back to the case window by the list: its own edit has the focus again.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyW');
    await page.keyboard.up('Alt');
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    assert.equal(await seenOnTop(page, '[data-case="2"]'), true);
    assert.equal(await focused(), 'KEdit');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyW');
    await page.keyboard.up('Alt');
    await page.keyboard.press('Escape');
    assert.equal(await focused(), 'KEdit');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// Where the list begins on the screen.
const listTop = (page) => page.$eval('.window-list', (l) => l.getBoundingClientRect().top);

// An element whole above the list, the screen's top and its sides, and seen
// at its middle and at its lower corners: nothing lies over it there.
const clearOfList = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  const top = document.querySelector('.window-list').getBoundingClientRect().top;
  if (r.top < 0 || r.left < 0 || r.right > innerWidth || r.bottom > top) return `${r.top}…${r.bottom} with the list at ${top}`;
  const points = [[r.left + r.width / 2, r.top + r.height / 2], [r.left + 3, r.bottom - 3], [r.right - 3, r.bottom - 3]];
  const hidden = points.filter(([x, y]) => !e.contains(document.elementFromPoint(x, y)));
  return hidden.length ? `covered at ${JSON.stringify(hidden)}` : 'clear';
});

// Drags a window by its caption with the mouse until the pointer reaches y.
async function dragDownTo(page, selector, y) {
  const c = await (await page.$(`${selector} > .caption`)).boundingBox();
  await page.mouse.move(c.x + 60, c.y + c.height / 2);
  await page.mouse.down();
  await page.mouse.move(c.x + 60, y, { steps: 5 });
  await page.mouse.up();
}

// Drags a window by its caption with the mouse until its right edge meets the screen's.
async function dragToRightEdge(page, selector) {
  const c = await (await page.$(`${selector} > .caption`)).boundingBox();
  const right = await page.$eval(selector, (w) => w.getBoundingClientRect().right);
  const dx = await page.evaluate(() => document.documentElement.clientWidth) - right;
  await page.mouse.move(c.x + 60, c.y + c.height / 2);
  await page.mouse.down();
  await page.mouse.move(c.x + 60 + dx, c.y + c.height / 2, { steps: 5 });
  await page.mouse.up();
}

// Every entry of the open list seen at its middle.
const entriesSeen = (page, list) => page.$$eval(`${list} > .item`, (items) => items.map((i) => {
  const r = i.getBoundingClientRect();
  return i.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
}));

describe('the foot of a laptop\'s screen', () => {
  // [entry of the view's menu, the tool window it opens]
  const Tools = [['Движение…', '[data-motion="5"]'], ['Исследовать…', '[data-explore="5"]'], ['Журнал построений…', '[data-journal="5"]']];
  for (const [entry, tool] of Tools) {
    test(`a case window dragged down to the list stops above it; its view's menu and "${entry}" open above it too`, async () => {
      const { page, errors } = await web.open('?plot=' + encodeURIComponent('5 view'));
      const w = '[data-case="5"]';
      await dragDownTo(page, w, (await listTop(page)) + 20);
      assert.equal(await clearOfList(page, w), 'clear');
      // The view's menu from the foot of its graph.
      const g = await (await page.$(`${w} canvas.graph`)).boundingBox();
      await page.mouse.click(g.x + 40, g.y + g.height - 4, { button: 'right' });
      await page.waitForSelector('.popup', { visible: true });
      assert.equal(await clearOfList(page, '.popup'), 'clear');
      assert.ok((await entriesSeen(page, '.popup')).every(Boolean));
      await page.click(`.popup [data-item="${entry}"]`);
      await page.waitForSelector(tool, { visible: true });
      assert.equal(await clearOfList(page, tool), 'clear');
      await dragDownTo(page, tool, (await listTop(page)) + 20);
      assert.equal(await clearOfList(page, tool), 'clear');
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('the main window dragged down to the list stops above it; its menu opens upward once the screen is lower', async () => {
    const { page, errors } = await web.open();
    await dragDownTo(page, '[data-main]', (await listTop(page)) + 20);
    assert.equal(await clearOfList(page, '[data-main]'), 'clear');
    const menu = '[data-main] .menubar > [data-menu="Случай"]';
    await page.click(menu);
    assert.equal(await clearOfList(page, `${menu} > .dropdown`), 'clear');
    await page.click(menu);
    // The browser's window made lower: the menu line still in sight, its
    // list would reach under the window list and opens upward instead.
    await page.setViewport({ width: 1280, height: 760 });
    await page.waitForFunction(() => innerHeight === 760);
    const bar = await (await page.$(menu)).boundingBox();
    assert.ok(bar.y + bar.height <= await listTop(page), 'the menu line above the list');
    await page.click(menu);
    assert.equal(await clearOfList(page, `${menu} > .dropdown`), 'clear');
    assert.ok((await entriesSeen(page, `${menu} > .dropdown`)).every(Boolean));
    await page.click(`${menu} [data-item="${Captions[1]}..."]`);
    await page.waitForSelector('[data-case="2"]', { visible: true });
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the right edge of a laptop\'s screen', () => {
  // A case window moved to the right edge: each tool window opens whole on
  // the screen beside it, the page no wider than the screen.
  for (const [entry, tool] of [['Движение…', '[data-motion="5"]'], ['Исследовать…', '[data-explore="5"]'],
    ['Журнал построений…', '[data-journal="5"]']]) {
    test(`"${entry}" of a case window at the right edge opens whole on the screen, clear of the case window`, async () => {
      const { page, errors } = await web.open('?plot=' + encodeURIComponent('5 view'));
      const w = '[data-case="5"]';
      await dragToRightEdge(page, w);
      await openToolFromView(page, 5, entry);
      await page.waitForSelector(tool, { visible: true });
      assert.equal(await clearOfList(page, tool), 'clear');
      assert.equal(await clearOfList(page, w), 'clear');
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 1280);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
