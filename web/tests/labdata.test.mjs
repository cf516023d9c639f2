// A student's measurement on the page: chosen with the browser's file chooser
// from a graph view's menu (read in the browser, never sent), the preview with
// the engine's summary, the fit, "Перенести в поля" and the points over x(t);
// a file of no numbers says why in the box.
import assert from 'node:assert/strict';
import { writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { choose } from './student.mjs';
import { useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();
const samples = fileURLToPath(new URL('../../docs/samples/', import.meta.url));

async function chooseFile(page, number, path) {
  const box = await (await page.$(`[data-case="${number}"] canvas.graph`)).boundingBox();
  await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
  const [chooser] = await Promise.all([
    page.waitForFileChooser(),
    page.click('.popup [data-item="Данные опыта…"]'),
  ]);
  await chooser.accept([path]);
}

async function clickButton(page, windowSelector, text) {
  const buttons = await page.$$(`${windowSelector} button`);
  for (const b of buttons)
    if (await b.evaluate((e) => e.textContent) === text) return b.click();
  throw new Error(`no button ${text}`);
}

// Pixels of the data's own colour on the markers' layer of a view.
function dataPixels(page, number) {
  return page.$eval(`[data-case="${number}"] canvas.overlay.data`, (c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i + 3] > 0 && d[i] > 150 && d[i + 2] < 80) n++;
    return n;
  });
}

test('a Tracker table chosen, fitted and typed into the fields; its points over x(t)', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 M=0.25 n=13 view'));
  await chooseFile(page, 2, join(samples, 'tracker-position.txt'));
  const preview = '[data-lab-preview="2"]';
  await page.waitForSelector(preview, { visible: true });
  assert.equal(await page.$eval(`${preview} .lab-summary`, (p) => p.textContent),
    'Формат: Tracker · разделитель: табуляция · десятичный знак: точка · строк: 450');
  assert.deepEqual(await page.$$eval(`${preview} th`, (th) => th.map((h) => h.textContent)), ['t', 'x', 'y']);
  const selects = await page.$$(`${preview} select`);
  await selects[4].select('2'); // the measured column: y
  await selects[6].select('1'); // in cm
  await clickButton(page, preview, 'Показать');
  const lab = '[data-lab-data="2"]';
  await page.waitForSelector(lab, { visible: true });
  assert.equal(await page.$(preview), null);
  await clickButton(page, lab, 'Подобрать параметры');
  const lines = await page.$eval(`${lab} .lab-lines`, (p) => p.textContent);
  assert.ok(lines.startsWith('Данные опыта: tracker-position.txt; t — «t», x — «y»; строк: 450'), lines);
  assert.ok(lines.includes('подобрано по данным: K = 12.099 ± 0.002, b = 0.0519 ± 0.0003'), lines);
  await clickButton(page, lab, 'Перенести в поля');
  const k = await page.$eval('[data-case="2"] [data-name="KEdit"]', (e) => e.value);
  assert.ok(Math.abs(Number(k) - 12.099) < 0.001, k);
  await choose(page, '[data-case="2"]', ['Графики', 'Перемасштабировать']);
  assert.ok(await dataPixels(page, 2) > 500);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a response table on case 4 is read by its frequency, as on the desktop', async () => {
  const { page, errors } = await web.open('?plot=4');
  await chooseFile(page, 4, join(samples, 'response-case4.csv'));
  const preview = '[data-lab-preview="4"]';
  await page.waitForSelector(preview, { visible: true });
  const captions = await page.$eval(preview, (w) => w.textContent);
  assert.ok(captions.includes('Частота ω:'), captions);
  assert.ok(!captions.includes('Время t:'), captions);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a file of no numbers is refused in the box, and nothing opens', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'talvin-lab-'));
  const file = join(dir, 'notes.csv');
  writeFileSync(file, 'name,mass\nload,heavy\n');
  const { page, errors } = await web.open('?plot=2');
  await chooseFile(page, 2, file);
  await page.waitForFunction(() => document.getElementById('message').open);
  assert.equal(await page.$eval('#message', (d) => d.textContent.includes('В файле нет числовых столбцов')), true);
  assert.equal(await page.$('[data-lab-preview="2"]'), null);
  assert.deepEqual(errors, []);
  await page.close();
});
