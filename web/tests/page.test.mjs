// The browser edition in Debian's Chromium: the page loads clean, opens the
// five windows, runs the companion's command lines to the same JSON as the
// desktop, behaves as the desktop at the edits, draws the same lines, and
// survives a random run of events.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { desktopCsv, desktopJson, desktopViews, jsonDifferences, useSiteAndBrowser } from './support.mjs';
import { runsOf } from './student.mjs';

const web = useSiteAndBrowser();

const Captions = [
  'Автономный консервативный линейный осциллятор',
  'Затухающий гармонический осциллятор',
  'Периодически возмущаемый консервативный осциллятор',
  'Периодически возмущаемый затухающий осциллятор',
  'Линейный резонансный динамический демпфер',
];

// Clicks a menu of a window, then one of its entries (a path of texts).
async function menu(page, windowSelector, path) {
  await page.evaluate((selector, path) => {
    const win = document.querySelector(selector);
    const title = win && Array.from(win.querySelectorAll('.menubar > .menu')).find((m) => m.dataset.menu === path[0]);
    if (!title) return; // the window is gone (the random run may end the program)
    title.dispatchEvent(new MouseEvent('click', { bubbles: true }));
    let scope = title;
    for (const text of path.slice(1)) {
      const item = Array.from(scope.querySelectorAll('.item')).find((i) => i.dataset.item === text);
      if (!item) return;
      if (item.classList.contains('sub')) { item.classList.add('open'); scope = item; continue; }
      item.dispatchEvent(new MouseEvent('click', { bubbles: true }));
    }
  }, windowSelector, path);
}

async function dialogState(page) {
  return page.evaluate(() => {
    const d = document.getElementById('message');
    return { open: d.open, caption: d.querySelector('.title').textContent, text: d.querySelector('.text').textContent };
  });
}

