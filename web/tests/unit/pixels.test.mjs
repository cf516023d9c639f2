// The engine's pixels into a canvas's bytes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { toRgba } from '../../case/pixels.js';

test('0xAARRGGBB becomes R, G, B and an opaque alpha, whatever the engine\'s alpha', () => {
  const pixels = new Uint32Array([0xff102030, 0x00ffffff, 0x80000000]);
  assert.deepEqual(Array.from(toRgba(pixels, new Uint8ClampedArray(12))),
    [0x10, 0x20, 0x30, 255, 255, 255, 255, 255, 0, 0, 0, 255]);
});

test('a view\'s worth of pixels, in a buffer shared with other data, converts as pixel by pixel', () => {
  const pixels = new Uint32Array(420 * 420).map((_, i) => (i * 2654435761) >>> 0);
  const buffer = new ArrayBuffer(8 + pixels.length * 4);
  const rgba = toRgba(pixels, new Uint8ClampedArray(buffer, 8, pixels.length * 4));
  for (let p = 0; p < pixels.length; p += 97) {
    const v = pixels[p];
    assert.deepEqual(Array.from(rgba.subarray(p * 4, p * 4 + 4)), [(v >>> 16) & 0xff, (v >>> 8) & 0xff, v & 0xff, 255]);
  }
  assert.equal(new Uint8Array(buffer, 0, 8).every((b) => b === 0), true);
});
