// What is drawn over a view and never into its picture: the readout's
// crosshair and ring, and the motion window's time cursor.

// r: {x, y, colour} of the point read, in the view's pixels.
export function paintReadout(g, r, width, height) {
  g.strokeStyle = '#808080';
  g.setLineDash([1, 1]);
  g.beginPath();
  g.moveTo(0, r.y + 0.5); g.lineTo(width, r.y + 0.5);
  g.moveTo(r.x + 0.5, 0); g.lineTo(r.x + 0.5, height);
  g.stroke();
  g.setLineDash([]);
  g.strokeStyle = r.colour;
  g.lineWidth = 1.5;
  g.beginPath();
  g.arc(r.x + 0.5, r.y + 0.5, 3.5, 0, 2 * Math.PI);
  g.stroke();
}

// marks: [{kind: 'line' | 'ring', x, y}] as the engine gives them; the ring in
// the run's colour on a white halo.
export function paintCursor(g, marks, colour, height) {
  for (const m of marks) {
    g.beginPath();
    if (m.kind === 'line') {
      g.strokeStyle = 'rgba(96,96,96,0.8)';
      g.lineWidth = 1;
      g.moveTo(m.x + 0.5, 0);
      g.lineTo(m.x + 0.5, height);
      g.stroke();
    } else {
      g.arc(m.x + 0.5, m.y + 0.5, 5, 0, 2 * Math.PI);
      g.strokeStyle = '#ffffff';
      g.lineWidth = 4;
      g.stroke();
      g.strokeStyle = colour;
      g.lineWidth = 2;
      g.stroke();
    }
  }
}
