// A random student with the tool windows open, on a phone by touch and on a
// laptop by mouse: cases 4 and 5, each with its motion window and its
// sliders, then taps or clicks, drags, keys and typed extremes from a fixed
// seed, a bounded number of events. The tab must not crash, no JavaScript
// error or unhandled rejection may appear, and every case window keeps no
// more than its bound. TALVIN_SESSION_EVENTS and TALVIN_SESSION_SEED run a
// longer or another session; TALVIN_SESSION_LOG=1 prints the engine's memory.
//
//
// The touches come from one finger, as a phone reports them: every touch is
// pointer 0. Puppeteer's touchscreen gives each touch a new id, and with those
// Chromium's renderer fails an internal check after 16 drags on any page with a
// range input, whatever the page does (chromium-touch-ids.mjs shows it on a
// page of one slider); TALVIN_SESSION_NEW_IDS=1 runs the session that way.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { Captions, firstView, onScreen, openCase, openTouchPage, viewChanged } from './student.mjs';

const web = useSiteAndBrowser();

const Phone = { width: 390, height: 844 };
// The size every page of the suite opens at.
const Laptop = { width: 1280, height: 900 };
const Events = Number(process.env.TALVIN_SESSION_EVENTS || 1200);
const Seed = Number(process.env.TALVIN_SESSION_SEED || 31337);
const Log = process.env.TALVIN_SESSION_LOG === '1';

// A fixed generator (mulberry32): the same session on every machine.
function generator(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { int: (n) => Math.floor(next() * n), pick: (list) => list[Math.floor(next() * list.length)], next };
}

// Texts a student types, some the windows refuse, some far out of range.
const Texts = ['1', '0', '-1', '2.5', '0,5', 'abc', '', '1e3', '1e9', '1e300', '-1e300', '1e-300', '-inf', '1e309',
  '3', '0.01', '100', '-0.5', '7', '50', '1e20', 'NaN', '99999999999999999999'];
const Keys = ['Space', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'Tab', 'Enter', 'Escape', 'Backspace', 'ArrowUp',
  'ArrowDown', 'PageUp', 'PageDown'];

const NewIds = process.env.TALVIN_SESSION_NEW_IDS === '1';

// start(x, y), move(x, y), end() and tap(x, y) of the mouse, and menu(x, y)
// by its right button.
function mouseOn(page) {
  const m = page.mouse;
  return {
    start: async (x, y) => { await m.move(x, y); await m.down(); },
    move: (x, y) => m.move(x, y),
    end: () => m.up(),
    tap: (x, y) => m.click(x, y),
    menu: (x, y) => m.click(x, y, { button: 'right' }),
  };
}

// start(x, y), move(x, y), end() and tap(x, y) of one finger on the page.
async function fingerOn(page) {
  if (NewIds) {
    const t = page.touchscreen;
    return { start: (x, y) => t.touchStart(x, y), move: (x, y) => t.touchMove(x, y), end: () => t.touchEnd(), tap: (x, y) => t.tap(x, y) };
  }
  const cdp = await page.createCDPSession();
  let at = null;
  const send = (type) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [{ ...at, id: 0, radiusX: 0.5, radiusY: 0.5, force: 0.5 }] });
  const finger = {
    start: (x, y) => { at = { x: Math.round(x), y: Math.round(y) }; return send('touchStart'); },
    move: (x, y) => { at = { x: Math.round(x), y: Math.round(y) }; return send('touchMove'); },
    end: () => send('touchEnd'),
    tap: async (x, y) => { await finger.start(x, y); await finger.end(); },
  };
  return finger;
}

// The targets a finger may meet: every control and view in sight but the
// program's exit, with its box in the viewport's pixels.
const targets = (page) => page.$$eval(
  'button, input, select, canvas, .menubar > .menu, .dropdown .item, .caption',
  (els) => els.filter((el) => {
    // "выход" ends the program: the rest of the session would find nothing.
    if (!el.getClientRects().length || el.closest('[hidden]') || el.dataset.item === 'выход') return false;
    const r = el.getBoundingClientRect();
    return r.bottom > 0 && r.right > 0 && r.top < innerHeight && r.left < innerWidth;
  }).map((el) => {
    const r = el.getBoundingClientRect();
    return { kind: el.tagName === 'INPUT' ? el.type : el.tagName.toLowerCase(), x: r.left, y: r.top, width: r.width, height: r.height };
  }));

