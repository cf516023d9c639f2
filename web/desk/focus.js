// The page's windows as the desktop's: each keeps its own focus, a click on
// anything that takes no focus there leaves the focus where it is, and the
// menus give the focus back where it came from.

// Each window's own focus (the control that had it last) and the control
// that takes it when the window is shown the first time.
const lastFocus = new WeakMap();
const firstFocus = new WeakMap();

export function setFirstFocus(win, el) {
  firstFocus.set(win, el);
}

export function firstFocusOf(win) {
  return firstFocus.get(win);
}

export function lastFocusOf(win) {
  return lastFocus.get(win);
}

export function shown(el) {
  return Boolean(el && el.isConnected && el.getClientRects().length);
}

// What can take the focus from a click on the desktop: edits and push
// buttons. Graphs, labels, pictures, captions, menus and the desk cannot.
function takesFocusOnClick(el) {
  return Boolean(el.closest('input, textarea, select, button:not(.close), a[href]'));
}

// A press on the scroll bar of the journal's table, which must still drag.
function onScrollBar(e) {
  const el = e.target;
  return el.clientWidth > 0 && (e.offsetX >= el.clientWidth || e.offsetY >= el.clientHeight);
}

// A window's own focus: the control that had it last, outside its caption and
// menu line (a menu never takes a window's focus on the desktop).
export function rememberFocus(win) {
  win.addEventListener('focusin', (e) => {
    if (!e.target.closest('.menubar, .caption')) lastFocus.set(win, e.target);
  });
}

// Gives a window the page's focus: its own focus, else its first control,
// else its menu line.
export function focusWindow(win) {
  const target = [lastFocus.get(win), firstFocus.get(win), win.querySelector('.menubar [role="menuitem"]')].find(shown);
  if (target) target.focus({ preventScroll: true });
}

// Where the focus goes back when the menus close.
let menuReturn = null;

export function setMenuReturn(el) {
  menuReturn = el;
}

export function menuReturnTarget() {
  return menuReturn;
}

export function focusBackFromMenus() {
  const target = menuReturn;
  menuReturn = null;
  const win = document.querySelector('.window.active');
  if (shown(target)) target.focus({ preventScroll: true });
  else if (win) focusWindow(win);
  else document.activeElement.blur();
}

export function setUpFocus() {
  addEventListener('mousedown', (e) => {
    if (e.target.closest('#talvin-json')) return;
    const modal = document.querySelector('dialog[open]');
    if (modal && !modal.contains(e.target)) {
      e.preventDefault();
      return;
    }
    // Coming back to a window gives the focus back to its own control first,
    // so a click on another edit of it is that control's exit.
    const win = e.target.closest('.window');
    const own = win && lastFocus.get(win);
    if (win && !win.contains(document.activeElement) && shown(own)) own.focus({ preventScroll: true });
    if (!takesFocusOnClick(e.target) && !onScrollBar(e)) e.preventDefault();
  }, true);
}
