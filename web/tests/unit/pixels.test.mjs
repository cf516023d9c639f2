// The engine's pixels into a canvas's bytes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { toRgba } from '../../case/pixels.js';

test('0xAARRGGBB becomes R, G, B and an opaque alpha, whatever the engine\'s alpha', () => {
  const pixels = new Uint32Array([0xff102030, 0x00ffffff, 0x80000000]);
  assert.deepEqual(Array.from(toRgba(pixels, new Uint8ClampedArray(12))),
    [0x10, 0x20, 0x30, 255, 255, 255, 255, 255, 0, 0, 0, 255]);
});
