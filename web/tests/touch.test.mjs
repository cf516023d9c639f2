// The page by touch alone: on a 390×844 phone every window and the About
// window are reached by taps, fit the screen's width with their caption and ×
// in view, and a long press opens a view's menu; on a tablet a finger drags a
// window by its caption.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { Captions, firstView, onScreen, openCase, openTouchPage, viewChanged } from './student.mjs';

const web = useSiteAndBrowser();

const Phone = { width: 390, height: 844 };
const Tablet = { width: 820, height: 1180 };

const layoutWidth = (page) => page.evaluate(() => document.documentElement.scrollWidth);

// The box of an element in the viewport's pixels.
const boxOf = (page, selector) => page.$eval(selector, (el) => {
  const r = el.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});

// Every target of a finger on screen at least 24 pixels each way: captions'
// ×, menu titles and the entries of an open menu.
const smallTargets = (page) => page.evaluate(() => Array.from(
  document.querySelectorAll('.caption .close, .menubar > .menu, .dropdown .item, dialog button'))
  .filter((el) => el.getClientRects().length)
  .map((el) => ({ text: el.textContent.slice(0, 20), box: el.getBoundingClientRect() }))
  .filter(({ box }) => box.width < 24 || box.height < 24)
  .map(({ text, box }) => `${text}: ${box.width}×${box.height}`));

async function longPress(page, x, y) {
  await page.touchscreen.touchStart(x, y);
  await new Promise((r) => setTimeout(r, 800));
  await page.touchscreen.touchEnd();
}

describe('a phone, by touch alone', () => {
  test('the five windows, the About window and the journal reached by taps, each within the screen', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Phone);
    assert.equal(await layoutWidth(page), Phone.width);
    for (let n = 1; n <= 5; ++n) {
      await page.tap('[data-main] [data-menu="Случай"]');
      assert.deepEqual(await smallTargets(page), []);
      await page.tap(`[data-main] [data-item="${Captions[n - 1]}..."]`);
      const w = `[data-case="${n}"]`;
      await page.waitForSelector(w, { visible: true });
      assert.equal(await layoutWidth(page), Phone.width, `case ${n}`);
      const win = await boxOf(page, w);
      assert.ok(win.left >= 0 && win.right <= Phone.width, `case ${n}: ${JSON.stringify(win)}`);
      const close = await boxOf(page, `${w} .close`);
      assert.ok(close.top >= 0 && close.bottom <= Phone.height && close.right <= Phone.width);
      // The main window's menu stays one tap away; every graph is in view.
      assert.equal(await onScreen(page, '[data-main] [data-menu="Случай"]'), true);
      for (const canvas of await page.$$(`${w} canvas.graph`)) {
        const r = await canvas.boundingBox();
        assert.ok(r.x >= 0 && r.x + r.width <= Phone.width && r.y + r.height <= Phone.height, `case ${n} graph`);
      }
      assert.deepEqual(await smallTargets(page), []);
      // The display from its menu, by taps; then × closes the window.
      const blank = await firstView(page, n);
      await page.tap(`${w} [data-menu="Графики"]`);
      await page.tap(`${w} [data-item="Отобразить"]`);
      await viewChanged(page, n, blank);
      if (n === 1) {
        // A long press on the graph: the view's menu, then its journal.
        const graph = await (await page.$(`${w} canvas.graph`)).boundingBox();
        await longPress(page, graph.x + graph.width / 2, graph.y + graph.height / 2);
        await page.waitForSelector('.popup', { visible: true });
        const popup = await boxOf(page, '.popup');
        assert.ok(popup.left >= 0 && popup.right <= Phone.width);
        assert.deepEqual(await smallTargets(page), []);
        await page.tap('.popup [data-item="Журнал построений…"]');
        await page.waitForSelector('[data-journal="1"]', { visible: true });
        assert.equal(await layoutWidth(page), Phone.width);
        assert.equal(await onScreen(page, '[data-journal="1"] .close'), true);
        await page.tap('[data-journal="1"] .close');
        assert.equal(await onScreen(page, '[data-journal="1"]'), false);
      }
      if (n === 5) {
        // A submenu opens by a tap too: "Масштаб" → "Увеличить" rescales the view.
        const before = await firstView(page, 5);
        await page.tap(`${w} [data-menu="Графики"]`);
        await page.tap(`${w} [data-item="Масштаб"] > [role="menuitem"]`);
        await page.tap(`${w} [data-item="Увеличить"]`);
        await viewChanged(page, 5, before);
      }
      await page.tap(`${w} .close`);
      assert.equal(await onScreen(page, w), false);
    }
    await page.tap('[data-main] [data-menu="Помощь"]');
    await page.tap('[data-main] [data-item="О программе"]');
    await page.waitForSelector('dialog.about-dialog[open] .window', { visible: true });
    const about = await boxOf(page, 'dialog.about-dialog .window');
    assert.ok(about.left >= 0 && about.right <= Phone.width && about.bottom <= Phone.height, JSON.stringify(about));
    assert.equal(await layoutWidth(page), Phone.width);
    await page.tap('dialog.about-dialog [data-name="BitBtnOk"]');
    await page.waitForFunction(() => !document.querySelector('dialog.about-dialog'));
    // Shown again, case 5 keeps its run: its journal, from a long press, says so.
    await openCase(page, 5, { tap: true });
    const graph = await (await page.$('[data-case="5"] canvas.graph')).boundingBox();
    await longPress(page, graph.x + graph.width / 2, graph.y + graph.height / 2);
    await page.tap('.popup [data-item="Журнал построений…"]');
    await page.waitForSelector('[data-journal="5"]', { visible: true });
    assert.equal((await page.$$('[data-journal="5"] .run')).length, 1);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a tablet, by touch', () => {
  test('a finger drags a window by its caption, and a long press opens the view\'s menu', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Tablet, '?plot=2');
    assert.equal(await layoutWidth(page), Tablet.width);
    const w = '[data-case="2"]';
    await page.tap(`${w} [data-menu="Графики"]`);
    assert.deepEqual(await smallTargets(page), []);
    await page.tap(`${w} [data-menu="Графики"]`);
    // The graphs keep their size under a caption and a menu line grown for a finger.
    assert.deepEqual(await page.$$eval(`${w} canvas.graph`, (cs) => cs.map((c) => c.getBoundingClientRect().height)), [210, 210]);
    const before = await boxOf(page, w);
    const caption = await boxOf(page, `${w} .caption`);
    const x = caption.left + 60, y = caption.top + caption.height / 2;
    await page.touchscreen.touchStart(x, y);
    for (let i = 1; i <= 5; ++i) await page.touchscreen.touchMove(x + 30 * i, y + 40 * i);
    await page.touchscreen.touchEnd();
    const moved = await boxOf(page, w);
    assert.deepEqual([moved.left - before.left, moved.top - before.top], [150, 200]);
    const graph = await (await page.$(`${w} canvas.graph`)).boundingBox();
    await longPress(page, graph.x + 60, graph.y + 60);
    await page.waitForSelector('.popup', { visible: true });
    await page.tap('.popup [data-item="Журнал построений…"]');
    await page.waitForSelector('[data-journal="2"]', { visible: true });
    assert.deepEqual(errors, []);
    await page.close();
  });
});
