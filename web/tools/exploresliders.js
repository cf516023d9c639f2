// The rows of "Исследовать…": one slider per parameter in the form's reading
// order, each captioned as its edit, under its column's heading where the
// form has them, with its value and a button to a notable value.
import { el, uniqueId } from '../dom.js';

// Makes the rows into 'rows' for the engine's sliders; gives {tag: row}, row
// = {input, value, snap, ticks, label, notables}.
export function makeSliderRows(panel, rows, engineSliders) {
  const sliders = {};
  const captionOf = new Map(panel.captions.map((c) => [c.edit.dataset.tag, c]));
  const order = (s) => panel.captions.indexOf(captionOf.get(String(s.tag)));
  let heading = null, headingRow = null;
  for (const s of engineSliders.sort((a, b) => order(a) - order(b))) {
    const caption = captionOf.get(String(s.tag));
    if (caption?.heading && caption.heading !== heading) {
      heading = caption.heading;
      headingRow = el('div', { className: 'explore-heading', id: uniqueId('explore-heading'), text: heading.textContent });
      rows.appendChild(headingRow);
    }
    const row = el('div', { className: 'explore-row' });
    const label = el('label', { text: caption?.label ? caption.label.textContent : s.label, id: uniqueId('explore-label') });
    const input = el('input');
    input.type = 'range';
    input.min = 0;
    input.step = 1;
    input.id = uniqueId('explore');
    input.dataset.tag = s.tag;
    label.htmlFor = input.id;
    // Named as its edit: after the heading where case 5 has two columns of the same names.
    if (caption?.heading) input.setAttribute('aria-labelledby', `${headingRow.id} ${label.id}`);
    const ticks = el('datalist', { id: uniqueId('ticks') });
    input.setAttribute('list', ticks.id);
    const value = el('output');
    value.htmlFor = input.id;
    const snap = el('button', { type: 'button', text: '◆', 'aria-label': `${s.label}: к особому значению` });
    row.append(label, input, ticks, value, snap);
    rows.appendChild(row);
    sliders[s.tag] = { input, value, snap, ticks, label: s.label, notables: [] };
  }
  return sliders;
}

// Each row at the engine's slider: its range, position, value and notables.
export function placeSliders(sliders, engineSliders) {
  for (const s of engineSliders) {
    const row = sliders[s.tag];
    row.input.max = s.steps;
    row.input.value = s.position;
    row.input.setAttribute('aria-valuetext', `${s.label} = ${s.text}`);
    row.value.textContent = s.text;
    row.notables = s.notables;
    row.snap.disabled = s.notables.length === 0;
    row.snap.title = s.notables.map((n) => n.said).join('\n') || 'нет особых значений';
    row.ticks.replaceChildren(...s.notables.map((n) => {
      const o = el('option');
      o.value = n.position;
      o.label = n.name;
      return o;
    }));
  }
}
