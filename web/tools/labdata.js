// "Данные опыта…" on the page: a file chosen or dropped on a case window is
// read in the browser (never sent anywhere) and handed to the engine as text;
// the preview, the window with the fit and its buttons show what the engine
// decides. The points are painted over the views by the panel.
import { el } from '../dom.js';
import { Talvin } from '../engine.js';
import { setFirstFocus } from '../desk/focus.js';
import { messageBox } from '../desk/messagebox.js';
import { closeWindow, makeWindow, placeBeside, raise } from '../desk/windows.js';
import { paintScene } from './scene.js';

// Qt's file dialog on the desktop, the browser's chooser here.
export function chooseLabFile(panel) {
  const input = el('input', { type: 'file', accept: '.csv,.txt,.tsv,.dat,.zip,text/*' });
  input.hidden = true;
  input.dataset.labFile = panel.number;
  input.addEventListener('change', () => {
    if (input.files.length) readLabFile(panel, input.files[0]);
    input.remove();
  });
  document.body.appendChild(input);
  input.click();
}

// A file too large is refused on its size, before a byte is read.
export async function readLabFile(panel, file) {
  const refusal = Talvin.labSizeRefusal(file.size);
  if (refusal) {
    messageBox('Ошибка', refusal);
    return;
  }
  // Bytes, not a string: the engine reads them as the desktop reads a file,
  // and they reach it in one copy.
  const bytes = new Uint8Array(await file.arrayBuffer());
  const archive = Talvin.labIsArchive(bytes.subarray(0, 4))
    ? (await import('./talvin-unzip.js')).archiveReader(bytes) // beside the page's bundle
    : null;
  const preview = panel.engine.labOpen(file.name, bytes, archive);
  if (preview) showPreview(panel, preview);
}

// A file dropped anywhere on the case window opens the same way.
export function acceptDrops(panel) {
  panel.win.addEventListener('dragover', (e) => {
    if (e.dataTransfer.types.includes('Files')) e.preventDefault();
  });
  panel.win.addEventListener('drop', (e) => {
    if (e.dataTransfer.files.length !== 1) return;
    e.preventDefault();
    readLabFile(panel, e.dataTransfer.files[0]);
  });
}

function select(options, chosen) {
  const s = el('select');
  options.forEach((text, i) => s.appendChild(el('option', { text, value: String(i) })));
  s.value = String(chosen);
  return s;
}

function row(form, label, control) {
  const id = `lab-${form.childElementCount}-${Math.random().toString(36).slice(2, 8)}`;
  control.id = id;
  form.append(el('label', { text: label, for: id }), control);
  return control;
}

function previewTable(preview) {
  const table = el('table', { className: 'lab-rows' });
  const head = table.createTHead().insertRow();
  preview.headers.forEach((h) => head.appendChild(el('th', { text: h })));
  for (const r of preview.rows) {
    const tr = table.insertRow();
    r.forEach((cell) => { tr.insertCell().textContent = cell; });
  }
  return table;
}

// A preview is made afresh for each file: the one before goes.
function closePreview(panel) {
  if (!panel.labPreview) return;
  closeWindow(panel.labPreview.win);
  panel.labPreview.win.remove();
  panel.labPreview = null;
}

function showPreview(panel, first) {
  closePreview(panel);
  const outer = placeBeside(panel, null, 460, 430);
  const { win, client } = makeWindow({ title: `Данные опыта: ${first.format}`, outer },
    { onClose: () => closePreview(panel), tool: true });
  win.dataset.labPreview = panel.number;
  client.classList.add('lab-client');
  const summary = el('p', { className: 'lab-summary' });
  const rows = el('div', { className: 'lab-table' });
  const form = el('div', { className: 'lab-form' });
  const c = first.captions;
  const separator = row(form, c.separator, select(first.separators, first.separator));
  const decimal = row(form, c.decimal, select(first.marks, first.decimal));
  const dataSet = row(form, c.dataSet, select(first.dataSets, first.dataSet));
  dataSet.disabled = first.dataSets.length < 2;
  const time = row(form, c.argument, select(first.headers, 0));
  const value = row(form, c.value, select(first.headers, Math.min(1, first.headers.length - 1)));
  const kind = row(form, c.kind, select(first.kinds, 0));
  const unit = row(form, c.units, select(first.units, 0));
  const shift = row(form, c.release, el('input', { type: 'text', value: '0' }));
  const toMaximum = row(form, c.toMaximum, el('input', { type: 'checkbox' }));
  const sort = row(form, c.sort, el('input', { type: 'checkbox' }));
  toMaximum.addEventListener('change', () => { shift.disabled = toMaximum.checked; });
  const fill = (p) => {
    summary.textContent = p.summary;
    rows.replaceChildren(previewTable(p));
  };
  fill(first);
  const reread = () => fill(panel.engine.labReread(Number(separator.value), Number(decimal.value),
    Number(dataSet.value)));
  [separator, decimal, dataSet].forEach((s) => s.addEventListener('change', reread));
  const show = el('button', { type: 'button', text: c.show });
  const cancel = el('button', { type: 'button', text: c.cancel });
  show.addEventListener('click', () => {
    const shown = panel.engine.labShow({
      time: Number(time.value), value: Number(value.value), kind: Number(kind.value), unit: Number(unit.value),
      shift: shift.value, toMaximum: toMaximum.checked, sort: sort.checked,
    });
    if (!shown) return;
    closePreview(panel);
    showLabWindow(panel);
    panel.refresh();
  });
  cancel.addEventListener('click', () => closePreview(panel));
  const buttons = el('div', { className: 'lab-buttons' });
  buttons.append(show, cancel);
  client.append(summary, rows, form, buttons);
  setFirstFocus(win, time);
  panel.labPreview = { win };
  raise(win);
}

