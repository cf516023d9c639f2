// The motion window's controls and stage as the engine's player stands.
import { paintScene } from './scene.js';
import { Talvin } from '../engine.js';

// controls: the window's elements by name (see motion.js); info: the
// engine's motionInfo without its lists.
export function paintControls(c, info, number) {
  c.time.textContent = info.text;
  c.play.textContent = info.playing ? '❚❚' : '▶';
  c.play.setAttribute('aria-label', Talvin.playName(info.playing));
  c.play.setAttribute('aria-pressed', String(info.playing));
  c.slider.max = String(info.sliderMax);
  c.slider.value = String(info.sliderPos);
  c.slider.setAttribute('aria-valuetext', info.text);
  c.speed.selectedIndex = info.speed;
  for (const e of [c.play, c.runs, c.rewind]) e.disabled = !info.hasRun;
  c.slider.disabled = !info.hasRun || info.sweeping;
  c.sweepRow.hidden = number < 3;
  c.sweep.disabled = !info.canSweep;
  c.sweep.setAttribute('aria-pressed', String(info.sweeping));
  c.sweep.classList.toggle('pressed', info.sweeping);
  c.sweepText.hidden = !info.sweeping;
  c.sweepText.textContent = info.sweepText;
}

// The setup at the player's time, on the stage's light yellow, in device
// pixels; size: the stage's CSS size as last observed, never read in a frame.
export function paintStage(stage, frame, size) {
  const ratio = window.devicePixelRatio || 1;
  const { w, h } = size;
  // Not laid out yet: painted when it is.
  if (!w || !h) return;
  if (stage.width !== Math.round(w * ratio) || stage.height !== Math.round(h * ratio)) {
    stage.width = Math.round(w * ratio);
    stage.height = Math.round(h * ratio);
  }
  const g = stage.getContext('2d');
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  g.fillStyle = '#ffffe0';
  g.fillRect(0, 0, w, h);
  paintScene(g, frame, w, h);
}

// The lists that change only with the journal and the preview.
export function fillLists(c, info) {
  if (c.speed.options.length !== info.speeds.length)
    c.speed.replaceChildren(...info.speeds.map((t) => new Option(t)));
  if (c.rate.options.length !== info.rates.length) {
    c.rate.replaceChildren(...info.rates.map((t) => new Option(t)));
    c.rate.selectedIndex = 1;
  }
  c.runs.replaceChildren(...(info.runs.length ? info.runs.map((r) => {
    const o = new Option((r.dashed ? '┄ ' : '■ ') + r.name);
    o.style.color = r.colour;
    return o;
  }) : [new Option(Talvin.noRunsText())]));
  c.runs.selectedIndex = Math.max(0, info.chosen);
}
