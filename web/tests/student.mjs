// What the student's tests share: real clicks and taps on the menus, a page
// on a phone or a tablet, the engine's record of a window's runs.
import { openPage } from './support.mjs';

// Chooses a menu path of a window with the mouse (or by taps with tap = true).
export async function choose(page, windowSelector, path, { tap = false } = {}) {
  const act = async (selector) => {
    await page.waitForSelector(selector, { visible: true });
    if (tap) await page.tap(selector);
    else await page.click(selector);
  };
  await act(`${windowSelector} .menubar > [data-menu="${path[0]}"]`);
  let scope = `${windowSelector} .menubar > [data-menu="${path[0]}"]`;
  for (const text of path.slice(1)) {
    scope += ` [data-item="${text}"]`;
    await act(scope);
  }
}

// A page of the site on a touch screen of the given size.
export async function openTouchPage(browser, url, { width, height, scale = 2 }, query = '') {
  const { page, errors } = await openPage(browser, url, query);
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
  return { page, errors };
}

// The runs of a case window's journal, as the engine records them.
export async function runsOf(page, n) {
  return page.evaluate((n) => JSON.parse(window.talvinPage.panels[n].engine.json('')).runs, n);
}

export async function messageBox(page) {
  return page.evaluate(() => {
    const d = document.getElementById('message');
    return { open: d.open, caption: d.querySelector('.title').textContent, text: d.querySelector('.text').textContent };
  });
}

// Whether an element is on screen: displayed and at least partly in the viewport.
export async function onScreen(page, selector) {
  return page.evaluate((selector) => {
    const el = document.querySelector(selector);
    if (!el || !el.getClientRects().length) return false;
    const r = el.getBoundingClientRect();
    return r.right > 0 && r.bottom > 0 && r.left < innerWidth && r.top < innerHeight;
  }, selector);
}

export const Captions = [
  'Автономный консервативный линейный осциллятор',
  'Затухающий гармонический осциллятор',
  'Периодически возмущаемый консервативный осциллятор',
  'Периодически возмущаемый затухающий осциллятор',
  'Линейный резонансный динамический демпфер',
];
