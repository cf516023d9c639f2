// A class set in the page: a student opens the link the companion wrote for
// them, on a phone, answers in the task box and sees ✓ and ✗ (never a
// value); a tampered link gets a message and no task; the page draws the
// same variants for fixed ids as the native build.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test, before } from 'node:test';
import { loadOwnEngine, plotProgram, useSiteAndBrowser } from './support.mjs';
import { messageBox, openTouchPage, runsOf } from './student.mjs';

const web = useSiteAndBrowser();

const Task = `# затухающие колебания
title = Лабораторная 2: затухающие колебания
case = 2
fix M = 1
vary K = 1 .. 4 step 0.5
vary b = 0.1 .. 0.5 step 0.05
ask T1 tolerance 2%
ask delta tolerance 3%
hide theory
`;
const Phone = { width: 390, height: 844, scale: 3 };

// The rows of a CSV the companion wrote (these fields hold no commas).
const rowsOf = (file) => readFileSync(file, 'utf8').trim().split('\n').map((l) => l.split(','));

let links;
let key;
before(() => {
  const dir = mkdtempSync(join(tmpdir(), 'talvin-class-'));
  writeFileSync(join(dir, 'task.txt'), Task);
  writeFileSync(join(dir, 'roster.csv'), 'id;name\ns01;Иванов Иван\ns02;Петрова Анна\ns03;Сидоров Пётр\n');
  const run = spawnSync(plotProgram, ['variants', join(dir, 'task.txt'), '--roster', join(dir, 'roster.csv'),
    '--out', join(dir, 'set')], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  links = rowsOf(join(dir, 'set', 'links.csv'));
  key = rowsOf(join(dir, 'set', 'key.csv'));
});

// A student's link as the page's query: what follows "index.html".
const queryOf = (id) => links.find((r) => r[0] === id).at(-1).slice('index.html'.length);

describe('the generator', () => {
  test('the page draws the native variants for fixed ids', async () => {
    const { page, errors } = await web.open('');
    await loadOwnEngine(page);
    const drawn = await page.evaluate((task) =>
      ['s01', 's02', 's03', 'Иванов', '12345'].map((id) => globalThis.ownTalvin.classVariant(task, id)), Task);
    // As tst_variants pins them for the native build, and as links.csv gives
    // them for s01 to s03, whose draws meet no other student's.
    assert.deepEqual(drawn, ['M=1 K=1.5 b=0.1', 'M=1 K=2 b=0.25', 'M=1 K=3 b=0.3', 'M=1 K=2 b=0.15',
      'M=1 K=2.5 b=0.1']);
    for (const [i, id] of ['s01', 's02', 's03'].entries()) {
      const row = links.find((r) => r[0] === id);
      assert.equal(drawn[i], `M=${row[2]} K=${row[3]} b=${row[4]}`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the task box', () => {
  test('a student opens their link on a phone, answers and sees ✓ and ✗', async () => {
    const { page, errors } = await openTouchPage(web.browser, web.url, Phone, queryOf('s02'));
    await page.waitForSelector('[data-task] input', { visible: true });
    const shown = await page.$eval('[data-task]', (w) => w.innerText);
    assert.match(shown, /Задание/);
    assert.match(shown, /Лабораторная 2: затухающие колебания/);
    assert.match(shown, /Случай 2: M = 1, K = 2, b = 0\.25/);
    assert.match(shown, /Период T1 \(T1\), допуск 2%/);
    // The edits show the variant: the link typed it into the case window.
    assert.equal(await page.$eval('[data-case="2"] input[data-tag="6"]', (e) => e.value), '0.25');

    const row = key.find((r) => r[0] === 's02');
    const t1 = Number(row[2]);
    const delta = Number(row[4]);
    const [t1Field, deltaField] = await page.$$('[data-task] input');
    const [t1Check, deltaCheck] = await page.$$('[data-task] button:not(.close)');
    const marks = () => page.$$eval('[data-task] .task-mark', (m) => m.map((s) => s.textContent));

    await t1Field.tap();
    await t1Field.type((t1 * 1.01).toFixed(3).replace('.', ','));
    await t1Check.tap();
    await deltaField.tap();
    await deltaField.type((delta * 1.1).toFixed(4));
    await deltaCheck.tap();
    assert.deepEqual(await marks(), ['✓', '✗']);
    // Enter checks too; a text that is no number says so.
    await deltaField.click({ clickCount: 3 });
    await deltaField.type('шесть');
    await deltaField.press('Enter');
    assert.deepEqual(await marks(), ['✓', 'не число']);
    await deltaField.click({ clickCount: 3 });
    await deltaField.type(delta.toFixed(5));
    await deltaField.press('Enter');
    assert.deepEqual(await marks(), ['✓', '✓']);
    // Never the value: no digits of the key's answers in the box.
    const after = await page.$eval('[data-task]', (w) => w.innerText);
    assert.ok(!after.includes(t1.toFixed(3)) && !after.includes(delta.toFixed(3)), after);

    // "hide theory": the journal keeps the theory and the asked measured values to itself.
    const [run] = await runsOf(page, 2);
    const t1Row = run.rows.find((r) => r[0].startsWith('Период'));
    assert.deepEqual(t1Row.slice(1), ['скрыто заданием', 'скрыто заданием', 'скрыто заданием']);
    assert.ok(run.rows.filter((r) => r.length === 4).every((r) => r[2] === 'скрыто заданием'));
    await page.screenshot({ path: join(tmpdir(), 'talvin-taskbox-phone.png') });
    assert.deepEqual(errors, []);
    await page.close();
  });

  const Tampered = [
    ['a letter of the code changed', (q) => q.replace(/task=(.)/, (m, c) => 'task=' + (c === 'A' ? 'B' : 'A')),
      'Задание в ссылке повреждено: контрольная сумма не сходится. Откройте ссылку, выданную преподавателем, целиком.'],
    ['a fixed parameter changed', (q) => q.replace('M%3D1', 'M%3D2'),
      'Задание в ссылке повреждено: параметры в ссылке не те, что в задании. Откройте ссылку, выданную преподавателем, целиком.'],
    ['markup in the code', (q) => q.replace('task=', 'task=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E'),
      'Задание в ссылке повреждено: в нём недопустимые знаки. Откройте ссылку, выданную преподавателем, целиком.'],
  ];
  for (const [what, change, message] of Tampered) {
    test(`a link with ${what} gets a message and no task`, async () => {
      const { page, errors } = await web.open(change(queryOf('s01')));
      await page.waitForFunction(() => document.getElementById('message').open);
      const box = await messageBox(page);
      assert.equal(box.caption, 'Ошибка');
      assert.equal(box.text, message);
      assert.equal(await page.$('[data-task]'), null);
      assert.equal(await page.$('img[src="x"]'), null);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
