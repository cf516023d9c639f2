// The main window (its menu line chooses the cases) and the About window.
import { el } from '../dom.js';
import { openCase } from '../case/cases.js';
import { layOut } from '../forms/layout.js';
import { loadForm } from '../forms/loadform.js';
import { byTouch } from '../input/lastinput.js';
import { focusWindow } from './focus.js';
import { makeWindow, raise } from './windows.js';

let aboutOpen = false;

async function openAbout() {
  if (aboutOpen) return;
  aboutOpen = true;
  const form = await loadForm('Unitbeg.ui');
  const overlay = el('dialog', { className: 'about-dialog' });
  // The dialog covers the page, so the window stands at its form's place.
  overlay.style.cssText = 'padding:0;border:none;background:transparent;margin:0;inset:0;' +
    'width:100%;height:100%;max-width:none;max-height:none;overflow:hidden';
  document.getElementById('desk').appendChild(overlay);
  const { win, client } = makeWindow(form, { onClose: () => overlay.close(), closeByTab: false });
  win.classList.add('about');
  win.removeAttribute('role');
  overlay.setAttribute('aria-labelledby', win.getAttribute('aria-labelledby'));
  overlay.appendChild(win);
  const widgets = layOut(form, client);
  widgets.BitBtnOk.addEventListener('click', () => overlay.close());
  overlay.addEventListener('close', () => {
    overlay.remove();
    aboutOpen = false;
  });
  overlay.showModal();
  raise(win);
  widgets.BitBtnOk.focus();
}

export async function openMain() {
  const form = await loadForm('Unitmain.ui');
  const actions = {
    cascad: () => {}, // no child windows of a frame to arrange
    exit: () => {
      document.getElementById('desk').innerHTML =
        '<h1 class="ended">«Тальвин» завершил работу. Обновите страницу, чтобы начать заново.</h1>';
    },
    about: openAbout,
  };
  // A window shown from the menu takes the focus, as on the desktop; not on a
  // touch screen, where a focused edit would pull up the keyboard.
  ['S1', 'S2', 'S3', 'S4', 'S5'].forEach((s, i) => {
    actions[s] = async () => {
      const touch = byTouch();
      const panel = await openCase(i + 1);
      if (!touch) focusWindow(panel.win);
    };
  });
  const menus = form.menus.map((m) => ({
    text: m.text,
    items: m.items && m.items.map((i) => (i.separator ? i : { text: i.text, run: actions[i.name] })),
  }));
  const { win } = makeWindow(form, { menus, onClose: () => actions.exit(), closeByTab: false });
  win.dataset.main = '1';
  raise(win);
}
