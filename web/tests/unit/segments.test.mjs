// The preview's segments as curves, and the check that spares a repaint.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { curvesOf, sameSegments } from '../../tools/segments.js';

// A path that records what is drawn on it.
const recorder = () => {
  const steps = [];
  return { steps, moveTo: (x, y) => steps.push(['M', x, y]), lineTo: (x, y) => steps.push(['L', x, y]) };
};

test('joined segments of one pen make one path, moved to only where a segment starts anew', () => {
  const navy = 0x000080, red = 0xff0000;
  const s = new Float64Array([
    0, 0, 1, 1, navy, 2,
    1, 1, 2, 0, navy, 2,
    0, 5, 1, 5, red, 1,
    2, 0, 3, 3, navy, 2, // the navy curve goes on after the red one
    7, 7, 8, 8, navy, 2, // a gap: moved to
    0, 0, 1, 1, navy, 1, // another width: another path
  ]);
  const curves = curvesOf(s, recorder);
  assert.deepEqual(curves.map((c) => [c.colour, c.width]), [['#000080', 2], ['#ff0000', 1], ['#000080', 1]]);
  assert.deepEqual(curves[0].path.steps, [
    ['M', 0.5, 0.5], ['L', 1.5, 1.5], ['L', 2.5, 0.5], ['L', 3.5, 3.5], ['M', 7.5, 7.5], ['L', 8.5, 8.5]]);
  assert.deepEqual(curves[1].path.steps, [['M', 0.5, 5.5], ['L', 1.5, 5.5]]);
  assert.deepEqual(curvesOf(new Float64Array(0), recorder), []);
});

test('a kept buffer longer than the new segments is compared on their length only', () => {
  const kept = new Float64Array([1, 2, 3, 4, 5, 6, 9, 9]);
  assert.equal(sameSegments(kept, new Float64Array([1, 2, 3, 4, 5, 6])), true);
  assert.equal(sameSegments(kept, new Float64Array([1, 2, 3, 4, 5, 7])), false);
  assert.equal(sameSegments(kept, new Float64Array(0)), true);
});
