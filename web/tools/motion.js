// The motion window: the engine's player and picture of the setup, painted
// here, its time cursor over the case window's views.
import { nextPaint } from '../dom.js';
import { focusWindow, setFirstFocus } from '../desk/focus.js';
import { tileTools } from '../desk/tiles.js';
import { closeWindow, makeWindow, placeBeside, raise } from '../desk/windows.js';
import { playerTakes, motionKeyOf } from '../input/motionkeys.js';
import { fillLists, paintControls, paintStage } from './motionpaint.js';
import { Talvin } from '../engine.js';

// The window's controls, from the page's template.
function controlsIn(client) {
  client.append(document.getElementById('motion-controls').content.cloneNode(true));
  const q = (selector) => client.querySelector(selector);
  return {
    stage: q('.stage'), slider: q('.motion-slider'), time: q('.motion-time'), play: q('.motion-play'),
    rewind: q('.motion-rewind'), speed: q('.motion-speed'), runs: q('.motion-runs'), sweep: q('.motion-sweep'),
    rate: q('.motion-rate'), sweepRow: q('.motion-sweep-row'), sweepText: q('.motion-sweep-text'),
  };
}

function buildMotion(panel) {
  const outer = placeBeside(panel, panel.exploreWindow, 300, 470);
  const engine = panel.engine;
  const close = (win) => {
    engine.motionPause();
    panel.overlays.forEach((o) => o.showCursor(null));
    closeWindow(win);
    tileTools(panel);
  };
  const { win, client } = makeWindow({ title: Talvin.toolWindowTitle('motion', panel.title), outer }, { onClose: close, tool: true });
  win.dataset.motion = panel.number;
  // Shown by showMotion, once filled.
  win.hidden = true;
  client.classList.add('motion-client');
  const c = controlsIn(client);
  setFirstFocus(win, c.stage);
  // The stage's size as the layout last gave it: a frame writes the texts and
  // paints, and never reads the layout back. The first size is painted in a
  // task after the frame that laid the window out, so that opening it holds a
  // slow phone for short whiles; a later one in its frame, with no blank frame.
  const size = { w: 0, h: 0 };
  const paintNow = () => {
    const frame = JSON.parse(engine.motionFrame());
    if (frame) paintStage(c.stage, frame, size);
  };
  new ResizeObserver(([entry]) => {
    const first = !(size.w && size.h);
    size.w = entry.contentRect.width;
    size.h = entry.contentRect.height;
    if (first) setTimeout(paintNow);
    else paintNow();
  }).observe(c.stage);
  let frameAt = null;
  const paint = () => {
    const info = engine.motionInfo(false);
    if (!info) return;
    // The canvases first, while the page's style is as the last frame left
    // it: the stage's lettering then takes its font without the style being
    // worked out again for the texts and marks written below.
    paintStage(c.stage, JSON.parse(engine.motionFrame()), size);
    panel.overlays.forEach((o, i) => o.showCursor(JSON.parse(engine.motionMarks(i))));
    paintControls(c, info, panel.number);
    win.dataset.omega = String(info.omega);
    win.dataset.t = String(info.t);
    win.dataset.playing = info.playing ? '1' : '';
    if (info.playing && frameAt === null) {
      frameAt = performance.now();
      requestAnimationFrame(tick);
    }
  };
  // Model time follows the real time elapsed, so a dropped frame never slows it.
  const tick = (now) => {
    if (frameAt === null) return;
    const seconds = Math.max(0, (now - frameAt) / 1000);
    frameAt = now;
    if (!engine.motionAdvance(seconds) || win.hidden) frameAt = null;
    paint();
    if (frameAt !== null) requestAnimationFrame(tick);
  };
  const act = (f) => { f(); paint(); };
  c.play.addEventListener('click', () => act(() => engine.motionToggle()));
  c.rewind.addEventListener('click', () => act(() => engine.motionKey(5)));
  c.slider.addEventListener('input', () => act(() => engine.motionSlider(Number(c.slider.value))));
  c.speed.addEventListener('change', () => act(() => engine.motionSpeed(c.speed.selectedIndex)));
  c.runs.addEventListener('change', () => act(() => engine.motionChoose(c.runs.selectedIndex)));
  c.sweep.addEventListener('click', () => act(() =>
    engine.motionSweep(c.sweep.getAttribute('aria-pressed') !== 'true', c.rate.selectedIndex)));
  c.rate.addEventListener('change', () => act(() => engine.motionSweepRate(c.rate.selectedIndex)));
  win.addEventListener('keydown', (e) => {
    if (!playerTakes(e, e.target.tagName)) return;
    e.preventDefault();
    act(() => engine.motionKey(motionKeyOf(e)));
  });
  // A hidden page pauses the motion.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) act(() => engine.motionPause());
  });
  // The engine's player open on the case's runs, the lists filled.
  const open = () => {
    engine.motionOpen();
    fillLists(c, engine.motionInfo(true));
  };
  return { win, open, follow: () => { open(); paint(); }, show: paint, close: () => close(win) };
}

// The window made (hidden the first time) and its lists filled: opening it
// from a view's menu does this in a task before the one that shows it, so
// that a slow phone is held for two short whiles rather than one long one.
export function prepareMotion(panel) {
  panel.motionWindow ??= buildMotion(panel);
  panel.motionWindow.open();
}

export function showMotion(panel) {
  panel.motionWindow ??= buildMotion(panel);
  const motion = panel.motionWindow;
  // Painted once, by follow: the stage again when the layout gives it its size.
  motion.follow();
  motion.win.hidden = false;
  raise(motion.win);
  tileTools(panel);
  // The focus once the window is painted, with the layout that painting
  // made: not a layout forced in the middle of opening it.
  nextPaint().then(() => focusWindow(motion.win));
  return motion;
}
