// No typed value holds the page: case 5 refuses a damper that would only grow,
// and a run is held to the page's budget of steps, each with its box; the
// busy label goes and the window answers again once the box is closed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { choose, messageBox, runsOf } from './student.mjs';

const web = useSiteAndBrowser();

// What the journal says of the load's amplitude X: measured, or why not.
const amplitudeX = (run) => run.rows.find((cells) => cells[0] === 'Амплитуда груза X')?.[1];

for (const [edit, text, box, stopped] of [
  ['Editk', '-1', 'недопустимое значение k', false],
  ['Editm', '0', 'недопустимое значение m', false],
  ['nEdit', '4800', 'слишком много шагов интегрирования для браузера: больше 25\u00a0000', true],
]) {
  test(`case 5, ${edit} = ${text} and "Перемасштабировать": «${box}»`, async () => {
    const { page, errors } = await web.open('?plot=5');
    const input = `[data-case="5"] [data-name="${edit}"]`;
    await page.click(input, { clickCount: 3 });
    await page.keyboard.type(text);
    await choose(page, '[data-case="5"]', ['Графики', 'Перемасштабировать']);
    await page.waitForFunction(() => document.getElementById('message').open);
    assert.deepEqual(await messageBox(page), { open: true, caption: 'Ошибка', text: box });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('message').open);
    assert.equal(await page.$eval('[data-case="5"] [data-name="LabelWait"]', (l) => l.hidden), true);
    const runs = await runsOf(page, 5);
    assert.equal(runs.length, 1);
    if (stopped) {
      // The run drawn up to the budget, and said to be stopped.
      assert.equal(runs[0].parameters.n, 4800);
      assert.equal(amplitudeX(runs[0]), 'расчёт остановлен раньше конца оси времени');
    } else {
      // Refused: the run before stays, the value stays in its edit.
      assert.equal(runs[0].parameters.n, 12);
      assert.equal(await page.$eval(input, (e) => e.value), text);
    }
    // The window answers again.
    await page.click('[data-case="5"] [data-name="nEdit"]', { clickCount: 3 });
    await page.keyboard.type('12');
    await page.click(input, { clickCount: 3 });
    await page.keyboard.type(edit === 'nEdit' ? '12' : '0.4');
    await choose(page, '[data-case="5"]', ['Графики', 'Перемасштабировать']);
    assert.equal((await messageBox(page)).open, false);
    assert.notEqual(amplitudeX((await runsOf(page, 5))[0]), 'расчёт остановлен раньше конца оси времени');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('case 1 with 2000 periods: the page\'s shorter time axis says so, and nothing is drawn', async () => {
  const { page, errors } = await web.open('?plot=1');
  await page.click('[data-case="1"] [data-name="nEdit"]', { clickCount: 3 });
  await page.keyboard.type('2000');
  await choose(page, '[data-case="1"]', ['Графики', 'Перемасштабировать']);
  await page.waitForFunction(() => document.getElementById('message').open);
  assert.deepEqual(await messageBox(page),
    { open: true, caption: 'Ошибка', text: 'слишком длинная ось времени для браузера: больше 100\u00a0000 точек' });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('message').open);
  assert.deepEqual(await runsOf(page, 1), []);
  assert.deepEqual(errors, []);
  await page.close();
});

// Case 4 without friction, the force at ω0: the forced part grows without a
// bound, drawn and measured; no box (it said «Деление на ноль…»).
test('case 4, b = 0 at ω = ω0: drawn, and its growth measured', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('4 b=0 om=1'));
  const runs = await runsOf(page, 4);
  assert.equal((await messageBox(page)).open, false);
  assert.equal(runs.length, 1);
  const growth = runs[0].rows.find((cells) => cells[0] === 'Скорость роста огибающей F/(2ω0)');
  assert.ok(growth, JSON.stringify(runs[0].rows));
  assert.ok(Math.abs(Number(growth[1]) - 1) < 0.01, growth.join(' | '));
  assert.deepEqual(errors, []);
  await page.close();
});
