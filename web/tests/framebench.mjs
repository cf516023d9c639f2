// The motion window playing as a student sees it: in each case, on a phone
// (390×844, touch, scale 2) and on a laptop (1280×900), 10 s of playback at
// 1× with the CPU slowed 4× (DevTools throttling); the intervals between
// frames (median, 95th percentile, longest) and the long tasks (over 50 ms,
// PerformanceObserver 'longtask') during it. Run: node framebench.mjs
import { launchBrowser, openPage, serveSite } from './support.mjs';

const Screens = {
  phone: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  laptop: { width: 1280, height: 900 },
};
const Seconds = Number(process.env.FRAME_SECONDS || 10);

// In the page: plays from t = 0 for the given seconds and records each frame's time and each long task.
async function play(n, seconds) {
  const w = document.querySelector(`[data-motion="${n}"]`);
  const tasks = [];
  const observer = new PerformanceObserver((list) => list.getEntries().forEach((e) => tasks.push(e.duration)));
  observer.observe({ type: 'longtask' });
  const frames = [];
  let recording = true;
  const frame = (now) => {
    frames.push(now);
    if (recording) requestAnimationFrame(frame);
  };
  w.querySelector('.motion-rewind').click();
  w.querySelector('.motion-play').click();
  requestAnimationFrame(frame);
  await new Promise((done) => setTimeout(done, seconds * 1000));
  recording = false;
  const reachedT = Number(w.dataset.t);
  const stillPlaying = Boolean(w.dataset.playing);
  if (stillPlaying) w.querySelector('.motion-play').click();
  await new Promise((done) => setTimeout(done, 100));
  observer.disconnect();
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(gaps.length * q))];
  return { frames: gaps.length, median: at(0.5), p95: at(0.95), longest: gaps.at(-1), tasks, reachedT, stillPlaying };
}

const server = await serveSite();
const browser = await launchBrowser();
console.log(`motion window, ${Seconds} s at 1×, CPU 4× slower: frame interval (ms)   median    p95  longest   frames   long tasks (ms)   t reached`);
for (const [screen, viewport] of Object.entries(Screens)) {
  for (let n = 1; n <= 5; ++n) {
    const { page } = await openPage(browser, server.url, '?plot=' + encodeURIComponent(`${n} view`));
    await page.setViewport(viewport);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
    const box = await (await page.$(`[data-case="${n}"] canvas.graph`)).boundingBox();
    await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
    await page.click('.popup [data-item="Движение…"]');
    await page.waitForSelector(`[data-motion="${n}"] canvas.stage`, { visible: true });
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const r = await page.evaluate(play, n, Seconds);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const f = (v) => v.toFixed(1).padStart(7);
    const tasks = r.tasks.length ? r.tasks.map((t) => t.toFixed(0)).join(', ') : 'none';
    console.log(`  ${screen.padEnd(7)} case ${n}${' '.repeat(44)}${f(r.median)}${f(r.p95)}${f(r.longest)}${String(r.frames).padStart(9)}   ${tasks.padEnd(18)}${r.reachedT.toFixed(1).padStart(6)}${r.stillPlaying ? '' : ' (ended)'}`);
    await page.close();
  }
}
await browser.close();
server.close();
