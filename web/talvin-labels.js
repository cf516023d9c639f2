// Which label of a form names which edit is the engine's to say (the same
// rule captions the desktop's sliders): the page reads its form into
// records, the engine answers in reading order.
'use strict';

// [{edit, label, heading}]: the elements laid out for the form, label and
// heading null where the form has none.
function editCaptions(form, made) {
  const kindOf = (w) => (w.cls === 'QLineEdit' ? 'edit'
    : (w.style || '').includes('underline') ? 'heading' : 'label');
  const widgets = form.widgets
    .filter((w) => w.rect && (w.cls === 'QLineEdit' || (w.cls === 'QLabel' && w.text && !w.picture)))
    .map((w) => ({ name: w.name, kind: kindOf(w), x: w.rect.x, y: w.rect.y, width: w.rect.width, height: w.rect.height }));
  return Talvin.editCaptions(widgets)
    .map((c) => ({ edit: made[c.edit], label: made[c.label] || null, heading: made[c.heading] || null }))
    .filter((c) => c.edit);
}

// Each edit is named by its label, after its column's heading.
function labelEdits(captions) {
  for (const c of captions)
    if (c.label) c.edit.setAttribute('aria-labelledby', [c.heading, c.label].filter(Boolean).map((el) => el.id).join(' '));
}