// Taps, long presses and menus by the session's own finger, each on an
// element brought into sight.
function byFinger(page, finger) {
  const centre = async (selector) => {
    await page.waitForSelector(selector, { visible: true, timeout: f.patience });
    await page.$eval(selector, (e) => {
      const r = e.getBoundingClientRect();
      if (r.top < 0 || r.bottom > innerHeight) e.scrollIntoView({ block: 'center' });
    });
    const box = await (await page.$(selector)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };
  const f = {
    byMouse: Boolean(finger.menu),
    // During the session a target covered or gone is missed soon, not after 30 s.
    patience: 30000,
    tap: async (selector) => {
      const { x, y } = await centre(selector);
      await finger.tap(x, y);
    },
    // A view's menu: a long press, or the mouse's right button.
    longPress: async (selector) => {
      const { x, y } = await centre(selector);
      if (finger.menu) {
        await finger.menu(x, y);
      } else {
        await finger.start(x, y);
        await new Promise((r) => setTimeout(r, 800));
        await finger.end();
      }
      await page.waitForSelector('.popup', { visible: true });
    },
    choose: async (win, path) => {
      let scope = `${win} .menubar > [data-menu="${path[0]}"]`;
      await f.tap(scope);
      for (const text of path.slice(1)) await f.tap(scope += ` [data-item="${text}"]`);
    },
    openCase: async (n) => {
      // On a laptop a case window may cover the main window's menu line.
      if (finger.menu) return openCase(page, n);
      // Back at the top of the page, where the main window's menu line stands.
      await page.evaluate(() => scrollTo(0, 0));
      await f.choose('[data-main]', ['Случай', Captions[n - 1] + '...']);
      await page.waitForSelector(`[data-case="${n}"]`, { visible: true });
    },
  };
  return f;
}

// Opens a case window from the main menu and draws its display.
async function openAndDisplay(page, f, n) {
  await f.openCase(n);
  const blank = await firstView(page, n);
  await f.choose(`[data-case="${n}"]`, ['Графики', 'Отобразить']);
  await viewChanged(page, n, blank);
}

// Brings a case window to the front from the main menu, then opens its
// sliders and its motion window by long presses on a view (the sliders
// first: on a phone the case window stays in sight beside them).
async function openTools(page, f, n) {
  await f.openCase(n);
  await f.longPress(`[data-case="${n}"] canvas.graph`);
  await f.tap('.popup [data-item="Исследовать…"]');
  await f.longPress(`[data-case="${n}"] canvas.graph`);
  await f.tap('.popup [data-item="Движение…"]');
  await page.waitForSelector(`[data-motion="${n}"]`, { visible: true });
  await page.waitForSelector(`[data-explore="${n}"] input[type="range"]`, { visible: true });
}

// The engine still answers: case 5, chosen again, shows its journal afresh
// from a long press on its view. Where the session chose "Выход", the page
// says that Тальвин has ended. Where it left two refused texts in one window,
// each box closed gives the focus back to its edit, which leaves the other:
// the engine's verdict on that one comes as the next box.
async function engineAnswers(page, f) {
  const box = 'dialog#message[open] .ok, dialog.about-dialog[open] [data-name="BitBtnOk"]';
  await page.$eval('#message', (d) => {
    d.dataset.closed = '0';
    d.addEventListener('close', () => { d.dataset.closed = String(Number(d.dataset.closed) + 1); });
  });
  for (let i = 0; i < 10 && await page.$('dialog[open]'); ++i) {
    await f.tap(box);
    await new Promise((r) => setTimeout(r, 200));
  }
  if (await page.$('dialog#message[open]')) {
    assert.ok(Number(await page.$eval('#message', (d) => d.dataset.closed)) >= 10);
    assert.equal((await page.$eval('#message .text', (t) => t.textContent)), 'Неверный ввод параметров');
    return;
  }
  if (await page.$('#desk > h1.ended')) {
    assert.equal(await onScreen(page, '#desk > h1.ended'), true);
    return;
  }
  if (f.byMouse) {
    await page.keyboard.press('Escape');
    await f.openCase(5);
  } else {
    // The session may have left a menu open.
    await page.evaluate(() => scrollTo(0, 0));
    const item = `[data-main] [data-item="${Captions[4]}..."]`;
    for (let i = 0; i < 3 && !await onScreen(page, '[data-case="5"] canvas.graph'); ++i)
      await f.tap(await onScreen(page, item) ? item : '[data-main] .menubar > [data-menu="Случай"]');
  }
  await page.$$eval('[data-journal="5"] table', (tables) => tables.forEach((t) => { t.dataset.before = '1'; }));
  await f.longPress('[data-case="5"] canvas.graph');
  await f.tap('.popup [data-item="Журнал построений…"]');
  await page.waitForSelector('[data-journal="5"] table:not([data-before]) tr', { visible: true });
}

// One act of the student: a tap, a drag, a key, a text typed, a scroll.
async function act(page, finger, f, random, screen) {
  const dialogOpen = await page.$eval('#message', (d) => d.open);
  if (dialogOpen) {
    if (random.int(2)) {
      const ok = await page.$eval('#message .ok', (b) => { const r = b.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
      await finger.tap(ok.x, ok.y);
    }
    else await page.keyboard.press(random.pick(['Enter', 'Escape', 'Space']));
    return 'box';
  }
  const kind = random.int(11);
  if (kind <= 2) {
    // A drag across a control, mostly across the sliders and the views.
    const all = await targets(page);
    const sliders = all.filter((t) => t.kind === 'range' || t.kind === 'canvas');
    const t = random.pick(random.int(4) && sliders.length ? sliders : all);
    if (!t) return 'none: no target';
    const x = Math.min(screen.width - 1, Math.max(0, t.x + random.next() * t.width));
    const y = Math.min(screen.height - 1, Math.max(0, t.y + random.next() * t.height));
    await finger.start(x, y);
    const moves = 1 + random.int(8);
    for (let i = 1; i <= moves; ++i)
      await finger.move(Math.min(screen.width - 1, Math.max(0, x + (random.next() - 0.5) * 40 * i)), Math.min(screen.height - 1, Math.max(0, y + (random.next() - 0.5) * 6)));
    await finger.end();
    return 'drag';
  }
  if (kind <= 5) {
    // A tap on a control, or anywhere.
    const all = await targets(page);
    const t = random.int(5) ? random.pick(all) : null;
    const x = t ? t.x + random.next() * t.width : random.next() * screen.width;
    const y = t ? t.y + random.next() * t.height : random.next() * screen.height;
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return 'none: off screen';
    await finger.tap(x, y);
    return 'tap';
  }
  if (kind === 6) {
    const key = random.pick(Keys);
    if (random.int(4) === 0) {
      await page.keyboard.down('Shift');
      await page.keyboard.press(key);
      await page.keyboard.up('Shift');
    } else {
      await page.keyboard.press(key);
    }
    return 'key';
  }
  if (kind <= 8) {
    // A text typed into an edit of a case window, over what it holds.
    const edits = (await targets(page)).filter((t) => t.kind === 'text');
    const t = random.pick(edits);
    if (!t || t.y < 0 || t.y + t.height > screen.height) return 'none: no edit in sight';
    await finger.tap(t.x + t.width / 2, t.y + t.height / 2);
    await page.evaluate(() => document.activeElement?.select?.());
    await page.keyboard.type(random.pick(Texts));
    return 'type';
  }
  if (kind === 10) {
    // A command of a case window's menu, on what was typed.
    const shown = await page.$$eval('[data-case]', (wins) => wins.filter((w) => !w.hidden && w.getClientRects().length).map((w) => w.dataset.case));
    if (!shown.length) return 'none: no case window';
    const n = random.pick(shown);
    await f.choose(`[data-case="${n}"]`, ['Графики', random.pick(['Отобразить', 'Отобразить', 'Очистить', 'Перемасштабировать'])]);
    return 'command';
  }
  // The page scrolled, as a finger flicks it, to a random height.
  await page.evaluate((f) => window.scrollTo(0, f * (document.documentElement.scrollHeight - innerHeight)), random.next());
  return 'scroll';
}

// The engine's memory and what each case window keeps, in bytes.
const memoryOf = (page) => page.evaluate(() => document.body.talvinMemory());

async function session(name, screen, open, { finger: makeFinger }) {
  const { page, errors } = await open();
  let crashed = null;
  page.on('error', (e) => { crashed = e; });
  // A sideways swipe the page does not take is the browser's "back": the
  // session would leave the page, which is the browser's act, not the page's.
  await page.evaluate(() => { document.documentElement.style.overscrollBehavior = 'none'; });
  // Both displayed first: with a case's sliders open, another case window
  // stands below them, and its menus would open out of the phone's screen.
  const finger = await makeFinger(page);
  const f = byFinger(page, finger);
  await openAndDisplay(page, f, 4);
  await openAndDisplay(page, f, 5);
  await openTools(page, f, 4);
  await openTools(page, f, 5);
  const random = generator(Seed);
  f.patience = 3000;
  const acts = [];
  for (let event = 0; event < Events && !crashed; ++event) {
    try {
      acts.push(await act(page, finger, f, random, screen));
    } catch (e) {
      // A target that went away under the finger is the session's luck, not a fault.
      if (crashed || /Target closed|Session closed|crashed/i.test(String(e))) break;
      acts.push('missed');
    }
    if (event % 100 === 99) {
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
      if (Log) {
        const tally = {};
        for (const a of acts) tally[a] = (tally[a] || 0) + 1;
        console.log(name, event + 1, JSON.stringify(tally), JSON.stringify(await memoryOf(page)));
      }
    }
  }
  assert.equal(crashed, null, `the tab crashed at event ${acts.length}: ${crashed}; last acts ${acts.slice(-10)}`);
  // Still alive: a frame is painted and the engine answers.
  f.patience = 30000;
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
  const memory = await memoryOf(page);
  for (const c of memory.cases)
    assert.ok(c.total <= c.bound, `case ${c.number} keeps ${c.total} bytes, more than its bound ${c.bound}`);
  await engineAnswers(page, f);
  assert.deepEqual(errors, []);
  await page.close();
}

test(`a phone with the motion and explore windows of cases 4 and 5 survives ${Events} random events (seed ${Seed})`,
  { timeout: 600000 }, () => session('phone', Phone, () => openTouchPage(web.browser, web.url, Phone), { finger: fingerOn }));

test(`a laptop with the motion and explore windows of cases 4 and 5 survives ${Events} random events (seed ${Seed})`,
  { timeout: 600000 }, () => session('laptop', Laptop, () => web.open(), { finger: mouseOn }));
