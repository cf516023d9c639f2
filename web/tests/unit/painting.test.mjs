// The setup's picture and the marks over a view, on a 2D context that records
// what it is asked to draw.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { paintScene } from '../../tools/scene.js';

function recordingContext() {
  const calls = [];
  const g = { calls };
  for (const f of ['save', 'restore', 'translate', 'scale', 'beginPath', 'moveTo', 'lineTo', 'closePath', 'rect',
    'fill', 'stroke', 'fillText', 'arc', 'setLineDash'])
    g[f] = (...args) => calls.push([f, ...args]);
  return g;
}
const named = (g, name) => g.calls.filter((c) => c[0] === name);

test('the scene is scaled to fit, centred and keeping its shape; each primitive drawn as its kind says', () => {
  const g = recordingContext();
  paintScene(g, { size: [100, 50], scene: [
    { kind: 'rect', points: [[10, 40], [30, 20]], width: 1, stroke: '#000', fill: '#f00' },
    { kind: 'polygon', points: [[0, 0], [5, 0], [5, 5]], width: 2, stroke: '', fill: '#0f0' },
    { kind: 'polyline', points: [[0, 0], [9, 9]], width: 3, stroke: '#00f', fill: '' },
    { kind: 'text', points: [[50, 25]], width: 1, fill: '#000', text: 'M', fontSize: 12, bold: true },
  ] }, 300, 300);
  assert.deepEqual(named(g, 'translate'), [['translate', 0, 75]]);
  assert.deepEqual(named(g, 'scale'), [['scale', 3, 3]]);
  assert.deepEqual(named(g, 'rect'), [['rect', 10, 20, 20, 20]]);
  assert.deepEqual(named(g, 'closePath').length, 1);
  // Filled: the rectangle and the polygon; stroked: the rectangle and the line.
  assert.equal(named(g, 'fill').length, 2);
  assert.equal(named(g, 'stroke').length, 2);
  assert.deepEqual(named(g, 'fillText'), [['fillText', 'M', 50, 25]]);
  assert.equal(g.font, 'bold 12px "DejaVu Sans", sans-serif');
});

test('an empty scene size draws nothing', () => {
  const g = recordingContext();
  paintScene(g, { size: [0, 10], scene: [{ kind: 'rect', points: [[0, 0], [1, 1]] }] }, 100, 100);
  assert.deepEqual(g.calls, []);
});

test("the time cursor's primitives: a square-ended line at its opacity, a ring as an ellipse on its box", () => {
  const g = recordingContext();
  const strokes = [];
  g.ellipse = (...args) => g.calls.push(['ellipse', ...args]);
  g.stroke = () => strokes.push([g.strokeStyle, g.lineWidth, g.globalAlpha, g.lineCap]);
  paintScene(g, { size: [200, 200], scene: [
    { kind: 'line', points: [[10.5, 0], [10.5, 200]], stroke: '#606060', fill: '', width: 1, roundEnds: false, alpha: 200 },
    { kind: 'ellipse', points: [[15.5, 25.5], [25.5, 35.5]], stroke: '#ffffff', fill: '', width: 4, roundEnds: false, alpha: 255 },
    { kind: 'ellipse', points: [[15.5, 25.5], [25.5, 35.5]], stroke: '#000080', fill: '', width: 2, roundEnds: false, alpha: 255 },
  ] }, 200, 200);
  assert.deepEqual(named(g, 'lineTo'), [['lineTo', 10.5, 200]]);
  assert.deepEqual(named(g, 'ellipse')[0], ['ellipse', 20.5, 30.5, 5, 5, 0, 0, 2 * Math.PI]);
  assert.deepEqual(strokes, [['#606060', 1, 200 / 255, 'square'], ['#ffffff', 4, 1, 'square'], ['#000080', 2, 1, 'square']]);
  // The opacity does not leak into what is painted next.
  assert.equal(g.globalAlpha, 1);
});
