// The preview of "Исследовать…": the display the sliders' values would draw,
// dashed, on a layer over every view (never into it).
import { layerOver } from '../forms/layout.js';
import { curvesOf, sameSegments } from './segments.js';

export class PreviewLayers {
  constructor(views) {
    this.layers = views.map((canvas) => layerOver(canvas, 'overlay preview'));
    this.pens = this.layers.map((layer) => layer.getContext('2d'));
    // The segments each layer shows: a move often leaves a view's curves as
    // they were (the response while the forcing frequency moves), and such a
    // layer is not painted again. Kept in a buffer of its own: a copy at every
    // move would feed the garbage collector during a drag.
    this.shown = this.layers.map(() => ({ data: new Float64Array(0), length: -1 }));
  }

  clear() {
    this.shown.forEach((kept) => { kept.length = -1; });
    this.layers.forEach((l, i) => this.pens[i].clearRect(0, 0, l.width, l.height));
  }

  // views: per view a Float64Array of segments, as the engine's preview gives them.
  paint(views) {
    this.layers.forEach((layer, i) => {
      const s = views[i] || new Float64Array(0);
      const kept = this.shown[i];
      if (kept.length === s.length && sameSegments(kept.data, s)) return;
      // A copy: the engine's array is valid only until its next call.
      if (kept.data.length < s.length) kept.data = new Float64Array(s.length);
      kept.data.set(s);
      kept.length = s.length;
      paintSegments(this.pens[i], layer, s);
    });
  }
}

// Dashed, inside the plot area, each curve in its colour and width.
function paintSegments(g, layer, s) {
  g.clearRect(0, 0, layer.width, layer.height);
  g.save();
  g.beginPath();
  g.rect(10, 10, layer.width - 19, layer.height - 19);
  g.clip();
  g.setLineDash([4, 3]);
  for (const c of curvesOf(s, () => new Path2D())) {
    g.strokeStyle = c.colour;
    g.lineWidth = c.width;
    g.stroke(c.path);
  }
  g.restore();
}
