// The engine's pixels (0xFFRRGGBB each) into a canvas's RGBA bytes, opaque.
// A dense screen's views hold several times the pixels, converted after every
// command: on the little-endian machines that run browsers, one 32-bit store
// a pixel.

const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

export function toRgba(pixels, rgba) {
  if (littleEndian && rgba.byteOffset % 4 === 0) {
    const out = new Uint32Array(rgba.buffer, rgba.byteOffset, pixels.length);
    for (let p = 0; p < pixels.length; ++p) {
      const v = pixels[p];
      out[p] = 0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | ((v >>> 16) & 0xff);
    }
    return rgba;
  }
  for (let p = 0; p < pixels.length; ++p) {
    const v = pixels[p];
    rgba[p * 4] = (v >>> 16) & 0xff;
    rgba[p * 4 + 1] = (v >>> 8) & 0xff;
    rgba[p * 4 + 2] = v & 0xff;
    rgba[p * 4 + 3] = 255;
  }
  return rgba;
}

// A picture's bytes to convert into, reused for each size met lately: a
// slider's every move repaints the views, and a dense screen's fresh
// megabytes a move would keep the collector busy. putImageData copies them,
// so one buffer serves every view of that size.
const recent = new Map();
export function pictureBytes(width, height) {
  const size = `${width}x${height}`;
  let image = recent.get(size);
  if (!image) {
    if (recent.size >= 4) recent.delete(recent.keys().next().value);
    image = new ImageData(width, height);
  }
  recent.delete(size);
  recent.set(size, image);
  return image;
}
