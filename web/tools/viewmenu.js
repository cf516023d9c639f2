// The graph view's menu: the journal, the motion, the sliders, pictures,
// data and the report.
import { closeMenus, dropdown, focusMenuEntry, keepOnScreen } from '../desk/menus.js';
import { copyPicture, saveCsv, savePng, saveSvg } from './export.js';
import { showExplore } from './explore.js';
import { showJournal } from './journal.js';
import { showMotion } from './motion.js';
import { openReport } from './report.js';

function entries(panel, view) {
  return [
    { text: 'Журнал построений…', run: () => showJournal(panel) },
    { text: 'Движение…', run: () => showMotion(panel) },
    { text: 'Исследовать…', run: () => showExplore(panel) },
    { separator: true },
    { text: 'Копировать рисунок', run: () => copyPicture(panel, view) },
    { text: 'Сохранить рисунок…', items: [
      { text: 'PNG 1×', run: () => savePng(panel, view, 1) },
      { text: 'PNG 2×', run: () => savePng(panel, view, 2) },
      { text: 'PNG 4×', run: () => savePng(panel, view, 4) },
      { text: 'SVG', run: () => saveSvg(panel, view) },
    ] },
    { text: 'Сохранить данные…', run: () => saveCsv(panel) },
    { text: 'Отчёт…', run: () => openReport(panel) },
  ];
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
