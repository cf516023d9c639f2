// A form for a fingertip: rows of edits 44 pixels tall as the screen shows
// them (unscaled on a tablet, scaled to a phone's width), in two columns whose
// rows stand 4 pixels apart as case 5's do, never over one another.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { formForTouch } from '../../forms/touchrows.js';

const at = (cls, name, x, y, width, height) => ({ cls, name, rect: { x, y, width, height } });

// [scale the screen shows the form at, an edit's height in the form's pixels]
const Scales = [[1, 44], [0.72, 62], [382 / 531, 62]];

for (const [scale, tall] of Scales) test(`at scale ${scale.toFixed(3)}: two offset columns grow row by row; labels stay beside their edits; what lies below keeps its size`, () => {
  const widgets = [at('QLabel', 'Head', 9, 0, 200, 16)];
  for (let i = 0; i < 3; ++i) {
    widgets.push(at('QLabel', `L${i}`, 9, 16 + 21 * i, 145, 18), at('QLineEdit', `E${i}`, 155, 14 + 21 * i, 97, 20));
    widgets.push(at('QLabel', `R${i}`, 279, 20 + 21 * i, 145, 18), at('QLineEdit', `F${i}`, 425, 18 + 21 * i, 97, 20));
  }
  widgets.push(at('ImgGraphView', 'Graph', 30, 120, 500, 200));
  const form = { widgets, outer: { x: 0, y: 0, width: 540, height: 400 } };
  const grown = formForTouch(form, scale);
  const rect = (name) => grown.widgets.find((w) => w.name === name).rect;
  const edits = grown.widgets.filter((w) => w.cls === 'QLineEdit').map((w) => w.rect);
  assert.ok(edits.every((r) => r.height === tall && r.width === 97));
  assert.ok(tall * scale >= 44);
  for (const [i, a] of edits.entries()) {
    for (const b of edits.slice(i + 1)) {
      const over = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
      assert.equal(over, false, `${JSON.stringify(a)} over ${JSON.stringify(b)}`);
    }
  }
  // Each label's middle within its edit's height.
  for (let i = 0; i < 3; ++i) {
    for (const [label, edit] of [[`L${i}`, `E${i}`], [`R${i}`, `F${i}`]]) {
      const l = rect(label), e = rect(edit);
      assert.ok(l.y + l.height / 2 > e.y && l.y + l.height / 2 < e.y + e.height, `${label} beside ${edit}`);
    }
  }
  assert.deepEqual(rect('Head'), { x: 9, y: 0, width: 200, height: 16 });
  const graph = rect('Graph');
  assert.deepEqual([graph.width, graph.height], [500, 200]);
  assert.ok(graph.y >= Math.max(...edits.map((r) => r.y + r.height)));
  assert.equal(grown.outer.height - form.outer.height, graph.y - 120);
  assert.equal(grown.grown, graph.y - 120);
});

test('a form without edits is left as it is', () => {
  const form = { widgets: [at('QLabel', 'A', 0, 0, 10, 10)], outer: { x: 0, y: 0, width: 10, height: 10 } };
  assert.equal(formForTouch(form), form);
});
