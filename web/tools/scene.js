// Paints the engine's primitives on a 2D canvas, scaled to fit and keeping
// their shape: the picture of the setup, and the marks over a view (the time
// cursor), the same lists the desktop paints with QPainter.
export function paintScene(g, frame, width, height) {
  const [sw, sh] = frame.size;
  if (!(sw > 0 && sh > 0)) return;
  const k = Math.min(width / sw, height / sh);
  g.save();
  g.translate((width - sw * k) / 2, (height - sh * k) / 2);
  g.scale(k, k);
  for (const p of frame.scene) {
    const pts = p.points;
    // The setup's strokes are round; the marks' square, as a plain pen's.
    const round = p.roundEnds !== false;
    g.lineCap = round ? 'round' : 'square';
    g.lineJoin = round ? 'round' : 'bevel';
    g.lineWidth = p.width;
    g.globalAlpha = (p.alpha ?? 255) / 255;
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
    } else if (p.kind === 'ellipse') {
      const [a, b] = pts;
      g.ellipse((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, Math.abs(b[0] - a[0]) / 2, Math.abs(b[1] - a[1]) / 2,
        0, 0, 2 * Math.PI);
    } else {
      pts.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
      if (p.kind === 'polygon') g.closePath();
    }
    if (p.fill && (p.kind === 'rect' || p.kind === 'polygon' || p.kind === 'ellipse')) g.fill();
    if (p.stroke) g.stroke();
  }
  g.globalAlpha = 1;
  g.restore();
}
