// axe-core on the page as a student meets it: a case window with its journal,
// a message box, the About window. No violation but the contrasts of colours
// that the forms themselves fix.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { choose, openCase } from './student.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const web = useSiteAndBrowser();

// The forms' own colours: case 5's red heading "Параметры демпфера:" and its
// red axis name "y(t)" on the window's grey.
const FormColours = new Set(['#ff0000 on #ececec']);

// axe's violations, each as "rule: target"; contrasts of the forms' colours left out.
async function violations(page) {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  const found = [];
  for (const v of result.violations) {
    for (const node of v.nodes) {
      const data = node.any.concat(node.all, node.none).find((c) => c.data && c.data.fgColor)?.data;
      const colours = data && `${data.fgColor} on ${data.bgColor}`;
      if (v.id === 'color-contrast' && FormColours.has(colours)) {
        if (process.env.TALVIN_AXE_LOG) console.log(`left out: ${v.id}: ${node.target.join(' ')} (${colours})`);
        continue;
      }
      found.push(`${v.id}: ${node.target.join(' ')}${colours ? ` (${colours})` : ''}`);
    }
  }
  return found;
}

describe('accessibility', () => {
  test('axe finds nothing with a case window, its journal, a message box and the About window', async () => {
    const { page, errors } = await web.open('?plot=' + encodeURIComponent('5 view'));
    // The busy label shown, as during a display.
    await page.$eval('[data-case="5"] [data-name="LabelWait"]', (label) => { label.hidden = false; });
    const box = await (await page.$('[data-case="5"] canvas.graph')).boundingBox();
    await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
    await page.click('.popup [data-item="Журнал построений…"]');
    await page.waitForSelector('[data-journal="5"]', { visible: true });
    assert.deepEqual(await violations(page), []);
    // Each edit is named by its label, after its column's heading.
    const names = await page.$$eval('[data-case="5"] input', (inputs) => Object.fromEntries(inputs.map((i) =>
      [i.dataset.name, (i.getAttribute('aria-labelledby') || '').split(' ')
        .map((id) => document.getElementById(id)?.textContent).join(' ')])));
    assert.equal(Object.keys(names).length, 12);
    assert.deepEqual(Object.entries(names).filter(([, name]) => !name.trim()), []);
    assert.equal(names.MEdit, 'Параметры груза: Масса груза:');
    assert.equal(names.Editm, 'Параметры демпфера: Масса груза:');
    assert.equal(names.omEdit, 'Параметры груза: Частота воздействия:');

    await page.click('[data-case="5"] [data-name="MEdit"]', { clickCount: 3 });
    await page.keyboard.type('abc');
    await page.keyboard.press('Tab');
    await page.waitForFunction(() => document.getElementById('message').open);
    assert.deepEqual(await violations(page), []);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('message').open);

    // The other case windows, each in front.
    for (let n = 1; n <= 4; ++n) {
      await openCase(page, n);
      assert.deepEqual(await violations(page), [], `case ${n}`);
      await page.click(`[data-case="${n}"] .close`);
    }
    await page.click('[data-case="5"] .close');
    await choose(page, '[data-main]', ['Помощь', 'О программе']);
    await page.waitForSelector('dialog.about-dialog[open]');
    assert.deepEqual(await violations(page), []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
