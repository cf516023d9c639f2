// What is drawn over a view and never into its picture: the readout's
// crosshair and ring (the time cursor comes from the engine as primitives).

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
