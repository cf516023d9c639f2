// The records the engine captions a form's edits from: each placed edit,
// and each text label as a label or, underlined, as a column's heading.

export function captionWidgets(form) {
  const kindOf = (w) => (w.cls === 'QLineEdit' ? 'edit'
    : (w.style || '').includes('underline') ? 'heading' : 'label');
  return form.widgets
    .filter((w) => w.rect && (w.cls === 'QLineEdit' || (w.cls === 'QLabel' && w.text && !w.picture)))
    .map((w) => ({ name: w.name, kind: kindOf(w), x: w.rect.x, y: w.rect.y, width: w.rect.width, height: w.rect.height }));
}
