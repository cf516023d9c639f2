// "Исследовать…": one slider per parameter beside a case window. Moving one
// types its short exact text into the window's edit and paints the display
// those values would draw, dashed, over every view (never into it); the
// engine decides ranges, texts and the preview. "Отобразить" (or Enter)
// then leaves each edit and runs the ordinary display.
import { el } from '../dom.js';
import { focusWindow, setFirstFocus } from '../desk/focus.js';
import { afterBoxes } from '../desk/messagebox.js';
import { tileTools } from '../desk/tiles.js';
import { closeWindow, keepAboveList, makeWindow, placeBeside, raise } from '../desk/windows.js';
import { caseMenus } from '../case/menus.js';
import { displayEntry } from '../case/menuentries.js';
import { dragByTravel } from '../input/touch.js';
import { makeSliderRows, placeSliders } from './exploresliders.js';
import { PreviewLayers } from './preview.js';
import { Talvin } from '../engine.js';

export function showExplore(panel) {
  panel.exploreWindow ??= new ExploreWindow(panel);
  const ex = panel.exploreWindow;
  ex.open();
  ex.win.hidden = false;
  // Placed before its sliders were made, it is as tall as they need now.
  keepAboveList(ex.win);
  raise(ex.win);
  tileTools(panel);
  // Opened, it takes the focus in its first slider, also from the keyboard.
  focusWindow(ex.win);
}

class ExploreWindow {
  constructor(panel) {
    this.panel = panel;
    this.sliders = null;
    this.shift = false;
    this.following = 0;
    // Beside the motion window when it is open, so that the setup stays in sight.
    const outer = placeBeside(panel, panel.motionWindow, 380, 120);
    const { win, client } = makeWindow({ title: Talvin.toolWindowTitle('explore', panel.title), outer },
      { onClose: () => this.close(), tool: true });
    win.dataset.explore = panel.number;
    client.classList.add('explore-client');
    this.win = win;
    this.client = client;
    this.rows = el('div', { className: 'explore-rows' });
    this.refusal = el('div', { className: 'explore-refusal', role: 'status' });
    // What ◆ went to, said once.
    this.note = el('div', { className: 'explore-note', role: 'status' });
    const show = el('button', { type: 'button', text: 'Отобразить', className: 'explore-display' });
    client.append(this.rows, this.note, this.refusal, show);
    this.preview = new PreviewLayers(panel.views);
    show.addEventListener('click', () => this.display());
    win.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') { e.preventDefault(); this.display(); }
    });
  }

  close() {
    this.preview.clear();
    this.panel.engine.exploreEnd();
    this.repaintMotion();
    closeWindow(this.win);
    tileTools(this.panel);
  }

  // The motion window, when open, follows the preview.
  repaintMotion() {
    const motion = this.panel.motionWindow;
    if (motion && !motion.win.hidden) motion.follow();
  }

  // Once a frame: the views' curves come first, and moves within one frame
  // cost the motion window one picture.
  followMotion() {
    if (!this.following) this.following = requestAnimationFrame(() => {
      this.following = 0;
      this.repaintMotion();
    });
  }

  paint() {
    const p = this.panel.engine.explorePreview();
    if (this.refusal.textContent !== p.refusal) this.refusal.textContent = p.refusal;
    this.preview.paint(p.views);
  }

  place() {
    placeSliders(this.sliders, this.panel.engine.exploreSliders());
  }

  // While a finger drags, only the positions move (the other sliders' ranges
  // may follow this value); ticks and tips follow once it lets go.
  slide(tag, position, snap, dragging = false) {
    const engine = this.panel.engine;
    const text = engine.exploreSlide(tag, position, snap);
    const edit = this.panel.edits[tag];
    if (edit) edit.value = text;
    if (dragging) {
      const positions = engine.explorePositions();
      Object.values(this.sliders).forEach((row, i) => { row.input.value = positions[i]; });
      const row = this.sliders[tag];
      row.value.textContent = text;
      row.input.setAttribute('aria-valuetext', `${row.label} = ${text}`);
    } else {
      this.place();
    }
    this.paint();
    this.followMotion();
  }

  // ◆: the notable value nearest the slider, however far, and which it is.
  snap(tag) {
    const row = this.sliders[tag];
    const said = this.panel.engine.exploreSnap(tag, Number(row.input.value));
    if (!said) return;
    this.place();
    const edit = this.panel.edits[tag];
    if (edit) edit.value = row.value.textContent;
    this.note.textContent = said;
    this.paint();
    this.followMotion();
  }

  // Opened afresh from the edits' texts.
  open() {
    const panel = this.panel;
    const texts = {};
    for (const [tag, edit] of Object.entries(panel.edits)) texts[tag] = edit.value;
    panel.engine.exploreOpen(texts);
    if (!this.sliders) {
      this.sliders = makeSliderRows(panel, this.rows, panel.engine.exploreSliders());
      this.listen();
    }
    this.place();
    this.refusal.textContent = '';
    this.note.textContent = '';
    // Every row whole: the caption, the sliders, the refusal and the button.
    this.win.style.height = `${this.win.firstChild.offsetHeight + this.client.scrollHeight + 12}px`;
  }

  listen() {
    const panel = this.panel;
    setFirstFocus(this.win, this.rows.querySelector('input'));
    for (const [key, row] of Object.entries(this.sliders)) {
      const tag = Number(key), input = row.input;
      // Shift held while dragging snaps to a notable value within reach.
      input.addEventListener('input', (e) => this.slide(tag, Number(input.value), Boolean(e.shiftKey || this.shift), true));
      input.addEventListener('change', () => this.place());
      dragByTravel(input, (position) => this.slide(tag, position, false, true), () => this.place());
      row.snap.addEventListener('click', () => this.snap(tag));
      const edit = panel.edits[tag];
      if (edit) edit.addEventListener('input', () => {
        if (this.win.hidden) return;
        panel.engine.exploreType(tag, edit.value);
        this.place();
        this.paint();
        this.followMotion();
      });
    }
    addEventListener('keydown', (e) => { this.shift = e.shiftKey; }, true);
    addEventListener('keyup', (e) => { this.shift = e.shiftKey; }, true);
  }

  // "Отобразить": the preview ends, each edit is left in turn, and the
  // ordinary display runs unless an edit refused its text.
  display() {
    const panel = this.panel;
    this.preview.clear();
    this.refusal.textContent = '';
    const refused = panel.engine.exploreLeaveEdits();
    this.repaintMotion();
    if (refused) {
      panel.refresh();
      afterBoxes(() => panel.edits[refused].focus());
      return;
    }
    const view = displayEntry(caseMenus(panel.number));
    if (view) panel.command(view.command, true);
  }
}
