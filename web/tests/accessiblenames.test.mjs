// What a screen reader says of the page: ▶ and the time slider by their acts
// and values, each view by its caption with its curves and world window in
// words, the journal as a table with its headers, the report in Russian with
// its landmarks.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openReport } from './student.mjs';
import { useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();

// The accessibility tree's node of an element, as Chromium gives it.
async function axNode(page, selector) {
  const handle = await page.$(selector);
  return page.accessibility.snapshot({ root: handle, interestingOnly: false });
}

test('▶ is named by its act with its pressed state, the time slider by "t = …"', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('4 view') + '&t=5');
  const play = '[data-motion="4"] .motion-play';
  await page.waitForSelector(play, { visible: true });
  let node = await axNode(page, play);
  assert.equal(node.name, 'Пуск');
  assert.equal(node.pressed, false);
  assert.equal(await page.$eval('[data-motion="4"] .motion-slider', (s) => s.getAttribute('aria-valuetext')), 't = 5.0');
  await page.click(play);
  node = await axNode(page, play);
  assert.equal(node.name, 'Пауза');
  assert.equal(node.pressed, true);
  await page.click(play);
  assert.equal((await axNode(page, play)).name, 'Пуск');
  assert.deepEqual(errors, []);
  await page.close();
});

test('each view is an image named by its caption, its curves and window told', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('4 view b=0.3 view'));
  const views = await page.$$eval('[data-case="4"] canvas.graph', (cs) => cs.map((c) => ({
    role: c.getAttribute('role'), name: c.getAttribute('aria-label'),
    about: document.getElementById(c.getAttribute('aria-describedby'))?.textContent,
  })));
  assert.deepEqual(views.map((v) => [v.role, v.name]), [['img', 'График x(t)'], ['img', 'График |B(ω)|']]);
  // x(t) of case 4 keeps the last run: its motion and its two parts.
  assert.match(views[0].about, /^Кривые: фуксия, синий, зелёный\. Окно: t от 0\.0 до \d+\.\d, x от -?\d+\.\d до -?\d+\.\d\.$/);
  assert.match(views[1].about, /^Кривые: тёмно-синий, оливковый\. Окно: ω от 0\.0 до \d+\.\d, \|B\| от/);
  const node = await axNode(page, '[data-case="4"] canvas.graph');
  assert.equal(node.name, 'График x(t)');
  assert.equal(node.description, views[0].about);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the journal is a table with column, run and row headers', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('2 view b=0.2 view'));
  const box = await (await page.$('[data-case="2"] canvas.graph')).boundingBox();
  await page.mouse.click(box.x + 60, box.y + 60, { button: 'right' });
  await page.click('.popup [data-item="Журнал построений…"]');
  await page.waitForSelector('[data-journal="2"] table', { visible: true });
  const table = await page.$eval('[data-journal="2"] table', (t) => ({
    caption: t.caption?.textContent,
    columns: Array.from(t.querySelectorAll('thead th[scope="col"]'), (th) => th.textContent).length,
    runs: Array.from(t.tBodies, (b) => b.rows[0].cells[0].scope),
    rowHeads: t.querySelectorAll('tbody th[scope="row"]').length,
    bareRows: Array.from(t.querySelectorAll('tbody tr')).filter((tr) => tr.cells.length === 4 && tr.cells[0].tagName !== 'TH').length,
  }));
  assert.equal(table.caption, 'Таблица построений');
  assert.equal(table.columns, 4);
  assert.deepEqual(table.runs, ['rowgroup', 'rowgroup']);
  assert.ok(table.rowHeads >= 2, String(table.rowHeads));
  assert.equal(table.bareRows, 0);
  const node = await axNode(page, '[data-journal="2"] table');
  assert.equal(node.role, 'table');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the printable report is in Russian, with a header and a main landmark', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('1 view'));
  const report = await openReport(web.browser, page, 1);
  const shape = await report.evaluate(() => ({
    lang: document.documentElement.lang,
    title: document.querySelector('header h1')?.textContent,
    main: Boolean(document.querySelector('main figure') && document.querySelector('main h2')),
  }));
  assert.equal(shape.lang, 'ru');
  assert.ok(shape.title);
  assert.equal(shape.main, true);
  assert.deepEqual(errors, []);
  await report.close();
  await page.close();
});
