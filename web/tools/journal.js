// The journal of a case window: each run under its heading, its quantities
// measured against the theory, in the engine's words.
import { el } from '../dom.js';
import { Talvin } from '../engine.js';
import { focusWindow, setFirstFocus } from '../desk/focus.js';
import { tileTools } from '../desk/tiles.js';
import { closeWindow, makeWindow, placeBeside, raise } from '../desk/windows.js';
import { lastInput } from '../input/lastinput.js';

// A run's rows under its heading, in the journal and the report alike: its
// quantities, each named in a row header, a note under its quantity across
// the row, case 5's tuning. 'body' is the run's own row group.
export function appendRunRows(body, run) {
  for (const row of run.rows) {
    const tr = body.insertRow();
    row.forEach((cell, i) => {
      const c = i === 0 && row.length > 1 ? tr.appendChild(body.ownerDocument.createElement('th')) : tr.insertCell();
      if (c.tagName === 'TH') c.scope = 'row';
      c.textContent = cell;
    });
    if (row.length === 1) tr.cells[0].colSpan = 4;
  }
  if (run.tuning) {
    const t = body.insertRow().insertCell();
    t.colSpan = 4;
    t.textContent = run.tuning;
  }
}

// A run's heading over its rows, as the header of its row group, with its
// colour's swatch.
export function appendRun(table, run, swatch) {
  const body = table.createTBody();
  const title = body.insertRow().appendChild(table.ownerDocument.createElement('th'));
  title.colSpan = 4;
  title.scope = 'rowgroup';
  title.className = 'run';
  title.append(swatch, run.heading);
  return body;
}

function journalTable(panel) {
  const runs = panel.engine.journal();
  const table = el('table', { className: 'journal' });
  // A measurement and its fit come first, as on the desktop.
  const lab = panel.engine.labLines();
  if (lab.length) {
    const body = table.createTBody();
    for (const line of lab) {
      const cell = body.insertRow().insertCell();
      cell.colSpan = 4;
      cell.textContent = line;
    }
  }
  if (!runs.length) {
    table.insertRow().insertCell().textContent = Talvin.noRunsText();
    return table;
  }
  table.createCaption().textContent = 'Таблица построений';
  table.caption.className = 'visually-hidden';
  const head = table.createTHead().insertRow();
  Talvin.journalHeads().forEach((h) => head.appendChild(el('th', { text: h, scope: 'col' })));
  for (const run of runs) {
    const swatch = el('span', { className: 'swatch' });
    swatch.style.background = run.colour;
    appendRunRows(appendRun(table, run, swatch), run);
  }
  return table;
}

export function showJournal(panel) {
  if (!panel.journalWindow) {
    // Beside the case window and whole on the screen, as the other tool windows open.
    const outer = placeBeside(panel, null, 560, 300);
    const close = (win) => {
      closeWindow(win);
      tileTools(panel);
    };
    const { win, client } = makeWindow({ title: Talvin.toolWindowTitle('journal', panel.title), outer },
      { onClose: close, tool: true });
    win.dataset.journal = panel.number;
    client.classList.add('journal-client');
    // The table scrolls: the keyboard reaches it, and Escape closes the window.
    client.tabIndex = 0;
    client.setAttribute('role', 'region');
    client.setAttribute('aria-label', 'Таблица построений');
    setFirstFocus(win, client);
    panel.journalWindow = { win, fill: () => client.replaceChildren(journalTable(panel)) };
  }
  panel.journalWindow.fill();
  panel.journalWindow.win.hidden = false;
  raise(panel.journalWindow.win);
  tileTools(panel);
  // From the keyboard the table takes the focus, to scroll and to close it.
  if (lastInput === 'keyboard') focusWindow(panel.journalWindow.win);
}
