// The engine's pixels (0xFFRRGGBB each) into a canvas's RGBA bytes, opaque.

export function toRgba(pixels, rgba) {
  for (let p = 0; p < pixels.length; ++p) {
    const v = pixels[p];
    rgba[p * 4] = (v >>> 16) & 0xff;
    rgba[p * 4 + 1] = (v >>> 8) & 0xff;
    rgba[p * 4 + 2] = v & 0xff;
    rgba[p * 4 + 3] = 255;
  }
  return rgba;
}