export function showLabWindow(panel) {
  if (!panel.labWindow) {
    const outer = placeBeside(panel, null, 460, 330);
    const { win, client } = makeWindow({ title: `Данные опыта — ${panel.title}`, outer },
      { onClose: closeWindow, tool: true });
    win.dataset.labData = panel.number;
    client.classList.add('lab-client');
    const text = el('p', { className: 'lab-lines' });
    const captions = panel.engine.labCaptions();
    const fit = el('button', { type: 'button', text: captions.fit });
    const transfer = el('button', { type: 'button', text: captions.transfer });
    // The fit a step at a time, each in a task of its own, so the page
    // answers between steps; the window says it is at work meanwhile.
    fit.addEventListener('click', async () => {
      fit.disabled = true;
      transfer.disabled = true;
      text.textContent = captions.fitting;
      let state = panel.engine.labFitStart();
      while (state === 'running') {
        await new Promise((next) => setTimeout(next, 0));
        state = panel.engine.labFitStep();
      }
      fit.disabled = false;
      panel.refresh(); // fills this window too
    });
    transfer.addEventListener('click', () => {
      for (const [tag, value] of panel.engine.labTransfer()) {
        const edit = panel.edits[tag];
        if (edit) edit.value = value;
      }
      panel.refresh();
    });
    const buttons = el('div', { className: 'lab-buttons' });
    buttons.append(fit, transfer);
    const residuals = residualCanvas();
    const boxes = freeBoxes(panel, captions);
    client.append(text, residuals, boxes.row, buttons);
    setFirstFocus(win, fit);
    panel.labWindow = {
      win,
      fill: () => {
        const lines = panel.engine.labLines();
        text.textContent = lines.join('\n');
        transfer.disabled = lines.length < 2;
        boxes.fill();
        paintResiduals(residuals, JSON.parse(panel.engine.labResiduals()));
      },
    };
  }
  panel.labWindow.fill();
  panel.labWindow.win.hidden = false;
  raise(panel.labWindow.win);
}

// The residual view: the engine's picture of data minus model, on white at
// the engine's size; hidden until there is a fit.
function residualCanvas() {
  const canvas = el('canvas', { className: 'lab-residuals' });
  canvas.hidden = true;
  return canvas;
}

function paintResiduals(canvas, frame) {
  canvas.hidden = !frame.scene.length;
  if (canvas.hidden) return;
  [canvas.width, canvas.height] = frame.size;
  // Its words, for a reader that cannot see the picture.
  canvas.setAttribute('aria-label', frame.scene.filter((p) => p.kind === 'text').map((p) => p.text).join(' · '));
  const g = canvas.getContext('2d');
  g.fillStyle = '#ffffff';
  g.fillRect(0, 0, canvas.width, canvas.height);
  paintScene(g, frame, canvas.width, canvas.height);
}

// A check box for each parameter the case lets the student free or fix.
function freeBoxes(panel, captions) {
  const row = el('div', { className: 'lab-free' });
  const offers = panel.engine.labOffers();
  const inputs = [];
  if (offers.length) row.append(el('span', { text: captions.freeParameters }));
  for (const offer of offers) {
    const input = el('input', { type: 'checkbox' });
    input.dataset.parameter = offer.caption;
    input.addEventListener('change', () => panel.engine.labSetFree(offer.index, input.checked));
    const label = el('label');
    label.append(input, offer.caption);
    row.append(label);
    inputs.push(input);
  }
  const fill = () => {
    panel.engine.labOffers().forEach((o, i) => { inputs[i].checked = o.free; });
  };
  return { row, fill };
}
