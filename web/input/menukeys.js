// The menus from the keyboard, as the desktop's Qt windows: Alt or F10 to
// the menu line, arrows, Enter and Escape in the menus.
import { setMenuReturn, shown } from '../desk/focus.js';
import { closeMenus, closeMenusKeepingFocus, focusMenuEntry, menuEntries, setOpen } from '../desk/menus.js';
import { raise } from '../desk/windows.js';

// The menu line of the window with the focus, else of the active one.
function menuLineToFocus() {
  const here = document.activeElement && document.activeElement.closest('.window');
  const win = [here, document.querySelector('#desk > .window.active'), document.querySelector('[data-main]')]
    .find((w) => w && shown(w) && w.querySelector('.menubar'));
  return win && win.querySelector('.menubar');
}

export function enterMenuLine() {
  const bar = menuLineToFocus();
  if (!bar) return;
  const from = document.activeElement;
  setMenuReturn(from && from !== document.body && !from.closest('.menubar, .dropdown') ? from : null);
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

// Left and Right on the menu line, or in an open menu of it: the next title.
function stepTitle(title, step, open) {
  const titles = Array.from(title.parentElement.children);
  const next = titles[(titles.indexOf(title) + step + titles.length) % titles.length];
  if (!open || !openTitle(next)) {
    closeMenusKeepingFocus();
    focusMenuEntry(next.querySelector(':scope > [role="menuitem"]'));
  }
}

export function onMenuLineKey(e, title) {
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
export function onMenuKey(e, entry) {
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
