// The form's widgets in a window's client area, at their places: edits,
// graph views, push buttons, labels and pictures.
import { el, uniqueId } from '../dom.js';

function widgetElement(w) {
  if (w.cls === 'QLineEdit') {
    const input = el('input');
    input.type = 'text';
    input.value = w.text || '';
    input.dataset.tag = w.tag;
    input.spellcheck = false;
    input.autocomplete = 'off';
    return input;
  }
  if (w.cls === 'ImgGraphView') {
    const canvas = el('canvas', { className: 'graph' });
    canvas.width = w.rect.width;
    canvas.height = w.rect.height;
    return canvas;
  }
  if (w.cls === 'QPushButton') return el('button', { type: 'button', text: w.text });
  // The phase portrait's caption: x with a dot above, of x.
  if (w.cls === 'TPaintBox') return el('div', { className: 'label', text: 'ẋ(x)' });
  const label = el('div', { className: 'label' + (w.wrap ? ' wrap' : '') });
  if (w.picture) {
    const img = el('img', { src: 'forms/' + w.picture, alt: '' });
    img.width = w.rect.width;
    img.height = w.rect.height;
    label.appendChild(img);
  } else {
    label.textContent = w.text || '';
  }
  if (w.centred) label.style.textAlign = 'center';
  if (w.style) label.style.cssText += w.style;
  return label;
}

// {name: element} for every widget placed.
export function layOut(form, client) {
  const made = {};
  for (const w of form.widgets) {
    if (!w.rect) continue;
    const e = widgetElement(w);
    e.dataset.name = w.name;
    e.id = uniqueId(w.name);
    e.style.left = w.rect.x + 'px';
    e.style.top = w.rect.y + 'px';
    e.style.width = w.rect.width + 'px';
    e.style.height = w.rect.height + 'px';
    client.appendChild(e);
    made[w.name] = e;
  }
  return made;
}

// A canvas of the view's size and place just above it, for what is drawn over
// the view and never into its picture (readout, time cursor, preview).
export function layerOver(canvas, className) {
  const layer = el('canvas', { className });
  // The view's own size: its picture may hold more pixels on a dense screen.
  layer.width = parseFloat(canvas.style.width) || canvas.width;
  layer.height = parseFloat(canvas.style.height) || canvas.height;
  layer.style.cssText = canvas.style.cssText;
  canvas.after(layer);
  return layer;
}
