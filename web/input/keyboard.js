// The page from the keyboard, as the desktop's Qt windows: Alt or F10 to the
// menu line, Shift+F10 or the context-menu key for a view's menu, Ctrl+F6 to
// the next window, Escape to close the innermost thing, Alt+← and Alt+→ along
// a curve.
import { panelOf, hoveredPanel } from '../case/cases.js';
import { focusWindow, menuReturnTarget, setMenuReturn } from '../desk/focus.js';
import { closeMenus } from '../desk/menus.js';
import { raise, windowAfter } from '../desk/windows.js';
import { Talvin } from '../engine.js';
import { viewMenu } from '../tools/viewmenu.js';
import { enterMenuLine, onMenuKey, onMenuLineKey } from './menukeys.js';

// The view's menu from the keyboard: of the view under the mouse, else of the
// first view of the window with the focus; pressed again, of the next view.
function viewMenuFromKeyboard() {
  const popup = document.querySelector('.dropdown.popup');
  const win = (document.activeElement && document.activeElement.closest('.window[data-case]')) ||
    (popup && document.querySelector(`.window[data-case="${popup.dataset.case}"]`)) ||
    document.querySelector('#desk > .window.active[data-case]');
  const panel = win && panelOf(win.dataset.case);
  if (!panel) return false;
  let view = panel.hovered ? panel.hovered.index : 0;
  if (popup && popup.dataset.case === String(panel.number)) view = (Number(popup.dataset.view) + 1) % panel.views.length;
  const canvas = panel.views[view];
  const box = canvas.getBoundingClientRect();
  const from = document.activeElement;
  const back = from.closest('.dropdown') ? menuReturnTarget() : from;
  panel.overlays[view].hideReadout();
  viewMenu(panel, view, box.left + box.width / 2, box.top + box.height / 2, { keyboard: true });
  setMenuReturn(back);
  return true;
}

// The next (or previous) window of the desk takes the focus.
function nextWindow(step) {
  const here = document.activeElement && document.activeElement.closest('.window');
  const next = windowAfter(here, step);
  if (!next) return;
  closeMenus();
  raise(next);
  focusWindow(next);
}

export function setUpKeyboard() {
  let altAlone = false;
  // Escape closes the innermost thing: an open menu, also one opened by the
  // mouse while the focus stays in a window, before the window itself.
  addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || document.querySelector('dialog[open]')) return;
    const el = document.activeElement;
    if (el && el.closest('.menubar, .dropdown')) return;
    const menuOpen = Boolean(document.querySelector('.dropdown.popup, .menu.open'));
    if (Talvin.escapeTarget(menuOpen, false) !== 'menu') return;
    e.preventDefault();
    e.stopPropagation();
    closeMenus();
  }, true);
  addEventListener('keydown', (e) => {
    altAlone = e.key === 'Alt' && !e.repeat;
    if (document.querySelector('dialog[open]')) return;
    if (e.key === 'F6' && e.ctrlKey) {
      e.preventDefault();
      nextWindow(e.shiftKey ? -1 : 1);
      return;
    }
    const el = document.activeElement;
    const viewMenuKey = (e.key === 'F10' && e.shiftKey) || e.key === 'ContextMenu';
    if (viewMenuKey && el && el.closest('.dropdown.popup')) {
      e.preventDefault();
      viewMenuFromKeyboard();
      return;
    }
    const entry = el && el.getAttribute('role') === 'menuitem' ? el : null;
    if (entry && entry.closest('.dropdown')) return onMenuKey(e, entry);
    if (entry && entry.closest('.menubar')) return onMenuLineKey(e, entry.closest('.menu'));
    if (e.key === 'F10' && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      if (e.shiftKey) viewMenuFromKeyboard();
      else enterMenuLine();
    } else if (e.key === 'ContextMenu') {
      if (viewMenuFromKeyboard()) e.preventDefault();
    }
  });
  // Alt pressed and let go alone: to the menu line and back, as in Qt.
  addEventListener('keyup', (e) => {
    if (e.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    if (document.querySelector('dialog[open]')) return;
    e.preventDefault();
    if (document.activeElement && document.activeElement.closest('.menubar, .dropdown')) closeMenus();
    else enterMenuLine();
  });
  addEventListener('pointerdown', () => { altAlone = false; }, true);
  // The context-menu key also sends this; its menu is already open.
  addEventListener('contextmenu', (e) => {
    if (e.target.closest && e.target.closest('.dropdown.popup')) e.preventDefault();
  }, true);
}

// Alt+← and Alt+→ move the readout of the view under the mouse along its curve.
export function setUpReadoutKeys() {
  addEventListener('keydown', (e) => {
    if (!e.altKey || (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight')) return;
    const panel = hoveredPanel();
    if (!panel) return;
    e.preventDefault();
    panel.hovered.readout(0, 0, e.key === 'ArrowLeft' ? -1 : 1);
  });
}
