// The journal of a case window: each run under its heading, its quantities
// measured against the theory, in the engine's words.
import { el } from '../dom.js';
import { Talvin } from '../engine.js';
import { focusWindow, setFirstFocus } from '../desk/focus.js';
import { closeWindow, makeWindow, raise } from '../desk/windows.js';
import { lastInput } from '../input/lastinput.js';

// A run's rows under its heading, in the journal and the report alike: its
// quantities, a note under its quantity across the row, case 5's tuning.
export function appendRunRows(table, run) {
  for (const row of run.rows) {
    const tr = table.insertRow();
    row.forEach((cell) => { tr.insertCell().textContent = cell; });
    if (row.length === 1) tr.cells[0].colSpan = 4;
  }
  if (run.tuning) {
    const t = table.insertRow().insertCell();
    t.colSpan = 4;
    t.textContent = run.tuning;
  }
}

function journalTable(panel) {
  const table = el('table', { className: 'journal' });
  // A measurement and its fit come first, as on the desktop.
  for (const line of panel.engine.labLines()) {
    const cell = table.insertRow().insertCell();
    cell.colSpan = 4;
    cell.textContent = line;
  }
  const runs = panel.engine.journal();
  if (!runs.length) {
    table.insertRow().insertCell().textContent = Talvin.noRunsText();
    return table;
  }
  const head = table.createTHead().insertRow();
  Talvin.journalHeads().forEach((h) => head.appendChild(el('th', { text: h })));
  for (const run of runs) {
    const title = table.insertRow().insertCell();
    title.colSpan = 4;
    title.className = 'run';
    const swatch = el('span', { className: 'swatch' });
    swatch.style.background = run.colour;
    title.append(swatch, run.heading);
    appendRunRows(table, run);
  }
  return table;
}

export function showJournal(panel) {
  if (!panel.journalWindow) {
    const outer = { x: panel.win.offsetLeft + panel.win.offsetWidth + 8, y: panel.win.offsetTop, width: 560, height: 300 };
    const { win, client } = makeWindow({ title: Talvin.toolWindowTitle('journal', panel.title), outer },
      { onClose: closeWindow, tool: true });
    win.dataset.journal = panel.number;
    client.classList.add('journal-client');
    // The table scrolls: the keyboard reaches it, and Escape closes the window.
    client.tabIndex = 0;
    client.setAttribute('role', 'group');
    client.setAttribute('aria-label', 'Таблица построений');
    setFirstFocus(win, client);
    panel.journalWindow = { win, fill: () => client.replaceChildren(journalTable(panel)) };
  }
  panel.journalWindow.fill();
  panel.journalWindow.win.hidden = false;
  raise(panel.journalWindow.win);
  // From the keyboard the table takes the focus, to scroll and to close it.
  if (lastInput === 'keyboard') focusWindow(panel.journalWindow.win);
}
