// A student's measurement files beyond one table: phyphox's ZIP export, its
// data sets offered by name and its reader fetched only when an archive is
// opened; archives that cannot be used; and the whole way from the file to
// the fitted fields on a phone, by taps.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { buttonNamed, chooseLabFile as chooseFile, fitAndWait, messageBox, openTouchPage } from './student.mjs';
import { useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();
const samples = fileURLToPath(new URL('../../docs/samples/', import.meta.url));
const Phone = { width: 390, height: 844 };

const selectsOf = (page, windowSelector) => page.$$(`${windowSelector} select`);
const optionsOf = (select) => select.evaluate((s) => Array.from(s.options, (o) => o.textContent));
const headersOf = (page, windowSelector) => page.$$eval(`${windowSelector} th`, (th) => th.map((h) => h.textContent));

test('phyphox\'s ZIP export: its tables offered by name, one looked at, the accelerometer fitted', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 M=0.25 view'));
  const fetched = [];
  page.on('request', (r) => fetched.push(r.url().split('/').pop()));
  await page.waitForFunction(() => document.readyState === 'complete');
  assert.ok(!fetched.includes('talvin-unzip.js'), 'the archive reader waits for an archive');

  await chooseFile(page, 2, join(samples, 'phyphox-export.zip'));
  const preview = '[data-lab-preview="2"]';
  await page.waitForSelector(preview, { visible: true });
  assert.ok(fetched.includes('talvin-unzip.js'));
  const summary = await page.$eval(`${preview} .lab-summary`, (p) => p.textContent);
  assert.ok(summary.startsWith('Формат: CSV в архиве ZIP · разделитель: запятая'), summary);
  const [, , sets] = await selectsOf(page, preview);
  assert.deepEqual(await optionsOf(sets), ['Accelerometer', 'Gyroscope']);
  assert.equal(await sets.evaluate((s) => s.disabled), false);
  await sets.select('1');
  await page.waitForFunction((w) => document.querySelector(`${w} th`)?.textContent === 'Time (s)' &&
    document.querySelectorAll(`${w} th`)[1].textContent === 'Gyroscope x (rad/s)', {}, preview);
  await sets.select('0');
  await page.waitForFunction((w) => document.querySelectorAll(`${w} th`)[1].textContent === 'Acceleration x (m/s^2)',
    {}, preview);
  const selects = await selectsOf(page, preview);
  assert.deepEqual(await headersOf(page, preview), ['Time (s)', 'Acceleration x (m/s^2)', 'Acceleration y (m/s^2)',
    'Acceleration z (m/s^2)', 'Absolute acceleration (m/s^2)']);
  await selects[4].select('3'); // Acceleration z
  await selects[5].select('1'); // ускорение x''
  const shift = await page.$(`${preview} input[type="text"]`);
  await shift.click({ clickCount: 3 });
  await shift.type('1');
  await (await buttonNamed(page, preview, 'Показать')).click();
  const lab = '[data-lab-data="2"]';
  await page.waitForSelector(lab, { visible: true });
  await fitAndWait(page, lab);
  const lines = await page.$eval(`${lab} .lab-lines`, (p) => p.textContent);
  assert.ok(lines.startsWith('Данные опыта: phyphox-export.zip; t — «Time (s)», x\'\' — «Acceleration z (m/s^2)»'), lines);
  const K = Number(/K = ([\d.]+) ±/.exec(lines)[1]);
  assert.ok(Math.abs(K - 12.1) < 0.005, lines);
  assert.deepEqual(errors, []);
  await page.close();
});

