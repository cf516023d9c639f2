// "Исследовать…" on the page: a slider dragged with the mouse (and a finger on
// a phone) types its short text into the edit and paints the preview over the
// views, never into their pictures.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { useSiteAndBrowser } from './support.mjs';
import { Captions, openTouchPage } from './student.mjs';

const Phone = { width: 390, height: 844 };

const web = useSiteAndBrowser();

// The pictures of the case's views (their own canvases, not the overlays).
const pictures = (page, number) => page.$$eval(`[data-case="${number}"] canvas.graph`, (cs) =>
  cs.map((c) => Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).join()));
// Pixels drawn on the preview layers.
const previewInk = (page, number) => page.$$eval(`[data-case="${number}"] canvas.preview`, (cs) =>
  cs.map((c) => c.getContext('2d').getImageData(0, 0, c.width, c.height).data.filter((v, i) => i % 4 === 3 && v > 0).length));

async function openExplore(page, number) {
  const box = await (await page.$(`[data-case="${number}"] canvas.graph`)).boundingBox();
  await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
  await page.click('.popup [data-item="Исследовать…"]');
  await page.waitForSelector(`[data-explore="${number}"]:not([hidden]) input[type="range"]`);
}

// The thumb of a range input, in page coordinates, at its current value.
async function thumb(page, selector) {
  return page.$eval(selector, (input) => {
    const r = input.getBoundingClientRect();
    const f = (Number(input.value) - Number(input.min)) / (Number(input.max) - Number(input.min));
    return { x: r.left + 8 + f * (r.width - 16), y: r.top + r.height / 2 };
  });
}

test('dragging b in case 4 previews over the views and types its text', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('4 view'));
  await openExplore(page, 4);
  const slider = '[data-explore="4"] input[data-tag="6"]';
  const edit = await page.$('[data-case="4"] input[data-tag="6"]');
  const before = await pictures(page, 4);
  const from = await thumb(page, slider);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 8; ++i) await page.mouse.move(from.x - 5 * i, from.y);
  const text = await edit.evaluate((e) => e.value);
  assert.notEqual(text, '0.5');
  assert.ok(Number(text) < 0.5 && text.length <= 6, text);
  assert.equal(await page.$eval(slider, (s) => s.getAttribute('aria-valuetext')), `b = ${text}`);
  const ink = await previewInk(page, 4);
  assert.ok(ink.every((n) => n > 100), String(ink));
  assert.deepEqual(await pictures(page, 4), before);
  if (process.env.SHOTS) await page.screenshot({ path: `${process.env.SHOTS}/page-case4-b.png` });

  // axe finds nothing wrong in the panel.
  await page.addScriptTag({ content: readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8') });
  const axe = await page.evaluate(() => window.axe.run('[data-explore="4"]', { resultTypes: ['violations'] }));
  assert.deepEqual(axe.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);

  // On past the critical friction: the refusal's text and no curve.
  for (let i = 1; i <= 30; ++i) await page.mouse.move(from.x + 6 * i, from.y);
  await page.mouse.up();
  assert.equal(await page.$eval('[data-explore="4"] .explore-refusal', (d) => d.textContent), 'D>=0');
  assert.deepEqual(await previewInk(page, 4), [0, 0]);
  assert.deepEqual(await pictures(page, 4), before);

  // A typed text moves the slider and stays as typed; Enter displays it.
  await edit.click({ clickCount: 3 });
  await page.keyboard.type('0,2');
  assert.equal(await edit.evaluate((e) => e.value), '0,2');
  assert.ok((await previewInk(page, 4)).every((n) => n > 100));
  await page.focus(slider);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('[data-case="4"] canvas.preview').length === 2);
  assert.notDeepEqual(await pictures(page, 4), before);
  assert.deepEqual(await previewInk(page, 4), [0, 0]);
  if (process.env.SHOTS) await page.screenshot({ path: `${process.env.SHOTS}/page-phone-case5-om.png`, fullPage: true });
  assert.deepEqual(errors, []);
  await page.close();
});

