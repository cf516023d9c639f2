// A form for a fingertip: each row of edits grows to 44 pixels as the screen
// shows them, its labels centred beside them, and everything under a row moves
// down by what it grew; widths, the graph views' sizes and the order of
// everything stay the form's. A tablet shows the form unscaled; a phone
// scales it to its width, and there the rows grow by 44 pixels over that scale.

const Fingertip = 44;
// Edits whose tops are this close stand in one row (the form's two columns).
const SameRow = 8;

// The rows of a form's edits, top down: {top, bottom, height, grow}; a row
// grows so that the next one starts a fingertip and 2 pixels lower.
function editRows(widgets, fingertip) {
  const edits = widgets.filter((w) => w.cls === 'QLineEdit' && w.rect).map((w) => w.rect).sort((a, b) => a.y - b.y);
  const rows = [];
  for (const r of edits) {
    const row = rows.at(-1);
    if (row && r.y - row.top <= SameRow) row.bottom = Math.max(row.bottom, r.y + r.height);
    else rows.push({ top: r.y, bottom: r.y + r.height, height: r.height });
  }
  rows.forEach((row, i) => {
    const pitch = i + 1 < rows.length ? rows[i + 1].top - row.top : row.height + 2;
    row.grow = Math.max(0, fingertip + 2 - pitch);
  });
  return rows;
}

// Where a widget's rect goes: down by what the rows started above it grew;
// an edit as tall as a fingertip, a label of its row centred beside it.
function moved(w, rows, fingertip) {
  const r = w.rect;
  let i = -1, before = 0;
  while (i + 1 < rows.length && rows[i + 1].top <= r.y + SameRow) {
    if (i >= 0) before += rows[i].grow;
    ++i;
  }
  const row = rows[i];
  if (row && r.y < row.bottom && r.height <= fingertip) {
    if (w.cls === 'QLineEdit') return { ...r, y: r.y + before, height: Math.max(r.height, fingertip) };
    return { ...r, y: r.y + before + (fingertip - row.height) / 2 };
  }
  return { ...r, y: r.y + before + (row ? row.grow : 0) };
}

// The form with its rows grown for a screen that shows it at scale, its
// window as much taller; grown says by how much.
export function formForTouch(form, scale = 1) {
  const fingertip = Math.ceil(Fingertip / scale);
  const rows = editRows(form.widgets, fingertip);
  const grown = rows.reduce((sum, row) => sum + row.grow, 0);
  if (!grown) return form;
  return {
    ...form,
    widgets: form.widgets.map((w) => (w.rect ? { ...w, rect: moved(w, rows, fingertip) } : w)),
    outer: { ...form.outer, height: form.outer.height + grown },
    grown,
  };
}
