// How the student acted last: 'mouse', 'touch', 'pen' or 'keyboard'. A window
// shown from a menu takes the focus only where no screen keyboard would
// come up for it.
import { closeMenus } from '../desk/menus.js';

export let lastInput = 'mouse';

export function byTouch() {
  return lastInput === 'touch' || lastInput === 'pen';
}

export function trackInput() {
  addEventListener('pointerdown', (e) => {
    lastInput = e.pointerType || 'mouse';
    // A finger may send no mouse events (a drag, a long press): menus close here too.
    if (e.pointerType !== 'mouse' && !e.target.closest('.menubar, .popup')) closeMenus();
  }, true);
  addEventListener('keydown', () => { lastInput = 'keyboard'; }, true);
}