test('a finger drags om in case 5 on a phone', async () => {
  // A phone's viewport reloads the page: opened on it, as a student's phone does.
  const { page, errors } = await openTouchPage(web.browser, web.url, Phone, '?plot=' + encodeURIComponent('5 view'));
  await openExplore(page, 5);
  const slider = '[data-explore="5"] input[data-tag="8"]';
  await page.$eval(slider, (s) => s.scrollIntoView({ block: 'center' }));
  // The case window's views stay in sight above the sliders.
  assert.ok(await page.$eval('[data-case="5"] canvas.graph', (c) => c.getBoundingClientRect().height > 0));
  const height = await page.$eval(slider, (s) => s.getBoundingClientRect().height);
  assert.ok(height >= 32, String(height));
  const from = await thumb(page, slider);
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 6; ++i) await page.touchscreen.touchMove(from.x + 4 * i, from.y);
  await page.touchscreen.touchEnd();
  const text = await page.$eval('[data-case="5"] input[data-tag="8"]', (e) => e.value);
  assert.ok(Number(text) > 1, text);
  assert.ok((await previewInk(page, 5))[0] > 100);
  if (process.env.SHOTS) await page.screenshot({ path: `${process.env.SHOTS}/page-phone-case5-om.png`, fullPage: true });
  assert.deepEqual(errors, []);
  await page.close();
});

// The setup in the motion window moves as the preview would: while b moves,
// the stage shows at its time what the display of that b then shows; a
// refused value brings the shown run back.
test('the motion window follows a dragged slider', async () => {
  const { page, errors } = await web.open(
    '?plot=' + encodeURIComponent('4 view') + '&t=3.5');
  await page.waitForSelector('[data-motion="4"]', { visible: true });
  // The stage follows once a frame: read after the next two.
  const stage = async () => {
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    return page.$eval('[data-motion="4"] canvas.stage', (c) => c.toDataURL());
  };
  const shown = await stage();
  await openExplore(page, 4);
  const slider = '[data-explore="4"] input[data-tag="6"]';
  const from = await thumb(page, slider);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 8; ++i) await page.mouse.move(from.x + 2 * i, from.y);
  await page.mouse.up();
  const previewed = await stage();
  assert.ok(previewed !== shown, 'the stage shows the preview');
  assert.equal(await page.$eval('[data-explore="4"] .explore-refusal', (d) => d.textContent), '');
  assert.equal(await page.$eval('[data-motion="4"] .motion-time', (d) => d.textContent), 't = 3.5');

  // Enter displays those values: the run it draws is the picture previewed.
  await page.focus(slider);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('[data-motion="4"] .motion-runs').options.length === 2);
  assert.equal(await page.$eval('[data-motion="4"] .motion-runs', (s) => s.selectedIndex), 1);
  assert.ok(await stage() === previewed, 'the displayed run is the one previewed');

  // Past the critical friction: refused, and the chosen run is shown again.
  const at = await thumb(page, slider);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  for (let i = 1; i <= 3; ++i) await page.mouse.move(at.x - 6 * i, at.y);
  assert.ok(await stage() !== previewed, 'a smaller b previewed');
  for (let i = 1; i <= 40; ++i) await page.mouse.move(at.x + 6 * i, at.y);
  await page.mouse.up();
  assert.equal(await page.$eval('[data-explore="4"] .explore-refusal', (d) => d.textContent), 'D>=0');
  assert.ok(await stage() === previewed, 'the chosen run is back');
  assert.deepEqual(errors, []);
  await page.close();
});

