// Menu lines, their dropdowns and popup menus. Menus never take the focus
// from a window, so opening one is no exit of an edit.
import { el } from '../dom.js';
import { focusBackFromMenus } from './focus.js';
import { windowListTop } from './windowlist.js';

export function menuBar(menus) {
  const bar = el('div', { className: 'menubar', role: 'menubar' });
  bar.addEventListener('mousedown', (e) => e.preventDefault());
  for (const m of menus) {
    const title = el('div', { className: 'menu', role: 'none' });
    title.dataset.menu = m.text;
    const label = menuLabel(m.text, Boolean(m.items));
    label.tabIndex = bar.children.length ? -1 : 0;
    title.appendChild(label);
    if (m.items) title.appendChild(dropdown(m.items));
    title.addEventListener('click', (e) => {
      if (e.target.closest('.dropdown')) return;
      const open = title.classList.contains('open');
      closeMenus();
      if (!open && m.items) setOpen(title, true);
    });
    title.addEventListener('mouseenter', () => {
      if (bar.querySelector('.menu.open') && !title.classList.contains('open')) {
        closeMenus();
        if (m.items) setOpen(title, true);
      }
    });
    bar.appendChild(title);
  }
  return bar;
}

// The text of a menu title or of an entry with a submenu: the part that takes
// the keyboard focus, beside the list it opens.
function menuLabel(text, opens) {
  const label = el('span', { className: 'label', text, role: 'menuitem' });
  if (opens) {
    label.setAttribute('aria-haspopup', 'menu');
    label.setAttribute('aria-expanded', 'false');
  }
  return label;
}

export function setOpen(entry, open) {
  entry.classList.toggle('open', open);
  const label = entry.querySelector(':scope > [aria-expanded]');
  if (label) label.setAttribute('aria-expanded', String(open));
  if (open) document.querySelectorAll('.menu.open > .dropdown, .item.open > .dropdown, .dropdown.popup').forEach(aboveList);
}

// A list that would reach under the window list at the foot of the screen
// opens upward from its entry where it has the room there, else it scrolls
// within the room down to the list. A list laid out in its parent's flow (a
// phone's submenu) grows its parent instead, which is fitted in its turn.
function aboveList(list) {
  list.classList.remove('up');
  list.style.maxHeight = '';
  list.style.overflowY = '';
  if (getComputedStyle(list).position === 'static') return;
  const foot = windowListTop();
  let box = list.getBoundingClientRect();
  if (box.bottom <= foot) return;
  if (getComputedStyle(list).position === 'absolute') {
    list.classList.add('up');
    box = list.getBoundingClientRect();
    if (box.top >= 0) return;
    list.classList.remove('up');
    box = list.getBoundingClientRect();
  }
  list.style.maxHeight = Math.max(0, foot - box.top) + 'px';
  list.style.overflowY = 'auto';
}

// A list of entries: {text, run} runs on a click, {text, items} opens a
// submenu, {separator: true} is a line.
export function dropdown(items) {
  const list = el('div', { className: 'dropdown', role: 'menu' });
  for (const item of items) {
    let entry;
    if (item.separator) {
      entry = el('div', { className: 'separator', role: 'separator' });
    } else if (item.items) {
      entry = el('div', { className: 'item sub', role: 'none' });
      entry.dataset.item = item.text;
      const label = menuLabel(item.text, true);
      label.tabIndex = -1;
      entry.append(label, dropdown(item.items));
      entry.addEventListener('mouseenter', () => setOpen(entry, true));
      entry.addEventListener('mouseleave', () => setOpen(entry, false));
      // A tap or a click opens it too, where nothing hovers.
      entry.addEventListener('click', (e) => {
        if (e.target.closest('.dropdown') === list) setOpen(entry, true);
      });
    } else {
      entry = el('div', { className: 'item', role: 'menuitem' });
      entry.dataset.item = item.text;
      entry.tabIndex = -1;
      entry.textContent = item.text;
      entry.addEventListener('click', (e) => {
        e.stopPropagation();
        closeMenus();
        item.run();
      });
    }
    list.appendChild(entry);
  }
  return list;
}

export function closeMenusKeepingFocus() {
  document.querySelectorAll('.menu.open, .item.open').forEach((m) => setOpen(m, false));
}

// Closes every menu; a focus that sat in one goes back where it came from.
export function closeMenus() {
  closeMenusKeepingFocus();
  const focusWasInMenu = document.activeElement && document.activeElement.closest('.menubar, .dropdown');
  document.querySelectorAll('.dropdown.popup').forEach((p) => p.remove());
  if (focusWasInMenu) focusBackFromMenus();
}

// The entries of a list that take the keyboard focus, in order.
export function menuEntries(list) {
  return Array.from(list.children)
    .filter((e) => e.classList.contains('item'))
    .map((e) => (e.getAttribute('role') === 'menuitem' ? e : e.querySelector(':scope > [role="menuitem"]')));
}

export function focusMenuEntry(entry) {
  if (entry) entry.focus({ preventScroll: true });
}

// A popup menu moved inside the screen, above the window list, where it
// would stand out of it.
export function keepOnScreen(popup) {
  const box = popup.getBoundingClientRect();
  const width = document.documentElement.clientWidth, height = windowListTop();
  if (box.right > width) popup.style.left = Math.max(0, width - box.width) + 'px';
  if (box.bottom > height) popup.style.top = Math.max(0, height - box.height) + 'px';
}
