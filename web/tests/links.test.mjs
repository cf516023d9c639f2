// Links are outside input: a teacher's link with bad values shows each of its
// messages in the page's box, in order, as if typed; a heavy link is refused
// with a message and draws nothing; the JSON is built only when the link asks
// for it, and one too long for the tab is refused with a message.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { describe, test } from 'node:test';
import { pageOf, plotProgram, useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();

const linkOf = (args, extra = '') => '?plot=' + encodeURIComponent(args.join(' ')) + extra;

// The messages talvin-plot writes for the same command line, one a line.
function desktopMessages(args) {
  const run = spawnSync(plotProgram, args, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stderr.split('\n').filter(Boolean);
}

// Reads each box the student sees and closes it with its OK button, as a
// student does, until no box comes.
async function readBoxes(page) {
  const seen = [];
  for (;;) {
    const opened = await page.waitForFunction(() => document.getElementById('message').open, { timeout: 1000 })
      .then(() => true, () => false);
    if (!opened) return seen;
    const box = await page.$eval('#message', (d) => ({
      caption: d.querySelector('.title').innerText, text: d.querySelector('.text').innerText,
      visible: d.checkVisibility(),
    }));
    assert.ok(box.visible);
    seen.push([box.caption, box.text]);
    const closed = page.evaluate(() => new Promise((done) =>
      document.getElementById('message').addEventListener('close', done, { once: true })));
    const ok = await (await page.$('#message .ok')).boundingBox();
    await page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
    await closed;
  }
}

// The white of a view that nothing was drawn on.
const blankViews = (page, n) => page.$$eval(`[data-case="${n}"] canvas.graph`, (canvases) =>
  canvases.every((c) => c.getContext('2d').getImageData(0, 0, c.width, c.height).data.every((v) => v === 255)));

describe('links with bad values', () => {
  const Links = [
    [['1', 'M=abc'], [['Ошибка', 'Неверный ввод параметров']]],
    [['1', 'M=0'], [['Ошибка', 'недопустимое значение M']]],
    [['2', 'b=3'], [['Ошибка', 'D>=0']]],
    [['1', 'n=1e7'], [['Ошибка', 'слишком длинная ось времени: больше миллиона точек']]],
    [['1', 'M=abc', 'view', 'M=0', 'view', 'K=-1', 'M=1', 'view'],
      [['Ошибка', 'Неверный ввод параметров'], ['Ошибка', 'недопустимое значение M'],
        ['Ошибка', 'недопустимое значение K']]],
  ];
  for (const [args, boxes] of Links) {
    test(`${linkOf(args)} shows ${boxes.length === 1 ? 'its message' : 'its messages in order'}`, async () => {
      const { page, errors } = await web.open(linkOf(args));
      assert.deepEqual(await readBoxes(page), boxes);
      // The desktop's companion raises the same, in the same order.
      assert.deepEqual(desktopMessages(args), boxes.map(([, text]) => text));
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('?plot=3 F=0 shows the fault in the default box', async () => {
    const args = ['3', 'F=0'];
    const { page, errors } = await web.open(linkOf(args));
    const boxes = await readBoxes(page);
    assert.equal(boxes.length, 1);
    assert.equal(boxes[0][0], 'Тальвин');
    assert.deepEqual(desktopMessages(args), [boxes[0][1]]);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('heavy links', () => {
  const Refusal = 'Ссылка не выполнена: её построения требуют больше 100\u00a0000 точек. ' +
    'Уменьшите число периодов n или число построений в ссылке.';
  const Heavy = [
    ['1', 'n=15915'],
    ['5', 'n=1e9', 'om=0.01', 'view', 'view', 'view'],
    ['4', 'n=1000', 'view', 'view', 'view', 'view', 'view', 'view', 'view', 'view'],
  ];
  for (const args of Heavy) {
    test(`${linkOf(args)} is refused, quickly, and draws nothing`, async () => {
      const page = await web.browser.newPage();
      await page.setViewport({ width: 1280, height: 900 });
      // The longest time the page was held by one task.
      await page.evaluateOnNewDocument(() => {
        window.longestTask = 0;
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) window.longestTask = Math.max(window.longestTask, e.duration);
        }).observe({ type: 'longtask', buffered: true });
      });
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.goto(web.url + linkOf(args, '&dump=json'));
      await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
      assert.deepEqual(await readBoxes(page), [['Ошибка', Refusal]]);
      assert.equal(await blankViews(page, args[0]), true);
      assert.deepEqual(JSON.parse(await page.$eval('#talvin-json', (p) => p.textContent)), { error: Refusal });
      // The engine stops at the budget (tst_plotbudget counts it); here the
      // page must not be held anywhere near the two seconds a link may take.
      const longest = await page.evaluate(() => window.longestTask);
      assert.ok(longest < 2000, `the page was held ${longest} ms`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('the JSON of a link', () => {
  // Records what the engine gives back for a link: the page's import of the
  // engine's glue is answered by a module that wraps it.
  const Watcher = `import createTalvin from './talvin.js?unwatched';
window.plotResults = [];
export default async (...a) => {
  const module = await createTalvin(...a);
  const plot = module.WebCase.prototype.plot;
  module.WebCase.prototype.plot = function (...args) {
    const result = plot.apply(this, args);
    window.plotResults.push(result.length);
    return result;
  };
  return module;
};`;
  async function openWatched(query) {
    const page = await pageOf(web.browser);
    await page.setViewport({ width: 1280, height: 900 });
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      const url = new URL(r.url());
      if (url.pathname === '/talvin.js' && !url.search) r.respond({ contentType: 'text/javascript', body: Watcher });
      else r.continue();
    });
    await page.goto(web.url + query);
    await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
    return page;
  }

  test('is not built without &dump=json', async () => {
    const page = await openWatched(linkOf(['4', 'b=0.3', 'view', 'b=0.6', 'view']));
    assert.deepEqual(await page.evaluate(() => window.plotResults), [0]);
    assert.equal(await page.$eval('#talvin-json', (p) => p.hidden && p.textContent === ''), true);
    assert.equal(await blankViews(page, 4), false);
    await page.close();
  });

  test('is built with &dump=json', async () => {
    const page = await openWatched(linkOf(['4', 'b=0.3', 'view', 'b=0.6', 'view'], '&dump=json'));
    const [length] = await page.evaluate(() => window.plotResults);
    assert.ok(length > 10000);
    assert.equal(JSON.parse(await page.$eval('#talvin-json', (p) => p.textContent)).runs.length, 2);
    await page.close();
  });

  test('too long for the tab is refused with its message, and the curves are drawn', async () => {
    const args = ['1', 'n=400'];
    const page = await openWatched(linkOf(args, '&dump=json'));
    const refusal = 'Данные ссылки (&dump=json) не выведены: их текст длиннее 512 КБ. ' +
      'Уменьшите число периодов n или число построений в ссылке.';
    assert.deepEqual(await readBoxes(page), [['Ошибка', refusal]]);
    assert.deepEqual(JSON.parse(await page.$eval('#talvin-json', (p) => p.textContent)), { error: refusal });
    assert.equal(await blankViews(page, 1), false);
    await page.close();
  });
});

// A link's own parameters outside what they take are refused by name, and
// those that need a plot say so when it is missing.
describe('the link\'s own parameters', () => {
  for (const [query, text] of [
    [linkOf(['4', 'view'], '&t=1e308'), 'Ссылка: время «t=1e308» за концом построения, курсор не поставлен: время идёт от 0.0 до '],
    [linkOf(['4', 'view'], '&play=2'), 'Ссылка: «play=2» не выполнено: play бывает 1 (пустить движение) или 0.'],
    ['?t=5&play=1', 'Ссылка без plot= ничего не строит: параметры t, play не действуют.'],
    ['?dump=json', 'Ссылка без plot= ничего не строит: параметр dump не действует.'],
    // One file under two spellings, as the companion refuses it: the page has
    // no file system to ask.
    [linkOf(['4', '--json', 'a.json', '--csv', './a.json']),
      'Ссылка не выполнена: файл «./a.json» назван и после --json, и после --csv.'],
  ]) {
    test(`says it: ${query}`, async () => {
      const page = await web.browser.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.goto(web.url + query);
      await page.waitForFunction(() => document.body.dataset.ready);
      const boxes = await readBoxes(page);
      assert.equal(boxes.length, 1, JSON.stringify(boxes));
      assert.equal(boxes[0][0], 'Ошибка');
      assert.ok(boxes[0][1].startsWith(text), boxes[0][1]);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('a time past the run leaves the cursor where it was', async () => {
    const page = await web.browser.newPage();
    await page.goto(web.url + linkOf(['4', 'view'], '&t=1e308'));
    await page.waitForFunction(() => document.body.dataset.ready);
    await readBoxes(page);
    assert.equal(await page.$eval('[data-motion="4"]', (w) => w.dataset.t), '0');
    await page.close();
  });
});
