// The page from the keyboard alone: Tab from the page's start, the menu line
// by F10 and by Alt, arrows, Enter and Escape in the menus, the view's menu by
// Shift+F10 and the context-menu key, a display with a typed value, the journal.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { messageBox, onScreen, openCase, runsOf } from './student.mjs';

const web = useSiteAndBrowser();

// What has the focus: an edit's name, a menu's or an entry's text.
const focused = (page) => page.evaluate(() => {
  const el = document.activeElement;
  return el.dataset.name || (el.closest('.window')?.dataset.journal && el.classList.contains('client') ? 'journal' : '') ||
    el.textContent.trim() || el.tagName;
});

// A right click on a case window's first view, as the mouse opens its menu.
async function rightClickView(page, number) {
  const box = await (await page.$(`[data-case="${number}"] canvas.graph`)).boundingBox();
  await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
}

async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

describe('the keyboard alone', () => {
  test('Tab to the main menu, a case window, a display with a typed value, the journal', async () => {
    const { page, errors } = await web.open();
    await press(page, 'Tab');
    assert.equal(await focused(page), 'Окна');
    // Right to "Случай", Down opens it, Down to the second case, Enter.
    await press(page, 'ArrowRight');
    assert.equal(await focused(page), 'Случай');
    await press(page, 'ArrowDown');
    assert.equal(await focused(page), 'Автономный консервативный линейный осциллятор...');
    await press(page, 'ArrowDown', 'Enter');
    await page.waitForSelector('[data-case="2"]', { visible: true });
    // The window takes the focus in its first edit; Tab goes round its edits.
    await page.waitForFunction(() => document.activeElement.dataset.name === 'MEdit');
    const order = [];
    for (let i = 0; i < 6; ++i) {
      await press(page, 'Tab');
      order.push(await focused(page));
    }
    assert.equal(order.at(-1), 'MEdit');
    assert.equal(new Set(order).size, 6);
    // M = 2 typed, then F10, Up to the last entry "Отобразить", Enter.
    await page.keyboard.type('2');
    await press(page, 'F10');
    assert.equal(await focused(page), 'Графики');
    await press(page, 'Enter', 'ArrowUp');
    assert.equal(await focused(page), 'Отобразить');
    await press(page, 'Enter');
    await page.waitForFunction(() => document.activeElement.dataset.name === 'MEdit');
    assert.equal((await messageBox(page)).open, false);
    assert.equal((await runsOf(page, 2))[0].parameters.M, 2);
    // Shift+F10: the view's menu; Enter on its first entry opens the journal.
    await page.keyboard.down('Shift');
    await press(page, 'F10');
    await page.keyboard.up('Shift');
    assert.equal(await focused(page), 'Журнал построений…');
    await press(page, 'Enter');
    await page.waitForSelector('[data-journal="2"]', { visible: true });
    assert.equal(await focused(page), 'journal');
    const rows = await page.$$eval('[data-journal="2"] tr', (trs) => trs.map((tr) => tr.textContent));
    assert.ok(rows[1].includes('M = 2'), rows[1]);
    // Escape closes the journal; the case window has the focus again.
    await press(page, 'Escape');
    assert.equal(await onScreen(page, '[data-journal="2"]'), false);
    assert.equal(await focused(page), 'MEdit');
    // Shift+F10 again, with the menu open: the menu of the second view.
    await page.keyboard.down('Shift');
    await press(page, 'F10', 'F10');
    await page.keyboard.up('Shift');
    assert.equal(await page.$eval('.popup', (p) => p.dataset.view), '1');
    await press(page, 'Escape');
    assert.equal(await focused(page), 'MEdit');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('Alt, Escape and the context-menu key: menus open and close, the edit keeps its text', async () => {
    const { page, errors } = await web.open();
    await openCase(page, 5);
    await page.click('[data-case="5"] [data-name="KEdit"]', { clickCount: 3 });
    await page.keyboard.type('abc');
    // Alt alone to the menu line is no exit of the edit: no box.
    await press(page, 'Alt');
    assert.equal(await focused(page), 'Графики');
    assert.equal((await messageBox(page)).open, false);
    // Into the submenu "Масштаб" and back out with Left, Escape twice to the edit.
    await press(page, 'ArrowDown', 'ArrowDown', 'ArrowDown');
    assert.equal(await focused(page), 'Масштаб');
    await press(page, 'ArrowRight');
    assert.equal(await focused(page), 'Увеличить');
    await press(page, 'ArrowLeft');
    assert.equal(await focused(page), 'Масштаб');
    await press(page, 'Escape');
    assert.equal(await focused(page), 'Графики');
    assert.equal(await page.$('[data-case="5"] .menu.open'), null);
    await press(page, 'Escape');
    assert.equal(await focused(page), 'KEdit');
    assert.equal(await page.$eval('[data-case="5"] [data-name="KEdit"]', (e) => e.value), 'abc');
    // The context-menu key opens the view's menu; Escape closes it.
    await press(page, 'ContextMenu');
    assert.deepEqual(await page.$$eval('.popup > .item', (items) => items.map((i) => i.dataset.item)),
      ['Журнал построений…', 'Движение…', 'Исследовать…', 'Данные опыта…', 'Копировать рисунок', 'Сохранить рисунок…',
        'Сохранить данные…', 'Отчёт…']);
    assert.equal(await focused(page), 'Журнал построений…');
    await press(page, 'Escape');
    assert.equal(await page.$('.popup'), null);
    assert.equal(await focused(page), 'KEdit');
    // "Отобразить" by the keyboard reads the bad text: its box, the focus back.
    await press(page, 'F10', 'ArrowDown', 'End', 'Enter');
    await page.waitForFunction(() => document.getElementById('message').open);
    assert.equal((await messageBox(page)).text, 'Неверный ввод параметров');
    await press(page, 'Enter');
    await page.waitForFunction(() => document.activeElement.dataset.name === 'KEdit');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('Ctrl+F6 goes from window to window, and × is reached by Shift+Tab from the menu line', async () => {
    const { page, errors } = await web.open();
    await openCase(page, 1);
    await openCase(page, 3);
    await page.click('[data-case="3"] [data-name="FEdit"]');
    await page.keyboard.down('Control');
    await press(page, 'F6');
    await page.keyboard.up('Control');
    // After the last window, the first: the main window's menu line.
    assert.equal(await focused(page), 'Окна');
    await page.keyboard.down('Control');
    await press(page, 'F6');
    await page.keyboard.up('Control');
    assert.equal(await focused(page), 'MEdit');
    assert.equal(await page.evaluate(() => document.activeElement.closest('.window').dataset.case), '1');
    await press(page, 'F10');
    await page.keyboard.down('Shift');
    await press(page, 'Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Закрыть');
    await press(page, 'Enter');
    assert.equal(await onScreen(page, '[data-case="1"]'), false);
    // The window in front before it, the main window, has the focus again.
    assert.equal(await focused(page), 'Окна');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a tool window takes the focus, Ctrl+F6 reaches it, Escape closes a menu before a window', async () => {
    const { page, errors } = await web.open();
    await openCase(page, 4);
    await page.click('[data-case="4"] [data-name="MEdit"]');
    // Shift+F10, Down to "Исследовать…", Enter: the first slider has the focus.
    await page.keyboard.down('Shift');
    await press(page, 'F10');
    await page.keyboard.up('Shift');
    await press(page, 'ArrowDown', 'ArrowDown');
    assert.equal(await focused(page), 'Исследовать…');
    await press(page, 'Enter');
    await page.waitForSelector('[data-explore="4"]', { visible: true });
    const inExplore = () => page.evaluate(() =>
      Boolean(document.activeElement.closest('[data-explore]')) && document.activeElement.type === 'range');
    assert.equal(await inExplore(), true);
    // Ctrl+F6 goes round every window and comes back to the sliders.
    const seen = new Set();
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.down('Control');
      await press(page, 'F6');
      await page.keyboard.up('Control');
      seen.add(await page.evaluate(() => {
        const w = document.activeElement.closest('.window');
        return w.dataset.explore ? 'explore' : w.dataset.case ? 'case' : 'main';
      }));
    }
    assert.deepEqual([...seen].sort(), ['case', 'explore', 'main']);
    assert.equal(await inExplore(), true);
    // A view's menu opened by the mouse while the focus stays on a slider:
    // Escape closes the menu, and the sliders stay.
    await rightClickView(page, 4);
    await page.waitForSelector('.dropdown.popup', { visible: true });
    await page.focus('[data-explore="4"] input[type="range"]');
    await press(page, 'Escape');
    assert.equal(await page.$('.dropdown.popup'), null);
    assert.equal(await onScreen(page, '[data-explore="4"]'), true);
    // Escape again closes the sliders' window.
    await press(page, 'Escape');
    assert.equal(await onScreen(page, '[data-explore="4"]'), false);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('Escape over the motion window closes the view menu, not the window', async () => {
    const { page, errors } = await web.open();
    await openCase(page, 4);
    await rightClickView(page, 4);
    await page.click('.dropdown.popup [data-item="Движение…"]');
    await page.waitForSelector('[data-motion="4"]', { visible: true });
    assert.equal(await page.evaluate(() => Boolean(document.activeElement.closest('[data-motion]'))), true);
    await rightClickView(page, 4);
    await page.waitForSelector('.dropdown.popup', { visible: true });
    await page.focus('[data-motion="4"] .stage');
    await press(page, 'Escape');
    assert.equal(await page.$('.dropdown.popup'), null);
    assert.equal(await onScreen(page, '[data-motion="4"]'), true);
    await press(page, 'Escape');
    assert.equal(await onScreen(page, '[data-motion="4"]'), false);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
