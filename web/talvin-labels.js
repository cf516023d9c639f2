// Which label of a form names which edit: the nearest label ending left of
// the edit on the same line, as a student reads the form, after the heading
// of its column where the form has one (case 5's load and damper have fields
// of the same names).
'use strict';

function labelEdits(form, made) {
  const labels = form.widgets.filter((w) => w.cls === 'QLabel' && w.rect && w.text && !w.picture);
  const headings = labels.filter((l) => (l.style || '').includes('underline'));
  const right = (w) => w.rect.x + w.rect.width;
  for (const edit of form.widgets.filter((w) => w.cls === 'QLineEdit' && w.rect)) {
    const middle = edit.rect.y + edit.rect.height / 2;
    const label = labels
      .filter((l) => !headings.includes(l) && right(l) <= edit.rect.x + 4 &&
        Math.abs(l.rect.y + l.rect.height / 2 - middle) <= edit.rect.height / 2 + 2)
      .sort((a, b) => right(b) - right(a))[0];
    if (!label || !made[label.name]) continue;
    const heading = headings
      .filter((h) => Math.abs(h.rect.x - label.rect.x) <= 4 && h.rect.y < label.rect.y)
      .sort((a, b) => b.rect.y - a.rect.y)[0];
    const ids = [heading && made[heading.name], made[label.name]].filter(Boolean).map((el) => el.id);
    made[edit.name].setAttribute('aria-labelledby', ids.join(' '));
  }
}
