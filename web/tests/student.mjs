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

// The main window in front where a case window covers its menu line:
// Ctrl+F6 to it, as from window to window on the desktop.
async function mainWindowInFront(page) {
  for (let i = 0; i < 12; ++i) {
    const free = await page.$eval('[data-main] .menubar > .menu', (m) => {
      const r = m.getBoundingClientRect();
      const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return Boolean(at && at.closest('[data-main]'));
    });
    if (free) return;
    await page.keyboard.down('Control');
    await page.keyboard.press('F6');
    await page.keyboard.up('Control');
  }
}

// Opens a case window from the main window's menu, by clicks (or by taps).
export async function openCase(page, n, { tap = false } = {}) {
  await mainWindowInFront(page);
  await choose(page, '[data-main]', ['Случай', Captions[n - 1] + '...'], { tap });
  await page.waitForSelector(`[data-case="${n}"]`, { visible: true });
}

// The runs of a case window as its journal shows them, read as the student
// reads them: the view's menu, "Журнал построений…", and × again when the
// journal was closed. Each run: its heading, its parameters from the heading
// ({name: number}) and the cells of its rows.
export async function runsOf(page, n) {
  const journal = `[data-journal="${n}"]`;
  const wasOpen = await onScreen(page, journal);
  if (!wasOpen) {
    const box = await (await page.$(`[data-case="${n}"] canvas.graph`)).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button: 'right' });
    await page.click('.popup [data-item="Журнал построений…"]');
    await page.waitForSelector(journal, { visible: true });
  }
  const runs = await page.$$eval(`${journal} tr`, (trs) => {
    const out = [];
    for (const tr of trs) {
      const run = tr.querySelector('.run');
      if (run) {
        const heading = run.textContent;
        const parameters = {};
        for (const p of heading.slice(heading.indexOf(': ') + 2).split(', ')) {
          const [name, value] = p.replace(' (не используется)', '').split(' = ');
          parameters[name] = Number(value);
        }
        out.push({ heading, parameters, rows: [] });
      } else if (out.length && tr.cells.length) {
        out.at(-1).rows.push(Array.from(tr.cells, (c) => c.textContent));
      }
    }
    return out;
  });
  if (!wasOpen) await page.click(`${journal} .close`);
  return runs;
}

// The picture of a case window's first view, to see it change.
export function firstView(page, n) {
  return page.$eval(`[data-case="${n}"] canvas.graph`, (c) => c.toDataURL());
}

// Waits until the first view of a case window shows another picture than before.
export async function viewChanged(page, n, before) {
  await page.waitForFunction((n, before) => document.querySelector(`[data-case="${n}"] canvas.graph`).toDataURL() !== before,
    { timeout: 60000 }, n, before);
}

// A student's first act in a case window: a value typed into its first edit,
// then "Отобразить", until the first view shows it.
export async function typeAndDisplay(page, n, { tap = false } = {}) {
  await openCase(page, n, { tap });
  await page.click(`[data-case="${n}"] input[data-tag]`, { clickCount: 3 });
  await page.keyboard.type('1,5');
  await page.keyboard.press('Tab');
  const before = await firstView(page, n);
  await choose(page, `[data-case="${n}"]`, ['Графики', 'Отобразить'], { tap });
  await viewChanged(page, n, before);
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

// Opens "Отчёт…" from the menu of a case window's first view, as a student
// does: the report's own tab, once its first heading is there.
export async function openReport(browser, page, number) {
  const box = await (await page.$(`[data-case="${number}"] canvas.graph`)).boundingBox();
  await page.mouse.click(box.x + 60, box.y + 60, { button: 'right' });
  await page.waitForSelector('.popup [data-item="Отчёт…"]');
  const opened = browser.waitForTarget((t) => t.opener() === page.target());
  await page.click('.popup [data-item="Отчёт…"]');
  const report = await (await opened).page();
  await report.waitForSelector('h2');
  return report;
}

// "Данные опыта…" from a case window's first view's menu (a right click, or
// a long press with touch = true), and the file given to the browser's chooser.
export async function chooseLabFile(page, number, path, { touch = false } = {}) {
  const box = await (await page.$(`[data-case="${number}"] canvas.graph`)).boundingBox();
  const x = box.x + box.width / 2, y = box.y + box.height / 2;
  if (touch) {
    await page.touchscreen.touchStart(x, y);
    await new Promise((r) => setTimeout(r, 800));
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.click(x, y, { button: 'right' });
  }
  const item = '.popup [data-item="Данные опыта…"]';
  await page.waitForSelector(item, { visible: true });
  const [chooser] = await Promise.all([
    page.waitForFileChooser(),
    touch ? page.tap(item) : page.click(item),
  ]);
  await chooser.accept([path]);
}

// A window's button by its text.
export async function buttonNamed(page, windowSelector, text) {
  for (const b of await page.$$(`${windowSelector} button`))
    if (await b.evaluate((e) => e.textContent) === text) return b;
  throw new Error(`no button ${text}`);
}

// "Подобрать параметры", its steps waited for: the button is back in use.
export async function fitAndWait(page, lab) {
  const button = await buttonNamed(page, lab, 'Подобрать параметры');
  await button.click();
  await page.waitForFunction((b) => !b.disabled, {}, button);
}
