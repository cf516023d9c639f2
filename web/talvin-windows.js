// The page's windows as the desktop's: each keeps its own focus, a click on
// anything that takes no focus there leaves the focus where it is, a closed
// window gives the focus to the one in front.
'use strict';

let lastId = 0;

function uniqueId(stem) {
  return `${stem}-${++lastId}`;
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

function shown(el) {
  return Boolean(el && el.isConnected && el.getClientRects().length);
}

// A window's own focus: the control that had it last, outside its caption and
// menu line (a menu never takes a window's focus on the desktop).
function rememberFocus(win) {
  win.addEventListener('focusin', (e) => {
    if (!e.target.closest('.menubar, .caption')) win.lastFocus = e.target;
  });
}

// Gives a window the page's focus: its own focus, else its first control,
// else its menu line.
function focusWindow(win) {
  const target = [win.lastFocus, win.firstFocus, win.querySelector('.menubar [role="menuitem"]')].find(shown);
  if (target) target.focus({ preventScroll: true });
}

// The visible windows of the desk, the front one first.
function windowsInFront() {
  return Array.from(document.querySelectorAll('#desk > .window:not([hidden])'))
    .sort((a, b) => Number(b.style.zIndex || 0) - Number(a.style.zIndex || 0));
}

// × hides a case window or a journal; the one in front takes the focus.
function closeWindow(win) {
  const hadFocus = win.contains(document.activeElement);
  win.hidden = true;
  win.classList.remove('active');
  const next = windowsInFront()[0];
  if (next) raise(next);
  else showFront();
  if (next && (hadFocus || document.activeElement === document.body)) focusWindow(next);
}

// On a narrow screen only the front window stands under the main window's
// menu line: it is marked here.
function showFront() {
  const front = windowsInFront().find((w) => !w.dataset.main);
  document.querySelectorAll('#desk > .window.front').forEach((w) => { if (w !== front) w.classList.remove('front'); });
  if (front) front.classList.add('front');
}

function setUpFocus() {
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
    if (win && !win.contains(document.activeElement) && shown(win.lastFocus))
      win.lastFocus.focus({ preventScroll: true });
    if (!takesFocusOnClick(e.target) && !onScrollBar(e)) e.preventDefault();
  }, true);
}

// Resolves once the page has painted what was changed before the call (or
// soon, where no frame comes, as in a hidden tab).
function nextPaint() {
  return new Promise((done) => {
    requestAnimationFrame(() => setTimeout(done));
    setTimeout(done, 1000);
  });
}

// A popup menu moved inside the screen where it would stand out of it.
function keepOnScreen(popup) {
  const box = popup.getBoundingClientRect();
  const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
  if (box.right > width) popup.style.left = Math.max(0, width - box.width) + 'px';
  if (box.bottom > height) popup.style.top = Math.max(0, height - box.height) + 'px';
}

setUpFocus();

// Where a tool window of a case window opens: right of the case window, or
// right of the case's other tool window when that is open, so that neither
// hides the other; inside the desk.
function placeBeside(panel, other, width, height) {
  const open = other && !other.win.hidden ? other.win : null;
  const beside = open || panel.win;
  const desk = document.getElementById('desk');
  const x = Math.max(0, Math.min(beside.offsetLeft + beside.offsetWidth + 8, desk.clientWidth - width));
  return { x, y: open ? open.offsetTop : panel.win.offsetTop + 40, width, height };
}
