// The page's journal gives the same note as the desktop where a measurement
// cannot equal its theory, in a row of its own under the quantity.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();

test('the journal says why a measurement differs from the theory', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('4 b=0.05 om=1 n=12 view'));
  const box = await (await page.$('[data-case="4"] canvas.graph')).boundingBox();
  await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
  await page.click('.popup [data-item="Журнал построений…"]');
  await page.waitForSelector('[data-journal="4"] tr');
  const rows = await page.$$eval('[data-journal="4"] tr', (trs) =>
    trs.map((tr) => ({ text: tr.textContent, cells: tr.cells.length, span: tr.cells[0].colSpan })));
  const b = rows.findIndex((r) => r.text.startsWith('Установившаяся амплитуда B'));
  assert.ok(b > 0);
  assert.ok(rows[b].text.endsWith('-16.42 %'));
  assert.deepEqual(rows[b + 1], { text: 'переходный процесс не затух: свободная часть 24 % от B', cells: 1, span: 4 });
  assert.ok(rows[b + 2].text.startsWith('Резонансная частота'));
  assert.deepEqual(errors, []);
  await page.close();
});
