// The browser edition's figures: the size of the site, the time from loading
// the page to its first display, and each case's display latency in the page
// against the native engine (bench_talvin), as a ratio. Run by ../../bench.sh.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, loadOwnEngine, motionStepTimes, openMotionPage, openPage, serveSite, site } from './support.mjs';

const files = (dir) => readdirSync(dir).flatMap((f) => {
  const p = join(dir, f);
  return statSync(p).isDirectory() ? files(p) : [p];
});
let raw = 0, packed = 0;
const core = {};
for (const f of files(site)) {
  const data = readFileSync(f);
  raw += data.length;
  packed += gzipSync(data, { level: 9 }).length;
  const name = f.slice(site.length + 1);
  if (['talvin.wasm', 'talvin.js', 'talvin-page.js', 'index.html', 'talvin.css'].includes(name))
    core[name] = [data.length, gzipSync(data, { level: 9 }).length];
}
console.log('site file                 bytes   gzip -9');
for (const [name, [r, g]] of Object.entries(core)) console.log(`  ${name.padEnd(20)} ${String(r).padStart(8)} ${String(g).padStart(9)}`);
console.log(`  ${'whole site'.padEnd(20)} ${String(raw).padStart(8)} ${String(packed).padStart(9)}`);

const server = await serveSite();
const browser = await launchBrowser();

// Dragging a slider of "Исследовать…" with the CPU slowed 4× (DevTools
// throttling): from the slider's input event to the preview computed and
// drawn on every view's overlay, for each case with its defaults after one
// display; the median and the 95th percentile of 100 moves. The first 100
// moves of a page include the browser compiling the engine's hot code to its
// optimizing tier (a fresh page's first drag); the next 100 are a drag once
// that is done. With the motion window open (a link's &t=), its setup
// follows once a frame after the views: the cost of that frame's work (the
// run's picture and the window's controls) is its own column.
async function exploreLatency(motion) {
  console.log(`explore${motion ? ' with the motion window' : ''}, slider input to preview drawn (CPU 4× slower)`
    + '   median   p95 (ms)   next 100: median   p95' + (motion ? '   motion window\'s frame: median   p95' : ''));
  for (const [n, tag, name] of [[1, 2, 'K'], [2, 6, 'b'], [3, 8, 'om'], [4, 6, 'b'], [5, 8, 'om']]) {
    const { page } = await openPage(browser, server.url, '?plot=' + encodeURIComponent(`${n} view`) + (motion ? '&t=5' : ''));
    const cdp = await page.createCDPSession();
    const box = await (await page.$(`[data-case="${n}"] canvas.graph`)).boundingBox();
    await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
    await page.click('.popup [data-item="Исследовать…"]');
    await page.waitForSelector(`[data-explore="${n}"] input[data-tag="${tag}"]`);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const [first, next, frame] = await page.evaluate(async (n, tag, motion) => {
      const input = document.querySelector(`[data-explore="${n}"] input[data-tag="${tag}"]`);
      const start = Number(input.value);
      const frames = [];
      const drag = async () => {
        const ms = [];
        for (let i = 0; i < 100; ++i) {
          input.value = start - 10 + (i % 40 < 20 ? i % 20 : 20 - (i % 20));
          // What the frame after this move does for the motion window: the
          // page's callback, asked for by the move, runs between one asked
          // for before it and one asked for after it.
          let before = 0;
          if (motion) requestAnimationFrame(() => { before = performance.now(); });
          const t = performance.now();
          input.dispatchEvent(new Event('input', { bubbles: true }));
          ms.push(performance.now() - t);
          if (motion) frames.push(await new Promise((done) => requestAnimationFrame(() => done(performance.now() - before))));
        }
        ms.sort((a, b) => a - b);
        return [ms[50], ms[95]];
      };
      const runs = [await drag(), await drag()];
      frames.sort((a, b) => a - b);
      return [...runs, motion ? [frames[frames.length >> 1], frames[Math.floor(frames.length * 0.95)]] : []];
    }, n, tag, motion);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const figures = [...first, ...next, ...frame].map((v) => v.toFixed(1).padStart(6));
    console.log(`  case ${n}, ${name.padEnd(3)}${' '.repeat(44)}${figures[0]} ${figures[1]}${' '.repeat(20)}${figures[2]} ${figures[3]}`
      + (motion ? `${' '.repeat(25)}${figures[4]} ${figures[5]}` : ''));
    await page.close();
  }
}
// The heaviest display a typed value can ask for in the page: case 5 run to
// the page's budget of steps, and cases 1 to 4 just inside the page's 100 000
// points of their time axis. "Перемасштабировать" through the engine (the
// integration or the curves drawn into the views' pictures, the journal
// measured), each on a fresh page, at full speed and with the CPU slowed 4×.
// A case window of the engine alone, loaded from the site's glue in the page
// (as the page loads it), with a face that answers nothing: the engine's own
// cost, without the page's painting.
const engineCase = `(n) => new globalThis.ownTalvin.WebCase(n,
  { activeEdit: () => null, showBusy: () => {}, error: () => {}, fault: () => {} })`;