test('sliders are captioned as their edits, and a finger never makes one jump', async () => {
  // A phone's viewport reloads the page: opened on it, as a student's phone does.
  const { page, errors } = await openTouchPage(web.browser, web.url, Phone, '?plot=' + encodeURIComponent('5 view'));
  await openExplore(page, 5);
  // What a screen reader says of a slider: its labelling elements' texts.
  const nameOf = (tag) => page.$eval(`[data-explore="5"] input[data-tag="${tag}"]`, (s) =>
    (s.getAttribute('aria-labelledby') || '').split(' ').map((id) => document.getElementById(id)?.textContent).join(' '));
  assert.equal(await nameOf(8), 'Параметры груза: Частота воздействия:');
  assert.equal(await nameOf(9), 'Параметры демпфера: Масса груза:');
  assert.equal(await page.$eval('[data-explore="5"] input[data-tag="9"]', (s) => s.labels[0].textContent), 'Масса груза:');
  // In the form's order: the load's column, then the damper's.
  assert.deepEqual(await page.$$eval('[data-explore="5"] .explore-heading, [data-explore="5"] label',
    (els) => els.map((e) => e.textContent)), ['Параметры груза:', 'Масса груза:', 'Жесткость пружины:',
    'Трение в системе:', 'Внешняя сила:', 'Частота воздействия:', 'Положение груза:', 'Скорость груза:',
    'Число периодов:', 'Параметры демпфера:', 'Масса груза:', 'Жесткость пружины:', 'Положение груза:',
    'Скорость груза:']);
  // axe finds nothing wrong with the headings and captions.
  await page.addScriptTag({ content: readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8') });
  const axe = await page.evaluate(() => window.axe.run('[data-explore="5"]', { resultTypes: ['violations'] }));
  assert.deepEqual(axe.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);

  // A finger lands on the track far right of om's thumb: nothing moves; as it
  // travels 10 px left, om moves by as much, not to where the finger landed.
  const slider = '[data-explore="5"] input[data-tag="8"]';
  const om = () => page.$eval('[data-case="5"] input[data-tag="8"]', (e) => Number(e.value));
  await page.$eval(slider, (s) => s.scrollIntoView({ block: 'center' }));
  const track = await page.$eval(slider, (s) => { const r = s.getBoundingClientRect(); return { x: r.left + 0.9 * r.width, y: r.top + r.height / 2 }; });
  await page.touchscreen.touchStart(track.x, track.y);
  await page.touchscreen.touchEnd();
  assert.equal(await om(), 1);
  await page.touchscreen.touchStart(track.x, track.y);
  for (let i = 1; i <= 5; ++i) await page.touchscreen.touchMove(track.x - 2 * i, track.y);
  await page.touchscreen.touchEnd();
  const moved = await om();
  assert.ok(moved < 1 && moved > 0.5, String(moved));
  assert.ok((await previewInk(page, 5))[0] > 100);
  assert.deepEqual(errors, []);
  await page.close();
});

// The preview layers are painted only when their curves change; a closed
// panel forgets what they showed, so the same values on reopening are
// painted again.
test('the same values after closing and reopening the panel are previewed again', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('4 view'));
  await openExplore(page, 4);
  // b a step off its value, by the keyboard.
  const nudge = async () => {
    await page.focus('[data-explore="4"] input[data-tag="6"]');
    await page.keyboard.press('ArrowRight');
  };
  await nudge();
  const first = await previewInk(page, 4);
  assert.ok(first.every((n) => n > 100), String(first));

  await page.click('[data-explore="4"] button.close');
  assert.deepEqual(await previewInk(page, 4), [0, 0]);
  await openExplore(page, 4);
  // The slider reopens at the nudged value: moved again onto that same position.
  await page.$eval('[data-explore="4"] input[data-tag="6"]', (s) => s.dispatchEvent(new Event('input')));
  assert.deepEqual(await previewInk(page, 4), first);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a view whose curves stay is left as it is while another follows the slider', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('3 view'));
  await openExplore(page, 3);
  const slider = await page.$('[data-explore="3"] input[data-tag="8"]');
  await slider.focus();
  await page.keyboard.press('ArrowRight');
  const [motion, response] = await previewInk(page, 3);
  assert.ok(motion > 100 && response > 100, `${motion} ${response}`);
  const pixels = () => page.$$eval('[data-case="3"] canvas.preview', (cs) =>
    cs.map((c) => Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).join()));
  const before = await pixels();
  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
  const after = await pixels();
  assert.notEqual(after[0], before[0]);
  assert.equal(after[1], before[1]);
  assert.deepEqual(errors, []);
  await page.close();
});

