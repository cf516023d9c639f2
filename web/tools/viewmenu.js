// The graph view's menu: the journal, the motion, the sliders, pictures,
// data and the report.
import { nextTask } from '../dom.js';
import { closeMenus, dropdown, focusMenuEntry, keepOnScreen } from '../desk/menus.js';
import { Talvin } from '../engine.js';
import { copyPicture, saveCsv, savePicture } from './export.js';
import { showExplore } from './explore.js';
import { showJournal } from './journal.js';
import { chooseLabFile } from './labdata.js';
import { prepareMotion, showMotion } from './motion.js';
import { openReport } from './report.js';

// A tool window opens in a task after the tap that chose it, or in several,
// a step a task: the menu is closed and painted first, and the window's own
// work holds up no tap.
const later = (...steps) => () => steps.reduce((done, step) => done.then(nextTask).then(step), Promise.resolve());

// What each of the engine's entries does here, by its name.
function acts(panel, view) {
  return {
    journal: () => showJournal(panel),
    motion: later(() => prepareMotion(panel), () => showMotion(panel)),
    explore: later(() => showExplore(panel)),
    labData: () => chooseLabFile(panel),
    copyPicture: () => copyPicture(panel, view),
    saveData: () => saveCsv(panel),
    report: () => openReport(panel),
  };
}

function entries(panel, view) {
  const act = acts(panel, view);
  return Talvin.viewMenuEntries().map((e) => {
    if (e.text === '') return { separator: true };
    if (e.name === 'savePicture') {
      return { text: e.text, items: Talvin.pictureFormats().map((f, i) => ({
        text: f.label, run: () => savePicture(panel, view, i),
      })) };
    }
    return { text: e.text, run: act[e.name] };
  });
}

// The menu of the view'th view of a case window at (x, y) of the screen; from
// the keyboard its first entry takes the focus.
export function viewMenu(panel, view, x, y, { keyboard = false } = {}) {
  closeMenus();
  const popup = dropdown(entries(panel, view));
  popup.classList.add('popup');
  popup.setAttribute('aria-label', 'Меню графика');
  popup.dataset.case = panel.number;
  popup.dataset.view = view;
  popup.style.cssText = `display:block; position:fixed; left:${x}px; top:${y}px; z-index:100000`;
  popup.addEventListener('mousedown', (e) => e.preventDefault());
  document.getElementById('desk').appendChild(popup);
  keepOnScreen(popup);
  if (keyboard) focusMenuEntry(popup.querySelector('[role="menuitem"]'));
  const close = (e) => {
    if (popup.contains(e.target)) return;
    popup.remove();
    removeEventListener('mousedown', close, true);
  };
  addEventListener('mousedown', close, true);
}
