// Which label of a form names which edit is the engine's to say (the same
// rule captions the desktop's sliders): the page reads its form into
// records, the engine answers in reading order.
import { Talvin } from '../engine.js';
import { captionWidgets } from './captionwidgets.js';

// [{edit, label, heading}]: the elements laid out for the form, label and
// heading null where the form has none.
export function editCaptions(form, made) {
  return Talvin.editCaptions(captionWidgets(form))
    .map((c) => ({ edit: made[c.edit], label: made[c.label] || null, heading: made[c.heading] || null }))
    .filter((c) => c.edit);
}

// Each edit is named by its label, after its column's heading.
export function labelEdits(captions) {
  for (const c of captions)
    if (c.label) c.edit.setAttribute('aria-labelledby', [c.heading, c.label].filter(Boolean).map((e) => e.id).join(' '));
}