// On a phone the windows stand one under another: with the sliders open, the
// case window and its motion window stay in the stack, and the setup moves
// as a finger drags om.
test('on a phone the motion window stays in sight with the sliders', async () => {
  const { page, errors } = await openTouchPage(web.browser, web.url, Phone, '?plot=' + encodeURIComponent('5 view'));
  const press = async (selector) => {
    const r = await (await page.$(selector)).boundingBox();
    await page.touchscreen.touchStart(r.x + 60, r.y + 60);
    await new Promise((done) => setTimeout(done, 800));
    await page.touchscreen.touchEnd();
  };
  await press('[data-case="5"] canvas.graph');
  await page.tap('.popup [data-item="Движение…"]');
  await page.waitForSelector('[data-motion="5"]', { visible: true });
  // Back to the case window by the main menu, and its sliders by a long press.
  await page.tap('[data-main] [data-menu="Случай"]');
  await page.tap(`[data-main] [data-item="${Captions[4]}..."]`);
  await page.waitForSelector('[data-case="5"] canvas.graph', { visible: true });
  await press('[data-case="5"] canvas.graph');
  await page.tap('.popup [data-item="Исследовать…"]');
  await page.waitForSelector('[data-explore="5"] input[data-tag="8"]', { visible: true });
  const shown = (selector) => page.$eval(selector, (el) => el.getClientRects().length > 0);
  assert.equal(await shown('[data-case="5"]'), true);
  assert.equal(await shown('[data-motion="5"] canvas.stage'), true);
  const stage = async () => {
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    return page.$eval('[data-motion="5"] canvas.stage', (c) => c.toDataURL());
  };
  // Half-way through the run the setup stands where the motion has taken it,
  // which a new frequency changes: on a phone's short stage the picture at
  // t = 0 is the same for every frequency.
  await page.$eval('[data-motion="5"] .motion-slider', (s) => {
    s.value = String(Math.round(Number(s.max) / 2));
    s.dispatchEvent(new Event('input', { bubbles: true }));
  });
  const before = await stage();
  // The setup is drawn: the stage is not its bare background.
  const drawn = await page.$eval('[data-motion="5"] canvas.stage', (c) => c.width > 0 && Array.from(
    c.getContext('2d').getImageData(0, 0, c.width, c.height).data).some((v, i) => i % 4 === 2 && v < 200));
  assert.equal(drawn, true);
  const slider = '[data-explore="5"] input[data-tag="8"]';
  await page.$eval(slider, (s) => s.scrollIntoView({ block: 'center' }));
  const at = await page.$eval(slider, (s) => { const r = s.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
  await page.touchscreen.touchStart(at.x, at.y);
  for (let i = 1; i <= 6; ++i) await page.touchscreen.touchMove(at.x + 4 * i, at.y);
  await page.touchscreen.touchEnd();
  assert.ok(await stage() !== before, 'the setup follows the finger');
  // The sliders closed: the motion window stays beside its case window.
  await page.tap('[data-explore="5"] .close');
  assert.equal(await shown('[data-explore="5"]'), false);
  assert.equal(await shown('[data-case="5"] canvas.graph'), true);
  assert.equal(await shown('[data-motion="5"] canvas.stage'), true);
  assert.deepEqual(errors, []);
  await page.close();
});

// ◆ goes to the notable value nearest the slider however far it is, and
// says which, to three significant digits, as its tip does.
test('◆ far from every notable value goes to the nearest and says which', async () => {
  const { page, errors } = await web.open('?plot=' + encodeURIComponent('4 view'));
  await openExplore(page, 4);
  const slider = '[data-explore="4"] input[data-tag="8"]';
  await page.focus(slider);
  await page.keyboard.press('Home');
  const start = await page.$eval(slider, (s) => Number(s.value));
  const edit = '[data-case="4"] input[data-tag="8"]';
  const before = await page.$eval(edit, (e) => e.value);
  await page.click(`${slider} ~ button`);
  const after = await page.$eval(edit, (e) => e.value);
  assert.notEqual(after, before);
  assert.ok(await page.$eval(slider, (s) => Number(s.value)) > start + 15);
  const note = await page.$eval('[data-explore="4"] .explore-note', (n) => n.textContent);
  const said = /^Особое значение: (.+) ([=≈]) (\S+)$/.exec(note);
  assert.ok(said, note);
  const digits = (t) => t.replace(/^-?0*\.?0*/, '').replace(/e.*$/, '').replace('.', '').length;
  assert.ok(digits(said[3]) <= 3, said[3]);
  assert.ok(Math.abs(Number(said[3]) - Number(after)) <= 0.005 * Math.abs(Number(after)), `${said[3]} ~ ${after}`);
  const tip = await page.$eval(`${slider} ~ button`, (b) => b.title);
  for (const line of tip.split('\n')) {
    const value = /[=≈] (\S+)$/.exec(line)?.[1];
    assert.ok(value && digits(value) <= 3, line);
  }
  assert.deepEqual(errors, []);
  await page.close();
});
