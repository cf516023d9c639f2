// A student's measurement on the page: chosen with the browser's file chooser
// from a graph view's menu (read in the browser, never sent), the preview with
// the engine's summary, the fit with its parameters freed or fixed and its
// residuals, "Перенести в поля" and the points over x(t) and the phase
// portrait; a file of no numbers says why in the box.
import assert from 'node:assert/strict';
import { writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { buttonNamed, choose, chooseLabFile as chooseFile, fitAndWait, openReport } from './student.mjs';
import { useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();
const samples = fileURLToPath(new URL('../../docs/samples/', import.meta.url));

async function clickButton(page, windowSelector, text) {
  return (await buttonNamed(page, windowSelector, text)).click();
}

// The Tracker sample chosen and shown in case 2 as a student takes it: y, in cm.
async function showTracker(page) {
  await chooseFile(page, 2, join(samples, 'tracker-position.txt'));
  const preview = '[data-lab-preview="2"]';
  await page.waitForSelector(preview, { visible: true });
  const selects = await page.$$(`${preview} select`);
  await selects[4].select('2');
  await selects[6].select('1');
  await clickButton(page, preview, 'Показать');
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
  await fitAndWait(page, lab);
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

// Pixels of the data's own colour on a view's markers' layer (0: x(t), 1: the phase portrait).
function dataPixelsOn(page, number, view) {
  return page.$$eval(`[data-case="${number}"] canvas.overlay.data`, (layers, i) => {
    const c = layers[i];
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let j = 0; j < d.length; j += 4) if (d[j + 3] > 0 && d[j] > 150 && d[j + 2] < 80) n++;
    return n;
  }, view);
}

test('K fixed by its box keeps its typed value; the residuals and the phase portrait\'s points are drawn', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 M=0.25 K=12.2 n=13 view'));
  await showTracker(page);
  const lab = '[data-lab-data="2"]';
  await page.waitForSelector(lab, { visible: true });
  assert.deepEqual(await page.$$eval(`${lab} .lab-free label`, (l) => l.map((e) => e.textContent)),
    ['K', 'b', 'x0', 'xx0', 'равновесие']);
  assert.equal(await page.$eval(`${lab} canvas.lab-residuals`, (c) => c.hidden), true);
  await page.click(`${lab} input[data-parameter="K"]`);
  await fitAndWait(page, lab);
  const lines = await page.$eval(`${lab} .lab-lines`, (p) => p.textContent);
  assert.ok(lines.includes('подобрано по данным: K = 12.2 (задано), b = '), lines);
  const residuals = await page.$eval(`${lab} canvas.lab-residuals`, (c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let j = 0; j < d.length; j += 4) if (d[j] > 150 && d[j + 1] > 80 && d[j + 1] < 130 && d[j + 2] < 80) n++;
    return { hidden: c.hidden, width: c.width, height: c.height, data: n };
  });
  assert.deepEqual([residuals.hidden, residuals.width, residuals.height], [false, 420, 140]);
  assert.ok(residuals.data > 300, JSON.stringify(residuals));
  const words = await page.$eval(`${lab} canvas.lab-residuals`, (c) => c.getAttribute('aria-label'));
  assert.match(words, /^остатки: данные − модель, м · [0-9.e-]+ · 0 · -[0-9.e-]+ · 0 · t, с · 14\.97$/);
  await clickButton(page, lab, 'Перенести в поля');
  assert.equal(await page.$eval('[data-case="2"] [data-name="KEdit"]', (e) => e.value), '12.2');
  await choose(page, '[data-case="2"]', ['Графики', 'Перемасштабировать']);
  assert.ok(await dataPixelsOn(page, 2, 1) > 300);

  // The mouse on a marker of the phase portrait reads the measured point,
  // its velocity an estimate.
  const layer = (await page.$$('[data-case="2"] canvas.overlay.data'))[1];
  const marker = await layer.evaluate((c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let j = 0; j < d.length; j += 4)
      if (d[j] === 0xd2 && d[j + 1] === 0x69 && d[j + 2] === 0x1e && d[j + 3] === 255) {
        const i = j / 4;
        return { x: i % c.width, y: Math.floor(i / c.width), width: c.width };
      }
    return null;
  });
  assert.ok(marker);
  const box = await layer.boundingBox();
  const k = box.width / marker.width;
  await page.mouse.move(box.x + (marker.x + 0.5) * k, box.y + (marker.y + 0.5) * k);
  const tip = await page.$$eval('[data-case="2"] .readout', (tips) => tips.map((t) => (t.hidden ? '' : t.textContent)));
  assert.match(tip[1], /^x = .*, x′ ≈ .* \(измерено, строка \d+\)$/);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the motion window shows the measured load beside the model\'s', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 M=0.25 n=13 view'));
  await showTracker(page);
  const box = await (await page.$('[data-case="2"] canvas.graph')).boundingBox();
  await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
  await page.click('.popup [data-item="Движение…"]');
  await page.waitForSelector('[data-motion="2"]', { visible: true });
  const orange = () => page.$eval('[data-motion="2"] canvas.stage', (c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let j = 0; j < d.length; j += 4) if (d[j] > 180 && d[j + 1] > 80 && d[j + 1] < 130 && d[j + 2] < 70) n++;
    return n;
  });
  await page.waitForFunction(() => document.querySelector('[data-motion="2"] canvas.stage').width > 0);
  assert.ok(await orange() > 40);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the printable report shows the points on its pictures and the data set\'s table', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 M=0.25 n=13 view'));
  await showTracker(page);
  const lab = '[data-lab-data="2"]';
  await page.waitForSelector(lab, { visible: true });
  await fitAndWait(page, lab);
  const report = await openReport(web.browser, page, 2);
  await report.waitForSelector('section.measurement');
  const rows = await report.$$eval('section.measurement tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.deepEqual(rows.slice(0, 4), [['Файл', 'tracker-position.txt'], ['Столбцы', 't — «t», x — «y»'],
    ['Строк', '450'], ['Интервал', 't от 0 до 14.97 с']]);
  assert.ok(rows.some(([n, v]) => n === 'K' && v === '12.099 ± 0.002'), JSON.stringify(rows));
  assert.ok(rows.some(([n, v]) => n === 'Точек в подборе' && v === '450'), JSON.stringify(rows));
  // The points in their colour on the first picture.
  const orange = await report.$eval('figure img', async (img) => {
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let j = 0; j < d.length; j += 4) if (d[j] === 0xd2 && d[j + 1] === 0x69 && d[j + 2] === 0x1e) n++;
    return n;
  });
  assert.ok(orange > 2000, String(orange));
  await report.close();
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
