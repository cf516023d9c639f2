// The window list on a laptop, with a mouse and with the keys: every open
// window by its caption, the front one marked, and each brought to the front
// from it, also the main window that a case window covers.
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
