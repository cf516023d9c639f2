// The engine's pixels into a canvas's bytes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pictureBytes, toRgba } from '../../case/pixels.js';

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

test('a size\'s picture bytes are reused, and only the last four sizes are kept', () => {
  // The browser's ImageData, as far as the page uses it.
  globalThis.ImageData ??= class { constructor(w, h) { this.width = w; this.height = h; this.data = new Uint8ClampedArray(w * h * 4); } };
  const first = pictureBytes(210, 150);
  assert.equal(pictureBytes(210, 150), first);
  assert.deepEqual([first.width, first.height, first.data.length], [210, 150, 210 * 150 * 4]);
  assert.notEqual(pictureBytes(150, 210), first);
  for (const w of [1, 2, 3]) pictureBytes(w, 1);
  // Four sizes since 210×150 was last asked: it was let go.
  assert.notEqual(pictureBytes(210, 150), first);
});
