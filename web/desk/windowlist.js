// The window list at the foot of the screen: every open window of the desk by
// its caption, the front one marked; a click, a tap or Enter brings a window
// to the front, so that none is ever lost behind another. Alt+W reaches the
// list from the keyboard, the arrows move along it and Escape goes back.
import { el } from '../dom.js';
import { byTouch } from '../input/lastinput.js';
import { focusWindow } from './focus.js';

// The entries, in the order the windows were opened: {win, caption, front}.
// The front window is the open one highest on the desk.
export function windowListEntries() {
  const open = Array.from(document.querySelectorAll('#desk > .window:not([hidden])'));
  const z = (w) => Number(w.style.zIndex || 0);
  const front = open.reduce((best, w) => (best && z(best) >= z(w) ? best : w), null);
  return open.map((win) => ({ win, caption: win.querySelector(':scope > .caption .title').textContent, front: win === front }));
}

let list = null;
let shownKey = '';

// Where the list begins, in the viewport's pixels: windows and menus stay
// above it, never under it.
export function windowListTop() {
  return list && list.isConnected ? list.getBoundingClientRect().top : innerHeight;
}
const shownFor = new WeakMap();

function render() {
  const entries = windowListEntries();
  const key = entries.map((e) => `${e.caption}\u0000${e.front}`).join('\u0001');
  const same = key === shownKey && entries.every((e, i) => shownFor.get(list.children[i]) === e.win);
  if (same) return;
  shownKey = key;
  const had = list.contains(document.activeElement) ? shownFor.get(document.activeElement) : null;
  const buttons = entries.map(({ win, caption, front }) => {
    const b = el('button', { type: 'button', className: 'window-entry', text: caption, title: caption });
    if (front) b.setAttribute('aria-current', 'true');
    shownFor.set(b, win);
    return b;
  });
  list.replaceChildren(...buttons);
  // One stop of Tab for the list: the front entry, the arrows for the rest.
  buttons.forEach((b, i) => { b.tabIndex = entries[i].front ? 0 : -1; });
  const again = buttons.find((b) => shownFor.get(b) === had);
  if (again) again.focus({ preventScroll: true });
}

// Brings win to the front, as a press on it does, and gives it the focus
// unless a finger chose it (a focused edit would pull up the keyboard).
function bringToFront(win, raise) {
  raise(win);
  if (!byTouch()) focusWindow(win);
}

function onKey(e) {
  const buttons = Array.from(list.querySelectorAll('button'));
  const i = buttons.indexOf(document.activeElement);
  if (i < 0) return;
  const to = { ArrowRight: i + 1, ArrowDown: i + 1, ArrowLeft: i - 1, ArrowUp: i - 1, Home: 0, End: buttons.length - 1 }[e.key];
  if (to !== undefined) {
    e.preventDefault();
    buttons[(to + buttons.length) % buttons.length].focus();
  } else if (e.key === 'Escape') {
    e.preventDefault();
    const front = windowListEntries().find((w) => w.front);
    if (front) focusWindow(front.win);
  }
}

// raise(win): the desk's own way of bringing a window to the front.
export function setUpWindowList(raise) {
  list = el('nav', { className: 'window-list', 'aria-label': 'Открытые окна' });
  document.body.appendChild(list);
  // A press shows a window without taking the focus away from it first.
  list.addEventListener('mousedown', (e) => e.preventDefault());
  list.addEventListener('click', (e) => {
    const b = e.target.closest('button');
    if (b) bringToFront(shownFor.get(b), raise);
  });
  list.addEventListener('keydown', (e) => onKey(e));
  addEventListener('keydown', (e) => {
    if (!e.altKey || e.ctrlKey || e.metaKey || e.code !== 'KeyW' || document.querySelector('dialog[open]')) return;
    e.preventDefault();
    (list.querySelector('[aria-current]') || list.querySelector('button'))?.focus();
  });
  const desk = document.getElementById('desk');
  let queued = false;
  // Only a window shown, hidden, opened or raised changes the list.
  const ofWindows = (r) => (r.type === 'childList' ? r.target === desk : r.target.parentElement === desk);
  new MutationObserver((records) => {
    if (queued || !records.some(ofWindows)) return;
    queued = true;
    queueMicrotask(() => { queued = false; render(); });
  }).observe(desk, { childList: true, subtree: true, attributes: true, attributeFilter: ['hidden', 'class'] });
  render();
}
