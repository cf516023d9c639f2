// The page from the keyboard, as the desktop's Qt windows: Alt or F10 to the
// menu line, arrows, Enter and Escape in the menus, Shift+F10 or the
// context-menu key for a view's menu, Ctrl+F6 to the next window.
'use strict';

// Where the focus goes back when the menus close.
let menuReturn = null;

function menuEntries(list) {
  return Array.from(list.children)
    .filter((e) => e.classList.contains('item'))
    .map((e) => (e.getAttribute('role') === 'menuitem' ? e : e.querySelector(':scope > [role="menuitem"]')));
}

function focusMenuEntry(entry) {
  if (entry) entry.focus({ preventScroll: true });
}

function focusBackFromMenus() {
  const target = menuReturn;
  menuReturn = null;
  const win = document.querySelector('.window.active');
  if (shown(target)) target.focus({ preventScroll: true });
  else if (win) focusWindow(win);
  else document.activeElement.blur();
}

// The menu line of the window with the focus, else of the active one.
function menuLineToFocus() {
  const here = document.activeElement && document.activeElement.closest('.window');
  const win = [here, document.querySelector('#desk > .window.active'), document.querySelector('[data-main]')]
    .find((w) => w && shown(w) && w.querySelector('.menubar'));
  return win && win.querySelector('.menubar');
}

function enterMenuLine() {
  const bar = menuLineToFocus();
  if (!bar) return;
  const from = document.activeElement;
  menuReturn = from && from !== document.body && !from.closest('.menubar, .dropdown') ? from : null;
  raise(bar.closest('.window'));
  focusMenuEntry(bar.querySelector('[role="menuitem"]'));
}

function openTitle(title) {
  closeMenusKeepingFocus();
  if (!title.querySelector('.dropdown')) return false;
  setOpen(title, true);
  focusMenuEntry(menuEntries(title.querySelector('.dropdown'))[0]);
  return true;
}

function closeMenusKeepingFocus() {
  document.querySelectorAll('.menu.open, .item.open').forEach((m) => setOpen(m, false));
}

// Left and Right on the menu line, or in an open menu of it: the next title.
function stepTitle(title, step, open) {
  const titles = Array.from(title.parentElement.children);
  const next = titles[(titles.indexOf(title) + step + titles.length) % titles.length];
  if (!open || !openTitle(next)) {
    closeMenusKeepingFocus();
    focusMenuEntry(next.querySelector(':scope > [role="menuitem"]'));
  }
}

function onMenuLineKey(e, title) {
  switch (e.key) {
    case 'ArrowRight': stepTitle(title, 1, false); break;
    case 'ArrowLeft': stepTitle(title, -1, false); break;
    case 'ArrowDown': case 'Enter': case ' ': openTitle(title); break;
    case 'Escape': case 'F10': closeMenus(); break;
    case 'Tab': closeMenusKeepingFocus(); return;
    default: return;
  }
  e.preventDefault();
}

// Up, Down, Home, End and a first letter move within a menu; Enter runs an
// entry or opens its submenu; Right and Left open and close submenus or go to
// the neighbouring menu of the line; Escape closes one level.
function onMenuKey(e, entry) {
  const owner = entry.closest('.item, .menu, .popup');
  const list = entry.closest('.dropdown');
  const entries = menuEntries(list);
  const at = entries.indexOf(entry);
  const parent = list.parentElement.closest('.item.sub, .menu');
  const sub = entry.getAttribute('aria-haspopup') ? owner : null;
  const move = (i) => focusMenuEntry(entries[(i + entries.length) % entries.length]);
  switch (e.key) {
    case 'ArrowDown': move(at + 1); break;
    case 'ArrowUp': move(at - 1); break;
    case 'Home': move(0); break;
    case 'End': move(-1); break;
    case 'Enter': case ' ':
      if (sub) { setOpen(sub, true); focusMenuEntry(menuEntries(sub.querySelector('.dropdown'))[0]); }
      else entry.click();
      break;
    case 'ArrowRight':
      if (sub) { setOpen(sub, true); focusMenuEntry(menuEntries(sub.querySelector('.dropdown'))[0]); }
      else if (parent && parent.classList.contains('menu')) stepTitle(parent, 1, true);
      else return;
      break;
    case 'ArrowLeft':
      if (parent && parent.classList.contains('item')) {
        setOpen(parent, false);
        focusMenuEntry(parent.querySelector(':scope > [role="menuitem"]'));
      } else if (parent && parent.classList.contains('menu')) stepTitle(parent, -1, true);
      else return;
      break;
    case 'Escape':
      if (parent) {
        setOpen(parent, false);
        focusMenuEntry(parent.querySelector(':scope > [role="menuitem"]'));
      } else {
        closeMenus();
      }
      break;
    case 'Tab': case 'F10': closeMenus(); break;
    default: {
      if (e.key.length !== 1 || e.ctrlKey || e.altKey || e.metaKey) return;
      const letter = e.key.toLowerCase();
      const rest = entries.slice(at + 1).concat(entries.slice(0, at + 1));
      const found = rest.find((x) => x.textContent.trim().toLowerCase().startsWith(letter));
      if (!found) return;
      focusMenuEntry(found);
    }
  }
  e.preventDefault();
}

// The view's menu from the keyboard: of the view under the mouse, else of the
// first view of the window with the focus; pressed again, of the next view.
function viewMenuFromKeyboard() {
  const popup = document.querySelector('.dropdown.popup');
  const win = (document.activeElement && document.activeElement.closest('.window[data-case]')) ||
    (popup && document.querySelector(`.window[data-case="${popup.dataset.case}"]`)) ||
    document.querySelector('#desk > .window.active[data-case]');
  const panel = win && window.talvinPage.panels[win.dataset.case];
  if (!panel) return false;
  let view = panel.hovered ? panel.views.indexOf(panel.hovered) : 0;
  if (popup && popup.dataset.case === String(panel.number)) view = (Number(popup.dataset.view) + 1) % panel.views.length;
  const canvas = panel.views[view];
  const box = canvas.getBoundingClientRect();
  const from = document.activeElement;
  const back = from.closest('.dropdown') ? menuReturn : from;
  canvas.hideReadout();
  viewMenu(panel, view, box.left + box.width / 2, box.top + box.height / 2, { keyboard: true });
  menuReturn = back;
  return true;
}

// The next (or previous) window of the desk takes the focus.
function nextWindow(step) {
  const wins = Array.from(document.querySelectorAll('#desk > .window:not([hidden])'));
  if (!wins.length) return;
  const here = document.activeElement && document.activeElement.closest('.window');
  const next = wins[(wins.indexOf(here) + step + wins.length) % wins.length];
  closeMenus();
  raise(next);
  focusWindow(next);
}

function setUpKeyboard() {
  let altAlone = false;
  // Escape closes the innermost thing: an open menu, also one opened by the
  // mouse while the focus stays in a window, before the window itself.
  addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || document.querySelector('dialog[open]')) return;
    const el = document.activeElement;
    if (el && el.closest('.menubar, .dropdown')) return;
    if (!document.querySelector('.dropdown.popup, .menu.open')) return;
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

setUpKeyboard();
