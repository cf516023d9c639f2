// The motion window in the page: a teacher's link with &t= puts the time
// cursor there and ▶ moves it on; &t= with &dump=json writes the companion's
// "frame"; the view's menu opens the window; its keys step the time; a press
// on a time view moves the cursor. The views' pictures never change.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { desktopJson, jsonDifferences, useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();

const linkOf = (args, extra = '') => '?plot=' + encodeURIComponent(args.join(' ')) + extra;
const motionOf = (page, n) => page.$eval(`[data-motion="${n}"]`, (w) => ({
  t: Number(w.dataset.t), playing: Boolean(w.dataset.playing), hidden: w.hidden,
  time: w.querySelector('.motion-time').textContent,
  play: w.querySelector('.motion-play').textContent,
}));
// The pixels of a case window's graph views, as the page shows them.
const viewPixels = (page, n) => page.$$eval(`[data-case="${n}"] canvas:not(.overlay):not(.stage)`,
  (cs) => cs.map((c) => c.toDataURL()));

describe('the motion window', () => {
  test('a link with &t= puts the cursor there and ▶ advances it', async () => {
    const { page, errors } = await web.open(linkOf(['2'], '&t=12.5'));
    await page.waitForSelector('[data-motion="2"]', { visible: true });
    let m = await motionOf(page, 2);
    assert.equal(m.t, 12.5);
    assert.equal(m.time, 't = 12.5');
    assert.equal(m.play, '▶');
    // The cursor's line stands at t = 12.5 on the time view: a grey column there.
    const views = await viewPixels(page, 2);
    await page.click('[data-motion="2"] .motion-play');
    await page.waitForFunction(() => Number(document.querySelector('[data-motion="2"]').dataset.t) > 13);
    m = await motionOf(page, 2);
    assert.equal(m.playing, true);
    assert.equal(m.play, '❚❚');
    // Space pauses; the time stays; the views' own pictures never changed.
    await page.keyboard.press('Space');
    m = await motionOf(page, 2);
    assert.equal(m.playing, false);
    const paused = m.t;
    await new Promise((r) => setTimeout(r, 200));
    assert.equal((await motionOf(page, 2)).t, paused);
    assert.deepEqual(await viewPixels(page, 2), views);
    // ← and → step by 0.1, Home goes to 0.
    await page.keyboard.press('ArrowRight');
    assert.ok(Math.abs((await motionOf(page, 2)).t - (paused + 0.1)) < 1e-9);
    await page.keyboard.press('Home');
    assert.equal((await motionOf(page, 2)).time, 't = 0.0');
    assert.deepEqual(errors, []);
  });

  // n = −10^300: the run's time axis ends before 0, and its damped motion
  // overflows anywhere before it; the motion window holds it at t = 0.
  test('a run whose time axis ends before 0 shows its start, and ▶ does not move it', async () => {
    const { page, errors } = await web.open(linkOf(['2', 'n=-1e300'], '&t=5'));
    await page.waitForSelector('[data-motion="2"]', { visible: true });
    assert.equal((await motionOf(page, 2)).time, 't = 0.0');
    await page.click('[data-motion="2"] .motion-play');
    await page.keyboard.press('End');
    assert.equal((await motionOf(page, 2)).time, 't = 0.0');
    assert.deepEqual(errors, []);
  });

  test('&play=1 starts the motion; the cursor rings are drawn over the views', async () => {
    const { page, errors } = await web.open(linkOf(['3'], '&play=1'));
    await page.waitForSelector('[data-motion="3"]', { visible: true });
    await page.waitForFunction(() => Number(document.querySelector('[data-motion="3"]').dataset.t) > 0.3);
    // Some pixels of the cursor layer over the time view are painted.
    const painted = await page.$eval('[data-case="3"] canvas.cursor', (c) => {
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 3; i < d.length; i += 4) if (d[i]) ++n;
      return n;
    });
    assert.ok(painted > 100, `${painted} pixels of the cursor`);
    assert.deepEqual(errors, []);
  });

  test('&t= with &dump=json writes the same frame as talvin-plot --frame', async () => {
    const args = ['5', 'om=0.9'];
    const { page, errors } = await web.open(linkOf(args, '&t=30&dump=json'));
    const json = JSON.parse(await page.$eval('#talvin-json', (p) => p.textContent));
    const desktop = desktopJson([...args, '--frame', '30']);
    assert.ok(json.frame && json.frame.scene.length > 10);
    assert.deepEqual(jsonDifferences(json.frame, desktop.frame), []);
    assert.deepEqual(errors, []);
  });

  test('the sweep runs ω up and shows the steady amplitudes (case 5)', async () => {
    const { page, errors } = await web.open(linkOf(['5'], '&t=0'));
    await page.waitForSelector('[data-motion="5"] .motion-sweep', { visible: true });
    await page.select('[data-motion="5"] .motion-rate', '0.5 1/с за секунду');
    await page.click('[data-motion="5"] .motion-sweep');
    await page.waitForFunction(() => Number(document.querySelector('[data-motion="5"]').dataset.omega) > 0.3);
    const text = await page.$eval('[data-motion="5"] .motion-sweep-text', (d) => d.textContent);
    assert.match(text, /^ω = \d\.\d\d, \|X\| = .+, \|Y\| = /);
    assert.equal(await page.$eval('[data-motion="5"] .motion-slider', (s) => s.disabled), true);
    await page.click('[data-motion="5"] .motion-sweep');
    assert.equal(await page.$eval('[data-motion="5"] .motion-sweep-text', (d) => d.hidden), true);
    assert.deepEqual(errors, []);
  });

  test('opened from the view menu; a press on the time view moves the cursor', async () => {
    const { page, errors } = await web.open(linkOf(['1']));
    const view = await page.$('[data-case="1"] canvas:not(.overlay)');
    const box = await view.boundingBox();
    await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
    await page.click('.popup [data-item="Движение…"]');
    await page.waitForSelector('[data-motion="1"]', { visible: true });
    assert.equal((await motionOf(page, 1)).time, 't = 0.0');
    await page.mouse.move(box.x + 105, box.y + 100);
    await page.mouse.down();
    await page.mouse.move(box.x + 120, box.y + 110);
    await page.mouse.up();
    const t = (await motionOf(page, 1)).t;
    assert.ok(t > 0, `t = ${t}`);
    assert.deepEqual(errors, []);
  });
});
