// The preview's segments ([x0, y0, x1, y1, 0xRRGGBB, width] each, in a flat
// array) as curves to stroke.

// Whether a kept buffer begins with the segments b.
export function sameSegments(kept, b) {
  for (let k = 0; k < b.length; ++k) if (kept[k] !== b[k]) return false;
  return true;
}

// One path per colour and width, going on wherever a segment starts at that
// path's last end: the dashes flow along each curve, also where a display
// draws two curves step by step in turn, and each curve is stroked once.
// [{colour: '#rrggbb', width, path}], path made by makePath().
export function curvesOf(s, makePath) {
  const curves = new Map();
  let c = null;
  for (let k = 0; k < s.length; k += 6) {
    if (!c || s[k + 4] !== c.color || s[k + 5] !== c.width) {
      const key = s[k + 4] * 256 + s[k + 5]; // a pen is a few pixels wide
      c = curves.get(key);
      if (!c) curves.set(key, c = { path: makePath(), color: s[k + 4], width: s[k + 5], x: NaN, y: NaN });
    }
    if (s[k] !== c.x || s[k + 1] !== c.y) c.path.moveTo(s[k] + 0.5, s[k + 1] + 0.5);
    c.path.lineTo(s[k + 2] + 0.5, s[k + 3] + 0.5);
    c.x = s[k + 2];
    c.y = s[k + 3];
  }
  return Array.from(curves.values(), (v) => ({
    colour: '#' + v.color.toString(16).padStart(6, '0'), width: v.width, path: v.path,
  }));
}
