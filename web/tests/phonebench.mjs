// A slow phone (390×844, touch, scale 2, the CPU slowed 4×) through the acts
// Lighthouse's timespan times: case 4 opened from the main menu, displayed,
// its motion window opened from a view's long press, played. For each act
// the blocking time (each task's time over 50 ms, summed, from Chromium's
// trace) and its longest task; then a motion frame's own cost, median and
// p95 of 400 steps, in cases 3 to 5. Several runs, as single ones vary.
//   node web/tests/phonebench.mjs      (RUNS=5 for more runs)
import { readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, motionStepTimes, openMotionPage, openPage, serveSite } from './support.mjs';

const Phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const Runs = Number(process.env.RUNS || 3);
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// The renderer's main thread's top-level tasks in a trace, none inside another.
function tasksOf(events) {
  const mains = events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const calls = (m) => events.filter((e) => e.pid === m.pid && e.tid === m.tid && e.name === 'FunctionCall').length;
  const main = mains.sort((a, b) => calls(b) - calls(a))[0];
  const tasks = [];
  let end = 0;
  for (const e of events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' &&
    (e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask')).sort((a, b) => a.ts - b.ts)) {
    if (e.ts < end) continue;
    tasks.push(e);
    end = e.ts + e.dur;
  }
  return tasks;
}

// A browser of its own for each run: a trace leaves the next page slower.
async function actsOnce(url) {
  const browser = await launchBrowser();
  const { page } = await openPage(browser, url, '', Phone);
  await pause(2000);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const tap = async (selector) => {
    await page.waitForSelector(selector, { visible: true });
    await page.tap(selector);
  };
  const mark = (act) => page.evaluate((act) => console.timeStamp(act), act);
  const trace = join(tmpdir(), `talvin-phonebench-${process.pid}.json`);
  await page.tracing.start({ path: trace, categories: ['devtools.timeline', 'toplevel'] });
  await mark('open case 4');
  await tap('[data-main] [data-menu="Случай"]');
  await tap('[data-main] [data-item="Периодически возмущаемый затухающий осциллятор..."]');
  await pause(1500);
  await mark('display');
  await tap('[data-case="4"] [data-menu="Графики"]');
  await tap('[data-case="4"] [data-item="Отобразить"]');
  await pause(1500);
  await mark('long press');
  const view = await (await page.$('[data-case="4"] canvas.graph')).boundingBox();
  await page.touchscreen.touchStart(view.x + 60, view.y + 60);
  await pause(800);
  await page.touchscreen.touchEnd();
  await pause(500);
  await mark('open motion');
  await tap('.popup [data-item="Движение…"]');
  await pause(1500);
  await mark('play 3 s');
  await tap('[data-motion="4"] .motion-play');
  await pause(3000);
  await page.tracing.stop();
  await browser.close();
  const events = JSON.parse(readFileSync(trace, 'utf8')).traceEvents;
  rmSync(trace, { force: true });
  const marks = events.filter((e) => e.name === 'TimeStamp').map((e) => [e.args.data.message, e.ts]);
  const acts = new Map(marks.map(([act]) => [act, { blocking: 0, longest: 0 }]));
  for (const t of tasksOf(events)) {
    const at = marks.filter(([, ts]) => ts <= t.ts).at(-1);
    if (!at) continue;
    const act = acts.get(at[0]);
    act.blocking += Math.max(0, t.dur / 1000 - 50);
    act.longest = Math.max(act.longest, t.dur / 1000);
  }
  return acts;
}

// SITE=dir measures another build of the site, to compare.
const server = await serveSite(process.env.SITE);
try {
  console.log('a slow phone: blocking time / longest task per act (ms)');
  const rows = new Map();
  for (let run = 0; run < Runs; ++run) {
    for (const [act, { blocking, longest }] of await actsOnce(server.url)) {
      if (!rows.has(act)) rows.set(act, []);
      rows.get(act).push(`${Math.round(blocking)} / ${Math.round(longest)}`);
    }
  }
  for (const [act, cells] of rows) console.log(`  ${act.padEnd(14)}${cells.map((c) => c.padStart(12)).join('')}`);
  console.log('a motion frame on a slow phone (ms)   median    p95');
  const browser = await launchBrowser();
  for (const n of [3, 4, 5]) {
    const page = await openMotionPage(browser, server.url, n, Phone);
    await pause(500);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const times = await page.evaluate(motionStepTimes, n, 400, true);
    const [median, p95] = [times[200], times[380]];
    console.log(`  case ${n}${' '.repeat(30)}${median.toFixed(1).padStart(7)}${p95.toFixed(1).padStart(7)}`);
    await page.close();
  }
  await browser.close();
} finally {
  server.close();
}
