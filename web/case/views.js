// A graph view of a case window with its layers: the readout under the mouse
// (a crosshair and a tooltip), the motion window's time cursor, a press and
// drag that moves that cursor, and the view's menu on a right click or a
// long press.
import { el, uniqueId } from '../dom.js';
import { layerOver } from '../forms/layout.js';
import { TouchSlop, onLongPress } from '../input/touch.js';
import { viewMenu } from '../tools/viewmenu.js';
import { paintScene } from '../tools/scene.js';
import { paintReadout } from './overlays.js';

export class ViewOverlay {
  constructor(panel, canvas, index) {
    this.panel = panel;
    this.canvas = canvas;
    this.index = index;
    this.overlay = layerOver(canvas, 'overlay');
    this.tip = el('div', { className: 'readout' });
    this.tip.hidden = true;
    this.overlay.after(this.tip);
    this.data = layerOver(canvas, 'overlay data');
    this.cursor = layerOver(canvas, 'overlay cursor');
    // Named by its caption, its curves and world window told in words.
    this.about = el('div', { className: 'visually-hidden', id: uniqueId('view-about') });
    this.cursor.after(this.about);
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-describedby', this.about.id);
    // The layers painted on: only those are cleared. A layer never painted
    // has no pixels yet, which its context would make (a case window's
    // first picture would pay for three blank layers a view).
    this.painted = { readout: false, data: false, cursor: false };
    this.listen();
  }

  // The layer's context, cleared, or null where it is blank and stays so.
  cleared(layer, name, painting) {
    if (!painting && !this.painted[name]) return null;
    this.painted[name] = painting;
    const g = layer.getContext('2d');
    g.clearRect(0, 0, layer.width, layer.height);
    return g;
  }

  describe() {
    const { name, text } = this.panel.engine.describeView(this.index);
    this.canvas.setAttribute('aria-label', name);
    this.about.textContent = text;
  }

  showReadout(r) {
    const { overlay, tip } = this;
    tip.hidden = !r;
    const g = this.cleared(overlay, 'readout', Boolean(r));
    if (!r) return;
    paintReadout(g, r, overlay.width, overlay.height);
    tip.textContent = r.text;
    tip.style.left = overlay.offsetLeft + Math.min(r.x + 12, overlay.width - 40) + 'px';
    tip.style.top = overlay.offsetTop + Math.min(r.y + 12, overlay.height - 10) + 'px';
  }

  // Snaps to the drawn point nearest (x, y), or moves the last one by steps
  // along its curve.
  readout(x, y, steps) {
    this.showReadout(this.panel.engine.readout(this.index, x, y, steps));
  }

  hideReadout() {
    this.showReadout(null);
  }

  // marks: the engine's primitives of the time cursor over this view; null: none.
  showCursor(marks) {
    const g = this.cleared(this.cursor, 'cursor', Boolean(marks));
    if (marks) paintScene(g, marks, this.cursor.width, this.cursor.height);
  }

  // scene: the engine's markers of a measurement over this view.
  showData(scene) {
    const g = this.cleared(this.data, 'data', scene.scene.length > 0);
    if (scene.scene.length) paintScene(g, scene, this.data.width, this.data.height);
  }

  listen() {
    const { canvas, panel, index } = this;
    // A press and drag across a time view moves the time cursor.
    const drag = (e) => {
      if (!panel.motionWindow || panel.motionWindow.win.hidden) return false;
      if (!panel.engine.motionDrag(index, e.offsetX)) return false;
      panel.motionWindow.show();
      return true;
    };
    // A finger moves the cursor when it lifts (a tap) or once it travels (a
    // drag); a finger that rests is a long press for the menu and moves nothing.
    let press = null;
    canvas.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      if (e.pointerType !== 'mouse') press = { id: e.pointerId, x: e.clientX, y: e.clientY, travels: false };
      else if (drag(e)) canvas.setPointerCapture(e.pointerId);
    });
    canvas.addEventListener('pointermove', (e) => {
      if (!(e.buttons & 1)) return;
      if (e.pointerType === 'mouse') return void drag(e);
      if (!press || press.id !== e.pointerId) return;
      press.travels ||= Math.hypot(e.clientX - press.x, e.clientY - press.y) > TouchSlop;
      if (press.travels) drag(e);
    });
    canvas.addEventListener('pointerup', (e) => {
      if (press && press.id === e.pointerId && !press.travels) drag(e);
      press = null;
    });
    canvas.addEventListener('pointercancel', () => { press = null; });
    canvas.addEventListener('mousemove', (e) => { panel.hovered = this; this.readout(e.offsetX, e.offsetY, 0); });
    canvas.addEventListener('mouseleave', () => { panel.hovered = null; this.hideReadout(); });
    canvas.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      this.hideReadout();
      viewMenu(panel, index, e.clientX, e.clientY);
    });
    onLongPress(canvas, (x, y) => {
      press = null;
      this.hideReadout();
      viewMenu(panel, index, x, y);
    });
  }
}
