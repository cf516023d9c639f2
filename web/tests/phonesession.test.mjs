// A random student on a phone with the tool windows open: cases 4 and 5, each
// with its motion window and its sliders, then taps, drags, keys and typing
// from a fixed seed, a bounded number of events. The tab must not crash, and
// no JavaScript error may appear. TALVIN_SESSION_EVENTS and
// TALVIN_SESSION_SEED run a longer or another session.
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
import { choose, firstView, openCase, openTouchPage, viewChanged } from './student.mjs';

const web = useSiteAndBrowser();

const Phone = { width: 390, height: 844 };
const Events = Number(process.env.TALVIN_SESSION_EVENTS || 300);
const Seed = Number(process.env.TALVIN_SESSION_SEED || 31337);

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
  '3', '0.01', '100', '-0.5', '7', '50'];
const Keys = ['Space', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'Tab', 'Enter', 'Escape', 'Backspace', 'ArrowUp',
  'ArrowDown', 'PageUp', 'PageDown'];

const NewIds = process.env.TALVIN_SESSION_NEW_IDS === '1';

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

// The targets a finger may meet: every visible control and view, with its
// box in the viewport's pixels.
const targets = (page) => page.$$eval(
  'button, input, select, canvas, .menubar > .menu, .dropdown .item, .caption',
  (els) => els.filter((el) => el.getClientRects().length && !el.closest('[hidden]')).map((el) => {
    const r = el.getBoundingClientRect();
    return { kind: el.tagName === 'INPUT' ? el.type : el.tagName.toLowerCase(), x: r.left, y: r.top, width: r.width, height: r.height };
  }));

// A long press on the middle of a case window's first view, brought into sight.
async function longPressView(page, n) {
  await page.$eval(`[data-case="${n}"] canvas.graph`, (c) => c.scrollIntoView({ block: 'center' }));
  const box = await (await page.$(`[data-case="${n}"] canvas.graph`)).boundingBox();
  await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
  await new Promise((r) => setTimeout(r, 800));
  await page.touchscreen.touchEnd();
  await page.waitForSelector('.popup', { visible: true });
}

// Opens a case window, draws its display, then opens its sliders and its
// motion window, by taps on the main menu and long presses on a view (the
// sliders first: on a phone the case window stays in sight beside them).
async function openWithTools(page, n) {
  await openCase(page, n, { tap: true });
  const blank = await firstView(page, n);
  await choose(page, `[data-case="${n}"]`, ['Графики', 'Отобразить'], { tap: true });
  await viewChanged(page, n, blank);
  await longPressView(page, n);
  await page.tap('.popup [data-item="Исследовать…"]');
  await longPressView(page, n);
  await page.tap('.popup [data-item="Движение…"]');
  await page.waitForSelector(`[data-motion="${n}"]`, { visible: true });
  await page.waitForSelector(`[data-explore="${n}"] input[type="range"]`, { visible: true });
}

// The engine still answers: case 5, chosen again, is cleared and displayed,
// and shows a new picture or its box (the session may have typed anything).
async function engineAnswers(page) {
  const closeBoxes = async () => {
    for (let i = 0; i < 20 && await page.$('dialog[open]'); ++i) {
      await page.keyboard.press('Escape');
      await new Promise((r) => setTimeout(r, 100));
    }
  };
  await closeBoxes();
  await openCase(page, 5, { tap: true });
  await choose(page, '[data-case="5"]', ['Графики', 'Очистить'], { tap: true });
  await closeBoxes();
  const cleared = await firstView(page, 5);
  await choose(page, '[data-case="5"]', ['Графики', 'Отобразить'], { tap: true });
  await page.waitForFunction((before) => document.getElementById('message').open ||
    document.querySelector('[data-case="5"] canvas.graph').toDataURL() !== before, { timeout: 60000 }, cleared);
}

// One act of the student: a tap, a drag, a key, a text typed, a scroll.
async function act(page, finger, random) {
  const dialogOpen = await page.$eval('#message', (d) => d.open);
  if (dialogOpen) {
    if (random.int(2)) {
      const ok = await page.$eval('#message .ok', (b) => { const r = b.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
      await finger.tap(ok.x, ok.y);
    }
    else await page.keyboard.press(random.pick(['Enter', 'Escape', 'Space']));
    return 'box';
  }
  const kind = random.int(10);
  if (kind <= 2) {
    // A drag across a control, mostly across the sliders and the views.
    const all = await targets(page);
    const sliders = all.filter((t) => t.kind === 'range' || t.kind === 'canvas');
    const t = random.pick(random.int(4) && sliders.length ? sliders : all);
    if (!t) return 'none';
    const x = Math.min(Phone.width - 1, Math.max(0, t.x + random.next() * t.width));
    const y = Math.min(Phone.height - 1, Math.max(0, t.y + random.next() * t.height));
    await finger.start(x, y);
    const moves = 1 + random.int(8);
    for (let i = 1; i <= moves; ++i)
      await finger.move(Math.min(Phone.width - 1, Math.max(0, x + (random.next() - 0.5) * 40 * i)), Math.min(Phone.height - 1, Math.max(0, y + (random.next() - 0.5) * 6)));
    await finger.end();
    return 'drag';
  }
  if (kind <= 5) {
    // A tap on a control, or anywhere.
    const all = await targets(page);
    const t = random.int(5) ? random.pick(all) : null;
    const x = t ? t.x + random.next() * t.width : random.next() * Phone.width;
    const y = t ? t.y + random.next() * t.height : random.next() * Phone.height;
    if (x < 0 || y < 0 || x >= Phone.width || y >= Phone.height) return 'none';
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
    if (!t || t.y < 0 || t.y + t.height > Phone.height) return 'none';
    await finger.tap(t.x + t.width / 2, t.y + t.height / 2);
    await page.evaluate(() => document.activeElement?.select?.());
    await page.keyboard.type(random.pick(Texts));
    return 'type';
  }
  // The page scrolled, as a finger flicks it, to a random height.
  await page.evaluate((f) => window.scrollTo(0, f * (document.documentElement.scrollHeight - innerHeight)), random.next());
  return 'scroll';
}

test(`a phone with the motion and explore windows of cases 4 and 5 survives ${Events} random events (seed ${Seed})`,
  { timeout: 240000 }, async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Phone);
    let crashed = null;
    page.on('error', (e) => { crashed = e; });
    // A sideways swipe the page does not take is the browser's "back": the
    // session would leave the page, which is the browser's act, not the page's.
    await page.evaluate(() => { document.documentElement.style.overscrollBehavior = 'none'; });
    await openWithTools(page, 4);
    await openWithTools(page, 5);
    const finger = await fingerOn(page);
    const random = generator(Seed);
    const acts = [];
    for (let event = 0; event < Events && !crashed; ++event) {
      try {
        acts.push(await act(page, finger, random));
      } catch (e) {
        // A target that went away under the finger is the session's luck, not a fault.
        if (crashed || /Target closed|Session closed|crashed/i.test(String(e))) break;
        acts.push('missed');
      }
      if (event % 100 === 99) await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
    }
    assert.equal(crashed, null, `the tab crashed at event ${acts.length}: ${crashed}; last acts ${acts.slice(-10)}`);
    // Still alive: a frame is painted and the engine answers.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
    await engineAnswers(page);
    assert.deepEqual(errors, []);
    await page.close();
  });
