// The desk's windows: made from a form's outer geometry (or a tool window's
// place), raised by a press, dragged by the caption, closed by ×; a closed
// window gives the focus to the one in front.
import { el, uniqueId } from '../dom.js';
import { focusWindow, rememberFocus } from './focus.js';
import { menuBar } from './menus.js';
import { fitClient, scrollToViews } from './narrow.js';
import { windowListTop } from './windowlist.js';
import { Talvin } from '../engine.js';

let topZ = 10;

// {win, client}: a window on the desk with its caption (title and ×), its
// menu line when it has menus, and its client area. A tool window closes on
// Escape, as the engine decides for both faces.
export function makeWindow(form, { menus, onClose, closeByTab = true, tool = false }) {
  const win = el('div', { className: 'window' });
  win.style.left = form.outer.x + 'px';
  win.style.top = form.outer.y + 'px';
  win.style.width = form.outer.width + 'px';
  win.style.height = form.outer.height + 'px';
  const caption = el('div', { className: 'caption' });
  const title = el('span', { className: 'title', text: form.title, id: uniqueId('caption') });
  win.setAttribute('role', 'region');
  win.setAttribute('aria-labelledby', title.id);
  const close = el('button', { className: 'close', text: '×', type: 'button', title: 'Закрыть', 'aria-label': 'Закрыть' });
  close.tabIndex = closeByTab ? 0 : -1;
  close.addEventListener('mousedown', (e) => e.preventDefault());
  close.addEventListener('click', () => onClose(win));
  caption.append(title, close);
  win.appendChild(caption);
  if (menus) win.appendChild(menuBar(menus));
  const client = el('div', { className: 'client' });
  win.appendChild(client);
  if (form.file) fitClient(win, client, form.outer, Boolean(menus), form.grown);
  win.addEventListener('pointerdown', () => raise(win), true);
  if (tool) {
    win.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape' || e.defaultPrevented) return;
      if (Talvin.escapeTarget(false, true) !== 'window') return;
      e.preventDefault();
      onClose(win);
    });
  }
  rememberFocus(win);
  dragBy(caption, win);
  document.getElementById('desk').appendChild(win);
  win.style.top = aboveList(win, form.outer.y) + 'px';
  return { win, client };
}

// The top nearest to top at which win stands above the window list at the
// foot of the screen, and not above the desk; a window taller than that
// room stands at the desk's top. A narrow screen's windows stand in one
// column, where their places do not count.
function aboveList(win, top) {
  if (document.body.classList.contains('narrow')) return top;
  const foot = windowListTop() - win.parentElement.getBoundingClientRect().top;
  return Math.max(0, Math.min(top, foot - win.offsetHeight));
}

// A window that grew after it was placed, moved up where it reaches under
// the window list now.
export function keepAboveList(win) {
  win.style.top = aboveList(win, parseFloat(win.style.top)) + 'px';
}

export function raise(win) {
  win.style.zIndex = ++topZ;
  document.querySelectorAll('.window.active').forEach((w) => w.classList.remove('active'));
  win.classList.add('active');
  showFront();
}

// The visible windows of the desk, the front one first.
function windowsInFront() {
  return Array.from(document.querySelectorAll('#desk > .window:not([hidden])'))
    .sort((a, b) => Number(b.style.zIndex || 0) - Number(a.style.zIndex || 0));
}

// × hides a case window or a tool window; the one in front takes the focus.
export function closeWindow(win) {
  const hadFocus = win.contains(document.activeElement);
  win.hidden = true;
  win.classList.remove('active');
  const next = windowsInFront()[0];
  if (next) raise(next);
  else showFront();
  if (next && (hadFocus || document.activeElement === document.body)) focusWindow(next);
}

// On a narrow screen only the front window stands under the main window's
// menu line, with its kin: a case window and its motion and slider windows
// stand together, so the graphs stay in sight while the setup moves. They
// are marked here, and the body says when a case window has a tool open.
function showFront() {
  const front = windowsInFront().find((w) => !w.dataset.main);
  const shown = front ? kinOf(front) : [];
  document.querySelectorAll('#desk > .window.front').forEach((w) => { if (!shown.includes(w)) w.classList.remove('front'); });
  shown.forEach((w) => w.classList.add('front'));
  const beside = shown.length > 1, was = document.body.classList.contains('beside');
  document.body.classList.toggle('beside', beside);
  // The tools come, or one of them is used: the case window's views in sight.
  if (beside && (!was || !front.dataset.case)) shown.forEach(scrollToViews);
}

// A case window's open motion and slider windows with it, or the window alone.
function kinOf(win) {
  const number = win.dataset.case || win.dataset.motion || win.dataset.explore;
  if (!number) return [win];
  const kin = document.querySelectorAll(`#desk > .window:is([data-case="${number}"], [data-motion="${number}"], [data-explore="${number}"]):not([hidden])`);
  return Array.from(kin);
}

// A caption drags its window, with a mouse, a pen or a finger; on a narrow
// screen the windows stand one under another and stay where they are.
function dragBy(handle, win) {
  // Listening to the mouse too makes the caption a target of its own for the
  // browser's touch adjustment, which would give a finger on it to the menu line.
  handle.addEventListener('mousedown', (e) => e.preventDefault());
  handle.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 || e.target.closest('.close') || document.body.classList.contains('narrow')) return;
    e.preventDefault();
    handle.setPointerCapture(e.pointerId);
    const start = { x: e.clientX, y: e.clientY, left: win.offsetLeft, top: win.offsetTop };
    const move = (m) => {
      win.style.left = start.left + m.clientX - start.x + 'px';
      win.style.top = aboveList(win, start.top + m.clientY - start.y) + 'px';
    };
    const up = () => {
      handle.removeEventListener('pointermove', move);
      handle.removeEventListener('pointerup', up);
      handle.removeEventListener('pointercancel', up);
    };
    handle.addEventListener('pointermove', move);
    handle.addEventListener('pointerup', up);
    handle.addEventListener('pointercancel', up);
  });
}

// The next (or previous) window of the desk, in the desk's order.
export function windowAfter(here, step) {
  const wins = Array.from(document.querySelectorAll('#desk > .window:not([hidden])'));
  if (!wins.length) return null;
  return wins[Talvin.nextWindowIndex(wins.length, wins.indexOf(here), step)];
}

function rectOf(win) {
  return { x: win.offsetLeft, y: win.offsetTop, width: win.offsetWidth, height: win.offsetHeight };
}

// Where a tool window of a case window opens: beside the case's other tool
// window when that is open, else beside the case window, never over the case
// window where the desk has room, and whole inside the desk above the window list.
export function placeBeside(panel, other, width, height) {
  const open = other && !other.win.hidden ? other.win : null;
  const desk = document.getElementById('desk');
  const screen = { x: 0, y: 0, width: desk.clientWidth, height: windowListTop() - desk.getBoundingClientRect().top };
  const at = Talvin.placeToolWindow(rectOf(open || panel.win), rectOf(panel.win), width, height, screen);
  return { x: at.x, y: at.y, width, height };
}
