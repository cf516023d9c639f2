// A case window: its form laid out, its edits and views bound to the
// engine's case window. The page only shows widgets, forwards the student's
// acts and paints; the engine decides everything else.
import { nextPaint, nextTask } from '../dom.js';
import { Talvin } from '../engine.js';
import { setFirstFocus, lastFocusOf } from '../desk/focus.js';
import { afterBoxes, messageBox } from '../desk/messagebox.js';
import { shownScale } from '../desk/narrow.js';
import { closeWindow, makeWindow, raise } from '../desk/windows.js';
import { editCaptions, labelEdits } from '../forms/captions.js';
import { layOut } from '../forms/layout.js';
import { formForTouch } from '../forms/touchrows.js';
import { caseMenus } from './menus.js';
import { screenDensity, onDensityChange } from './density.js';
import { pictureBytes, toRgba } from './pixels.js';
import { ViewOverlay } from './views.js';
import { acceptDrops } from '../tools/labdata.js';


export class CasePanel {
  constructor(number, form) {
    this.number = number;
    this.title = form.title;
    this.commands = Promise.resolve();
    const menus = caseMenus(number);
    const bind = (entries) => entries.forEach((e) => {
      if (e.command !== undefined) e.run = () => this.command(e.command, e.name === 'view');
      if (e.items) bind(e.items);
    });
    bind(menus);
    // A finger gets edits it can hit, as large on a phone that scales the
    // form to its width as on a tablet that shows it unscaled.
    const placed = matchMedia('(pointer: coarse)').matches ? formForTouch(form, shownScale(form.outer.width)) : form;
    const { win, client } = makeWindow(placed, { menus, onClose: () => this.close() });
    win.dataset.case = number;
    this.win = win;
    this.widgets = layOut(placed, client);
    this.captions = editCaptions(form, this.widgets);
    labelEdits(this.captions);
    this.edits = {};
    for (const e of Object.values(this.widgets))
      if (e.tagName === 'INPUT') this.edits[e.dataset.tag] = e;
    this.order = form.tabstops.map((n) => this.widgets[n]).filter(Boolean);
    setFirstFocus(win, this.order[0]);
    this.views = Object.values(this.widgets).filter((e) => e.tagName === 'CANVAS');
    if (this.widgets.LabelWait) this.widgets.LabelWait.hidden = true;
    // Shown once its engine has painted it (start).
    win.hidden = true;
    this.engine = null;
  }

  // The engine's case window behind the form: a task of its own after the
  // form's and before its first pictures' (refreshInTasks), so that opening a
  // case holds the page for several short whiles rather than one long one.
  start() {
    this.engine = new Talvin.WebCase(this.number, this.face());
    // The views' pictures at the screen's density, their CSS size as laid out.
    this.engine.setDensity(screenDensity());
    onDensityChange((density) => {
      if (density === this.engine.density()) return;
      this.engine.setDensity(density);
      this.refresh();
    });
    this.givingBack = null;
    this.bindEdits();
    // The view under the mouse, whose readout Alt+arrows move.
    this.hovered = null;
    this.overlays = this.views.map((canvas, i) => new ViewOverlay(this, canvas, i));
    acceptDrops(this);
  }

  // × closes the case window and its tool windows with it, so that nothing
  // plays or previews behind it; they open again from its views' menu.
  close() {
    const open = (tool) => tool && !tool.win.hidden;
    if (open(this.motionWindow)) this.motionWindow.close();
    if (open(this.exploreWindow)) this.exploreWindow.close();
    if (open(this.journalWindow)) closeWindow(this.journalWindow.win);
    if (open(this.labWindow)) closeWindow(this.labWindow.win);
    if (open(this.labPreview)) closeWindow(this.labPreview.win);
    this.engine.caseClosed();
    closeWindow(this.win);
  }