describe('the page', () => {
  test('loads with no console error, and the five windows open from "Случай"', async () => {
    const { page, errors } = await web.open();
    const menus = await page.$$eval('[data-main] .menubar > .menu', (ms) => ms.map((m) => m.dataset.menu));
    assert.deepEqual(menus, ['Окна', 'Случай', 'Расскажи', 'Помощь']);
    for (let n = 1; n <= 5; ++n) {
      await menu(page, '[data-main]', ['Случай', Captions[n - 1] + '...']);
      await page.waitForSelector(`[data-case="${n}"]`);
      const shown = await page.$eval(`[data-case="${n}"]`, (w) => ({
        caption: w.querySelector('.caption').firstChild.textContent,
        menus: Array.from(w.querySelectorAll('.menubar > .menu')).map((m) => m.dataset.menu),
        edits: w.querySelectorAll('input').length,
        views: w.querySelectorAll('canvas.graph').length,
        width: w.offsetWidth,
      }));
      assert.equal(shown.caption, Captions[n - 1]);
      assert.deepEqual(shown.menus, ['Графики', 'Рассказать']);
      assert.equal(shown.edits, [5, 6, 7, 8, 12][n - 1]);
      assert.equal(shown.views, n === 5 ? 1 : 2);
    }
    // The forms' outer geometry: case 1 is 539 pixels wide, as on the desktop.
    assert.equal(await page.$eval('[data-case="1"]', (w) => w.offsetWidth), 539);
    await menu(page, '[data-main]', ['Помощь', 'О программе']);
    await page.waitForSelector('dialog.about-dialog[open]');
    await page.click('dialog.about-dialog [data-name="BitBtnOk"]');
    await page.waitForFunction(() => !document.querySelector('dialog.about-dialog'));
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// Each row: talvin-plot's arguments.
const Plots = [
  ['1'],
  ['1', 'view', 'view', 'view', 'view', 'view'], // the fifth display: a fresh series
  ['1', 'M=0'],
  ['2', 'b=0.3', 'view', 'b=0.6', 'view', 'mas'],
  ['2', 'view', 'clear', 'x0=abc', 'view'],
  ['3'],
  ['3', 'om=2'],
  ['3', 'n=1', 'view', 'clear', 'F=0', 'mas'], // a fault at the axes
  ['4', 'b=0.3', 'view', 'b=0.6', 'view', 'b=1.2', 'view'],
  ['4', 'b=5'],
  ['4', 'n=12', 'M=2,5', 'view', 'mas'],
  ['5'],
  ['5', 'view', 'inc', 'dec', 'dec'],
  ['5', 'om=0.8', 'n=40', 'view', 'clear'],
  ['5', 'm=0', 'view'],
];

describe('a companion command line in the link', () => {
  for (const args of Plots) {
    test(`?plot=${args.join(' ')} gives talvin-plot's JSON`, async () => {
      const query = '?plot=' + encodeURIComponent(args.join(' ')) + '&dump=json';
      const { page, errors } = await web.open(query);
      const text = await page.$eval('#talvin-json', (pre) => pre.textContent);
      const differences = jsonDifferences(JSON.parse(text), desktopJson(args));
      assert.deepEqual(differences, []);
      // The edits show what was typed.
      const typed = args.filter((a) => a.includes('=')).at(-1);
      if (typed) {
        const [name, value] = typed.split('=');
        const shown = await page.$$eval(`[data-case="${args[0]}"] input`, (inputs) =>
          inputs.map((i) => [i.dataset.name, i.value]));
        assert.ok(shown.some(([n, v]) => n.toLowerCase().includes(name.toLowerCase()) && v === value),
          `${name} shows ${value}`);
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  // A student who follows a broken link reads why in Russian; the JSON keeps
  // the companion's words.
  for (const [query, error, text] of [
    ['?plot=7', 'unknown case "7"', 'нет случая «7», случаи — от 1 до 5'],
    ['?plot=2%20draw', 'unknown command "draw" for this case', 'в этом случае нет команды «draw»'],
    ['?plot=1%20om=2', 'no parameter "om" in this case', 'в этом случае нет параметра «om»'],
    ['?plot=1&t=abc', '--frame needs a time of 0 or more, not "abc"', 'время (&t=) должно быть числом от 0 и больше, а не «abc»'],
    ['?plot=2%20data%20%2Fhome%2Fstudent%2Frun.csv%20fit', 'a link cannot open a file: data is for the command line',
      'ссылка не открывает файлы с компьютера (data ФАЙЛ)'],
  ]) {
    test(`a bad link says why: ${query}`, async () => {
      const { page, errors } = await web.open(query + '&dump=json');
      const json = JSON.parse(await page.$eval('#talvin-json', (pre) => pre.textContent));
      assert.equal(json.error, error);
      assert.deepEqual(await dialogState(page), { open: true, caption: 'Ошибка', text: `Ссылка не выполнена: ${text}.` });
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('the edits and the boxes', () => {
  test('a bad text and Tab: the box, then the focus back in the edit', async () => {
    const { page, errors } = await web.open('?plot=1%20clear');
    const m = '[data-case="1"] [data-name="MEdit"]';
    await page.click(m, { clickCount: 3 });
    await page.keyboard.type('abc');
    await page.keyboard.press('Tab');
    await page.waitForFunction(() => document.getElementById('message').open);
    assert.deepEqual(await dialogState(page), { open: true, caption: 'Ошибка', text: 'Неверный ввод параметров' });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('message').open);
    await page.waitForFunction((m) => document.activeElement === document.querySelector(m), {}, m);
    // Opening a menu is no exit: the edit keeps its bad text and no box comes.
    await menu(page, '[data-case="1"]', ['Графики']);
    assert.equal((await dialogState(page)).open, false);
    // A good text read by "Отобразить" from the focused edit.
    await page.click(m, { clickCount: 3 });
    await page.keyboard.type('2');
    await menu(page, '[data-case="1"]', ['Графики', 'Отобразить']);
    assert.equal((await dialogState(page)).open, false);
    assert.equal((await runsOf(page, 1))[0].parameters.M, 2);
    assert.deepEqual(errors, []);
    await page.close();
  });

  // Two edits with refused texts (the second as a browser restores a form's
  // values on going back): leaving the first shows its box, the focus given
  // back to it leaves the second, whose box shows once; then nothing more.
  // Each box's OK brought the other's back, for ever.
  test('two refused edits: one box each, then the focus stays', async () => {
    const { page, errors } = await web.open('?plot=1%20clear');
    const m = '[data-case="1"] [data-name="MEdit"]';
    const k = '[data-case="1"] [data-name="KEdit"]';
    await page.$eval(k, (e) => { e.value = 'xyz'; });
    await page.click(m, { clickCount: 3 });
    await page.keyboard.type('abc');
    // Boxes counted as they close: the next may open before a poll sees the
    // last one shut.
    await page.$eval('#message', (d) => {
      d.dataset.closed = '0';
      d.addEventListener('close', () => { d.dataset.closed = String(Number(d.dataset.closed) + 1); });
    });
    await page.click(k);
    let boxes = 0;
    for (;;) {
      const shown = await page.waitForFunction((closed) => {
        const d = document.getElementById('message');
        return d.open && Number(d.dataset.closed) === closed;
      }, { timeout: 1500 }, boxes).then(() => true, () => false);
      if (!shown) break;
      assert.equal((await dialogState(page)).text, 'Неверный ввод параметров');
      ++boxes;
      assert.ok(boxes <= 2, 'the boxes keep coming back');
      await page.keyboard.press('Enter');
      await page.waitForFunction((closed) => Number(document.getElementById('message').dataset.closed) >= closed, {}, boxes);
    }
    assert.equal(boxes, 2);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'MEdit');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the fifth display shows "будет перерисовка"', async () => {
    const { page, errors } = await web.open('?plot=2%20clear');
    for (let i = 0; i < 4; ++i) await menu(page, '[data-case="2"]', ['Графики', 'Отобразить']);
    assert.equal((await dialogState(page)).open, false);
    await menu(page, '[data-case="2"]', ['Графики', 'Отобразить']);
    assert.deepEqual(await dialogState(page), { open: true, caption: 'Ошибка', text: 'будет перерисовка' });
    await page.keyboard.press('Enter');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// Screenshots of the graph views against the desktop's views: every pixel of
// a line the same; only label text (greys on white) may differ with the fonts.
async function viewShots(page, n) {
  const shots = [];
  for (const canvas of await page.$$(`[data-case="${n}"] canvas.graph`))
    shots.push(await canvas.screenshot({ encoding: 'base64' }));
  return shots;
}

// Decodes PNGs in the page and compares them; 'scale' is the screenshots'
// pixels per picture pixel.
async function comparePixels(page, desktopPng, shots, scale) {
  return page.evaluate(async (desktopPng, shots, scale) => {
    const pixelsOf = async (png) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      return { width: c.width, data: g.getImageData(0, 0, c.width, c.height).data };
    };
    const desk = await pixelsOf(desktopPng);
    const isText = (d, i) => d[i] === d[i + 1] && d[i + 1] === d[i + 2]; // white, black, greys
    let left = 0, lineDifferences = 0, textDifferences = 0, curvePixels = 0;
    for (const png of shots) {
      const shot = await pixelsOf(png);
      const width = shot.width / scale, height = shot.data.length / 4 / shot.width / scale;
      for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
          const b = (y * desk.width + left + x) * 4;
          for (let dy = 0; dy < scale; ++dy)
            for (let dx = 0; dx < scale; ++dx) {
              const a = ((y * scale + dy) * shot.width + x * scale + dx) * 4;
              const same = shot.data[a] === desk.data[b] && shot.data[a + 1] === desk.data[b + 1] &&
                shot.data[a + 2] === desk.data[b + 2];
              if (dx === 0 && dy === 0 && !isText(desk.data, b)) ++curvePixels;
              if (!same && isText(shot.data, a) && isText(desk.data, b)) ++textDifferences;
              else if (!same) ++lineDifferences;
            }
        }
      left += width;
    }
    return { lineDifferences, textDifferences, curvePixels };
  }, desktopPng, shots, scale);
}

describe('the graph views', () => {
  for (let n = 1; n <= 5; ++n) {
    test(`case ${n}: a screenshot's lines are the desktop's pixels`, async () => {
      const dir = mkdtempSync(join(tmpdir(), 'talvin-'));
      try {
        const png = readFileSync(desktopViews([String(n)], join(dir, 'views.png'))).toString('base64');
        const { page, errors } = await web.open(`?plot=${n}`);
        const result = await comparePixels(page, png, await viewShots(page, n), 1);
        assert.equal(result.lineDifferences, 0);
        assert.ok(result.curvePixels > 500, `${result.curvePixels} curve pixels`);
        assert.ok(result.textDifferences < 600, `${result.textDifferences} text pixels differ`);
        assert.deepEqual(errors, []);
        await page.close();
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    });
  }

  test('on a screen of density 2 every pixel is a sharp 2×2 square', async () => {
    const dir = mkdtempSync(join(tmpdir(), 'talvin-'));
    try {
      const png = readFileSync(desktopViews(['4'], join(dir, 'views.png'))).toString('base64');
      const { page, errors } = await web.open('?plot=4');
      await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 2 });
      const result = await comparePixels(page, png, await viewShots(page, 4), 2);
      assert.equal(result.lineDifferences, 0);
      assert.ok(result.textDifferences < 4 * 600);
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

describe('the readout and the view\'s menu', () => {
  test('hovering reads the nearest drawn point and paints nothing into the picture', async () => {
    const { page, errors } = await web.open('?plot=1&dump=json');
    const json = JSON.parse(await page.$eval('#talvin-json', (pre) => pre.textContent));
    const [xMin, xMax, yMin, yMax] = json.views[0].world;
    const canvas = await page.$('[data-case="1"] canvas.graph');
    const box = await canvas.boundingBox();
    const px = Math.round((190 / (xMax - xMin)) * (2 * Math.PI - xMin)) + 10;
    const py = Math.round((190 / (yMax - yMin)) * (yMax - 3)) + 10;
    const pixels = () => page.$eval('[data-case="1"] canvas.graph', (c) =>
      Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).join());
    // The crosshair's layer over the picture: whether anything is painted on it.
    const crosshair = () => page.$eval('[data-case="1"] canvas.overlay:not(.data):not(.cursor)', (c) =>
      c.getContext('2d').getImageData(0, 0, c.width, c.height).data.some((v, i) => i % 4 === 3 && v > 0));
    const before = await pixels();
    await page.mouse.move(box.x + px, box.y + py - 2);
    const tip = await page.$eval('[data-case="1"] .readout', (t) => ({ text: t.textContent, hidden: t.hidden }));
    assert.deepEqual(tip, { text: 't = 6.3, x = 2.9996 (тёмно-синий)', hidden: false });
    assert.equal(await pixels(), before);
    assert.equal(await crosshair(), true);
    await page.keyboard.down('Alt');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.up('Alt');
    assert.equal(await page.$eval('[data-case="1"] .readout', (t) => t.textContent), `t = 6.4, x = ${(3 * Math.cos(6.4)).toPrecision(5)} (тёмно-синий)`);
    await page.mouse.move(box.x - 20, box.y - 20);
    assert.equal(await page.$eval('[data-case="1"] .readout', (t) => t.hidden), true);
    assert.equal(await crosshair(), false);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the menu opens the journal and saves the data', async () => {
    const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 view b=0.3 view'));
    const dir = mkdtempSync(join(tmpdir(), 'talvin-download-'));
    try {
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
      const box = await (await page.$('[data-case="2"] canvas.graph')).boundingBox();
      await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
      const entries = await page.$$eval('.popup > .item, .popup > .separator', (items) => items.map((i) => i.dataset.item || ''));
      assert.deepEqual(entries, ['Журнал построений…', 'Движение…', 'Исследовать…', 'Данные опыта…', '', 'Копировать рисунок',
        'Сохранить рисунок…', 'Сохранить данные…', 'Отчёт…']);
      await page.click('.popup [data-item="Журнал построений…"]');
      await page.waitForSelector('[data-journal="2"] tr');
      assert.equal(await page.$('.popup'), null);
      const rows = await page.$$eval('[data-journal="2"] tr', (trs) => trs.map((tr) => tr.textContent));
      assert.equal(rows.length, 1 + 2 * 4);
      assert.ok(rows[1].includes('1. тёмно-синий: M = 1, K = 1, x0 = 0.8, xx0 = 1.25, n = 7, b = 0.18'));
      assert.ok(rows[7].startsWith('Логарифмический декремент δ'));
      // The journal follows the window: "Очистить" empties it.
      await menu(page, '[data-case="2"]', ['Графики', 'Очистить']);
      assert.deepEqual(await page.$$eval('[data-journal="2"] tr', (trs) => trs.map((tr) => tr.textContent)),
        ['Построений нет']);
      await menu(page, '[data-case="2"]', ['Графики', 'Отобразить']);
      await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
      await page.waitForSelector('.popup [data-item="Сохранить данные…"]');
      await page.click('.popup [data-item="Сохранить данные…"]');
      const file = join(dir, 'talvin-case2.csv');
      for (let i = 0; i < 300 && !existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
      const csv = readFileSync(file, 'utf8');
      assert.ok(csv.startsWith('view,op,colour,width,x,y\n# Тальвин, случай 2: Затухающий гармонический осциллятор\n'));
      // The same file as the companion writes for the same drawing, its
      // numbers to 1e-9 as the JSON's (the browser's long double is not the desktop's).
      const cells = (text) => text.split('\n').map((line) => line.split(',').map((c) => (c !== '' && Number.isFinite(Number(c)) ? Number(c) : c)));
      assert.deepEqual(jsonDifferences(cells(csv), cells(desktopCsv(['2', 'view', 'b=0.3', 'view', 'clear', 'view']))), []);
      assert.deepEqual(errors, []);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    await page.close();
  });
});

// A random student: clicks, keys, menu commands and texts, a bounded number
// of events from a fixed seed, ending with no error and no WebAssembly trap.
describe('pictures', () => {
  test('each view\'s picture saves under its own name, in each format', async () => {
    const { page, errors } = await web.open('?plot=4');
    const dir = mkdtempSync(join(tmpdir(), 'talvin-download-'));
    try {
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
      const views = await page.$$('[data-case="4"] canvas.graph');
      const save = async (view, format) => {
        const box = await views[view].boundingBox();
        await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button: 'right' });
        await page.click('.popup [data-item="Сохранить рисунок…"]');
        await page.waitForSelector(`.popup [data-item="${format}"]`, { visible: true });
        await page.click(`.popup [data-item="${format}"]`);
      };
      const expected = [[0, 'PNG 2×', 'talvin-case4-graph1-2x.png'], [1, 'PNG 2×', 'talvin-case4-graph2-2x.png'],
        [1, 'SVG', 'talvin-case4-graph2.svg']];
      for (const [view, format, name] of expected) {
        await save(view, format);
        const file = join(dir, name);
        for (let i = 0; i < 300 && !existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
        assert.ok(existsSync(file), `${name} saved`);
      }
      assert.deepEqual(readdirSync(dir).sort(), expected.map((e) => e[2]).sort());
      assert.deepEqual(errors, []);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    await page.close();
  });
});

describe('a random run', () => {
  test('300 events end with no JavaScript error', async () => {
    const { page, errors } = await web.open();
    let seed = 20261217;
    const random = (n) => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed % n;
    };
    const texts = ['1', '-2', 'abc', '0', '0,5', '2.5e0', '', '1e3', '7', '0.1'];
    const keys = ['Tab', 'Enter', 'Escape', 'Backspace', 'ArrowLeft', 'Delete'];
    for (let event = 0; event < 300; ++event) {
      if ((await dialogState(page)).open) {
        await page.keyboard.press(random(2) ? 'Enter' : 'Escape');
        continue;
      }
      const kind = random(6);
      if (kind === 0) {
        await menu(page, '[data-main]', ['Случай', Captions[random(5)] + '...']);
      } else if (kind === 1) {
        const inputs = await page.$$('.window:not([hidden]) input');
        if (inputs.length) {
          await inputs[random(inputs.length)].click({ clickCount: 3 });
          await page.keyboard.type(texts[random(texts.length)]);
        }
      } else if (kind === 2) {
        await page.keyboard.press(keys[random(keys.length)]);
      } else if (kind === 3) {
        const open = await page.$$eval('.window[data-case]:not([hidden])', (ws) => ws.map((w) => w.dataset.case));
        if (open.length) {
          const n = open[random(open.length)];
          const commands = [['Графики', 'Отобразить'], ['Графики', 'Очистить'], ['Графики', 'Перемасштабировать']];
          if (n === '5') commands.push(['Графики', 'Масштаб', 'Увеличить'], ['Графики', 'Масштаб', 'Уменьшить']);
          await menu(page, `[data-case="${n}"]`, commands[random(commands.length)]);
        }
      } else if (kind === 4) {
        await page.mouse.click(random(1000) + 10, random(700) + 10);
      } else {
        const closers = await page.$$('.window[data-case]:not([hidden]) .close');
        if (closers.length && random(3) === 0) await closers[random(closers.length)].click();
      }
    }
    assert.deepEqual(errors, []);
    assert.equal(await page.evaluate(() => document.body.dataset.failed || ''), '');
    await page.close();
  });
});
