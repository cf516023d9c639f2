// Which label of a form names which edit: the nearest label ending left of
// the edit on the same line, as a student reads the form.
'use strict';

function labelEdits(form, made) {
  const labels = form.widgets.filter((w) => w.cls === 'QLabel' && w.rect && w.text && !w.picture);
  for (const edit of form.widgets.filter((w) => w.cls === 'QLineEdit' && w.rect)) {
    const middle = edit.rect.y + edit.rect.height / 2;
    const label = labels
      .filter((l) => l.rect.x + l.rect.width <= edit.rect.x + 4 &&
        Math.abs(l.rect.y + l.rect.height / 2 - middle) <= edit.rect.height / 2 + 2)
      .sort((a, b) => (b.rect.x + b.rect.width) - (a.rect.x + a.rect.width))[0];
    if (label && made[label.name]) made[edit.name].setAttribute('aria-labelledby', made[label.name].id);
  }
}
