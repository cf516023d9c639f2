// Paints the engine's picture of the setup (its list of primitives) on a 2D
// canvas, antialiased, scaled to fit and keeping its shape: the same list the
// desktop paints with QPainter.
export function paintScene(g, frame, width, height) {
  const [sw, sh] = frame.size;
  if (!(sw > 0 && sh > 0)) return;
  const k = Math.min(width / sw, height / sh);
  g.save();
  g.translate((width - sw * k) / 2, (height - sh * k) / 2);
  g.scale(k, k);
  g.lineCap = 'round';
  g.lineJoin = 'round';
  for (const p of frame.scene) {
    const pts = p.points;
    g.lineWidth = p.width;
    g.strokeStyle = p.stroke || 'transparent';
    g.fillStyle = p.fill || 'transparent';
    if (p.kind === 'text') {
      g.font = `${p.italic ? 'italic ' : ''}${p.bold ? 'bold ' : ''}${p.fontSize}px "DejaVu Sans", sans-serif`;
      g.textAlign = 'center';
      g.textBaseline = 'alphabetic';
      g.fillText(p.text, pts[0][0], pts[0][1]);
      continue;
    }
    g.beginPath();
    if (p.kind === 'rect') {
      const [a, b] = pts;
      g.rect(Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.abs(b[0] - a[0]), Math.abs(b[1] - a[1]));
    } else {
      pts.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
      if (p.kind === 'polygon') g.closePath();
    }
    if (p.fill && (p.kind === 'rect' || p.kind === 'polygon')) g.fill();
    if (p.stroke) g.stroke();
  }
  g.restore();
}