async function heaviestDisplays() {
  console.log('heaviest display in the page, "Перемасштабировать" (s)      1×     4× slower');
  for (const [n, typed] of [[5, { 5: '4800' }], [5, { 1: '0.01', 2: '2000', 5: '100' }], [1, { 5: '1590' }],
    [2, { 6: '0.001', 5: '1580' }], [3, { 5: '3180' }], [4, { 5: '1540' }]]) {
    const figures = [];
    for (const rate of [1, 4]) {
      const { page } = await openPage(browser, server.url);
      await loadOwnEngine(page);
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      figures.push(await page.evaluate(async (n, typed, engineCase) => {
        const engine = eval(engineCase)(n);
        for (const [tag, text] of Object.entries(typed)) engine.editExit(Number(tag), text);
        const start = performance.now();
        engine.run(2);
        return (performance.now() - start) / 1000;
      }, n, typed, engineCase));
      await page.close();
    }
    const what = Object.entries(typed).map(([tag, text]) => `${tag}:${text}`).join(' ');
    console.log(`  case ${n}, tags ${what.padEnd(30)}${figures.map((f) => f.toFixed(2).padStart(7)).join('')}`);
  }
}
if (process.env.BENCH_PART === 'heavy') {
  await heaviestDisplays();
  await browser.close();
  server.close();
  process.exit(0);
}
await exploreLatency(false);
await exploreLatency(true);
if (process.env.BENCH_PART === 'explore') {
  await browser.close();
  server.close();
  process.exit(0);
}

const loads = [];
for (let i = 0; i < 7; ++i) {
  const { page } = await openPage(browser, server.url, '?plot=1');
  loads.push(Number(await page.evaluate(() => document.body.dataset.readyAt)));
  await page.close();
}
loads.sort((a, b) => a - b);
console.log(`load to first display (case 1, median of 7): ${loads[3].toFixed(0)} ms`);
await heaviestDisplays();

const native = {};
const out = execFileSync(process.env.BENCH_TALVIN || 'build/bench/bench_talvin', [
  '--benchmark_filter=AddedCurve', '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true',
  '--benchmark_format=json'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'pipe', 'ignore'] });
for (const b of JSON.parse(out).benchmarks)
  if (b.aggregate_name === 'median') native[b.run_name.match(/TChild(\d)/)[1]] = b.real_time;

const { page } = await openPage(browser, server.url);
await loadOwnEngine(page);
console.log('display latency, added curve (median, us)   page   native   ratio');
for (let n = 1; n <= 5; ++n) {
  // The page's clock ticks in 0.1 ms: batches of displays, each after a clear
  // that keeps the colour queue full, less the same batch of clears alone.
  const us = await page.evaluate(async (n, engineCase) => {
    const engine = eval(engineCase)(n);
    engine.run(0);
    const batch = (withDisplay) => {
      const start = performance.now();
      for (let i = 0; i < 50; ++i) {
        engine.run(1);
        if (withDisplay) engine.run(0);
      }
      return performance.now() - start;
    };
    const runs = [];
    for (let r = 0; r < 5; ++r) runs.push(((batch(true) - batch(false)) / 50) * 1000);
    runs.sort((a, b) => a - b);
    return runs[2];
  }, n, engineCase);
  console.log(`  case ${n}${' '.repeat(37)}${us.toFixed(0).padStart(6)} ${native[n].toFixed(0).padStart(8)} ${(us / native[n]).toFixed(2).padStart(7)}`);
}

// One frame of the motion window in the page: a step of the player (→ on its
// stage), the engine's state, picture and cursor marks, the picture painted
// on its canvas and the rings over the views; then, with the CPU slowed 4×
// and four runs overlaid, the 95th percentile of 600 frames (10 s at 60
// frames a second).
console.log('motion frame in the page (median of 300, us)   slowed 4x: p95 (ms)');
for (let n = 1; n <= 5; ++n) {
  const frame = async (throttled) => {
    const p = await openMotionPage(browser, server.url, n);
    const cdp = await p.target().createCDPSession();
    if (throttled) await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const count = throttled ? 600 : 300;
    const times = await p.evaluate(motionStepTimes, n, count, throttled);
    const result = times[Math.floor(count * (throttled ? 0.95 : 0.5))];
    await p.close();
    return throttled ? result : result * 1000;
  };
  const us = await frame(false);
  const p95 = await frame(true);
  console.log(`  case ${n}${' '.repeat(40)}${us.toFixed(0).padStart(6)} ${p95.toFixed(2).padStart(10)}`);
}
await browser.close();
server.close();