  // What the engine asks of its face.
  face() {
    return {
      // The edit that has this window's focus, also while another window
      // has the page's: the desktop keeps a focus per window.
      activeEdit: () => {
        const e = lastFocusOf(this.win);
        return e && e.tagName === 'INPUT' && this.win.contains(e)
          ? { tag: Number(e.dataset.tag), text: e.value } : null;
      },
      showBusy: (shown) => { if (this.widgets.LabelWait) this.widgets.LabelWait.hidden = !shown; },
      error: (text) => messageBox('Ошибка', text),
      fault: (text) => messageBox('Тальвин', text),
    };
  }

  // Leaving an edit for another control of this window is an exit; a menu,
  // another window or leaving the page is not.
  bindEdits() {
    for (const input of Object.values(this.edits)) {
      input.addEventListener('focusout', (e) => {
        const next = e.relatedTarget;
        if (!next || next === input || !this.win.contains(next) || next.closest('.menubar, .caption')) return;
        // After the focus has moved, as the desktop does.
        const givenBack = this.givingBack !== null;
        setTimeout(() => this.editExit(input, givenBack));
      });
      input.addEventListener('keydown', (e) => {
        if (e.key !== 'Tab' || this.order.length < 2) return;
        // The tab order cycles within the window, as it does on the desktop.
        const i = this.order.indexOf(input);
        const next = this.order[(i + (e.shiftKey ? this.order.length - 1 : 1)) % this.order.length];
        e.preventDefault();
        next.focus();
        next.select();
      });
    }
  }

  editExit(input, givenBack = false) {
    if (this.engine.leaveEdit(Number(input.dataset.tag), input.value, givenBack))
      afterBoxes(() => this.giveFocusBack(input));
    this.refresh();
  }

  // The focus back to a refused edit; the edit it leaves is not pulled back.
  giveFocusBack(input) {
    this.givingBack = input;
    try {
      input.focus();
    } finally {
      this.givingBack = null;
    }
  }

  // Commands run one after another, as the desktop's event loop runs them. A
  // display of case 5 can take seconds: its busy label is painted first.
  command(c, display = false) {
    const run = this.commands.then(async () => {
      const busy = display && this.widgets.LabelWait;
      if (busy) {
        busy.hidden = false;
        await nextPaint();
      }
      try {
        this.engine.run(c);
      } finally {
        if (busy) busy.hidden = true;
      }
      // Painted in a task of its own: on a slow phone a display and its
      // painting hold the page for two short whiles rather than one long one.
      await nextTask();
      this.refresh();
    });
    this.commands = run.catch(() => {});
    return run;
  }

  // The engine's pictures on the canvases.
  refresh() {
    this.refreshTools();
    for (const i of this.views.keys()) this.paintView(i);
  }

  // The first pictures of a window not yet shown: a view a task, so that
  // opening a case holds a slow phone for short whiles.
  async refreshInTasks() {
    this.refreshTools();
    for (const i of this.views.keys()) {
      if (i) await nextTask();
      this.paintView(i);
    }
  }

  // What follows the engine besides the views: the readouts hidden, the open
  // tool windows, a measurement's markers.
  refreshTools() {
    this.overlays.forEach((o) => o.hideReadout());
    if (this.journalWindow && !this.journalWindow.win.hidden) this.journalWindow.fill();
    if (this.motionWindow && !this.motionWindow.win.hidden) this.motionWindow.follow();
    if (this.labWindow && !this.labWindow.win.hidden) this.labWindow.fill();
    this.overlays.forEach((o, i) => o.showData(JSON.parse(this.engine.labMarkers(i))));
  }

  paintView(i) {
    const canvas = this.views[i];
    const density = this.engine.density();
    const width = this.engine.viewWidth(i) * density, height = this.engine.viewHeight(i) * density;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const image = pictureBytes(width, height);
    toRgba(this.engine.densePixels(i), image.data);
    canvas.getContext('2d').putImageData(image, 0, 0);
    this.overlays[i].describe();
  }

  show() {
    this.win.hidden = false;
    raise(this.win);
  }
}