test('archives that cannot be used say why in the box, and open no preview', async () => {
  const zip = readFileSync(join(samples, 'phyphox-export.zip'));
  const dir = mkdtempSync(join(tmpdir(), 'talvin-zip-'));
  const damaged = Buffer.from(zip);
  for (let i = 200; i < 260; ++i) damaged[i] ^= 0x5a; // inside the accelerometer's packed data
  const files = [
    ['cut.zip', zip.subarray(0, 1000), 'Архив ZIP не читается: он повреждён или не закончен.'],
    ['damaged.zip', damaged,
      'Файл «Accelerometer.csv» в архиве не распаковывается: он повреждён или сжат неизвестным способом.'],
  ];
  const { page, errors } = await web.open('?plot=2');
  for (const [name, bytes, message] of files) {
    writeFileSync(join(dir, name), bytes);
    await chooseFile(page, 2, join(dir, name));
    await page.waitForFunction(() => document.getElementById('message').open);
    assert.equal((await messageBox(page)).text, message, name);
    assert.equal(await page.$('[data-lab-preview="2"]'), null);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('message').open);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

// A long record is fitted a step at a time: the window says so, its button
// waits, and the page draws frames between the steps instead of freezing.
test('a fit of 100 000 points leaves the page answering while it runs', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'talvin-long-'));
  const rows = ['t,x'];
  for (let i = 0; i < 100000; ++i) {
    const t = i * 0.002, noise = Math.sin(i * 12.9898) * 0.0004;
    rows.push(`${t.toFixed(3)},${(0.04 * Math.exp(-0.104 * t) * Math.cos(6.957 * t) + noise).toFixed(6)}`);
  }
  writeFileSync(join(dir, 'long.csv'), rows.join('\n') + '\n');
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 M=0.25 view'));
  await chooseFile(page, 2, join(dir, 'long.csv'));
  const preview = '[data-lab-preview="2"]';
  await page.waitForSelector(preview, { visible: true });
  await (await buttonNamed(page, preview, 'Показать')).click();
  const lab = '[data-lab-data="2"]';
  await page.waitForSelector(lab, { visible: true });
  const fit = await buttonNamed(page, lab, 'Подобрать параметры');
  await fit.click();
  const seen = await page.evaluate(async (w) => {
    const text = document.querySelector(`${w} .lab-lines`);
    const button = [...document.querySelectorAll(`${w} button`)].find((b) => b.textContent === 'Подобрать параметры');
    const first = { text: text.textContent, disabled: button.disabled };
    let frames = 0;
    while (button.disabled) {
      await new Promise((r) => requestAnimationFrame(r));
      ++frames;
    }
    return { first, frames, lines: text.textContent };
  }, lab);
  assert.deepEqual(seen.first, { text: 'Подбираю параметры…', disabled: true });
  assert.ok(seen.frames >= 2, `frames drawn during the fit: ${seen.frames}`);
  assert.ok(seen.lines.includes('подобрано по данным: K = '), seen.lines);
  assert.deepEqual(errors, []);
  await page.close();
});

// Every act by a finger on a phone: the windows of the measurement within
// the screen, the graph with the points in view after the fit's transfer.
test('on a phone: a Tracker table chosen, shown, fitted and typed into the fields, by taps', async () => {
  const { page, errors } = await openTouchPage(web.browser, web.url, Phone,
    '?plot=' + encodeURIComponent('2 M=0.25 n=13 view'));
  await chooseFile(page, 2, join(samples, 'tracker-position.txt'), { touch: true });
  const preview = '[data-lab-preview="2"]';
  await page.waitForSelector(preview, { visible: true });
  const within = (selector) => page.$eval(selector, (w, width) => {
    const r = w.getBoundingClientRect();
    return r.left >= 0 && r.right <= width;
  }, Phone.width);
  assert.equal(await within(preview), true, 'the preview within the screen\'s width');
  // Nothing of a window hidden inside it: the page scrolls to it instead.
  const clipped = (selector) => page.$eval(`${selector} > .client`, (c) => c.scrollHeight > c.clientHeight + 1);
  assert.equal(await clipped(preview), false, 'the preview shows all it holds');
  const selects = await selectsOf(page, preview);
  await selects[4].select('2'); // y
  await selects[6].select('1'); // cm
  const show = await buttonNamed(page, preview, 'Показать');
  await show.evaluate((b) => b.scrollIntoView({ block: 'center' })); // clear of the menu line and the list
  await show.tap();
  const lab = '[data-lab-data="2"]';
  await page.waitForSelector(lab, { visible: true });
  assert.equal(await within(lab), true, 'the data window within the screen\'s width');
  const fit = await buttonNamed(page, lab, 'Подобрать параметры');
  await fit.evaluate((b) => b.scrollIntoView({ block: 'center' }));
  await fit.tap();
  await page.waitForFunction((w) => document.querySelector(`${w} .lab-lines`).textContent.includes('подобрано'), {}, lab);
  assert.equal(await clipped(lab), false, 'the fit window shows its lines, residuals and buttons');
  const transfer = await buttonNamed(page, lab, 'Перенести в поля');
  await transfer.tap();
  const k = await page.$eval('[data-case="2"] [data-name="KEdit"]', (e) => e.value);
  assert.ok(Math.abs(Number(k) - 12.099) < 0.001, k);
  // The points over x(t), drawn in their own colour on the view's layer.
  const points = await page.$eval('[data-case="2"] canvas.overlay.data', (c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i + 3] > 0 && d[i] > 150 && d[i + 2] < 80) n++;
    return n;
  });
  assert.ok(points > 500, String(points));
  assert.deepEqual(errors, []);
  await page.close();
});
