// Below the width of a case window at its place, the main window's menu line
// stays on top and one window at a time fills the screen's width beneath it;
// a touch screen gets targets a finger can hit.

const NarrowScreen = '(max-width: 599px)';

// The client area of a form's window keeps its size; on a narrow screen it is
// scaled to the screen's width (--fit), and the page lays out no wider.
export function fitClient(win, client, outer, hasMenu) {
  win.dataset.form = '1';
  const width = outer.width - 8, height = outer.height - 8 - 19 - (hasMenu ? 19 : 0);
  client.style.setProperty('--client-width', width);
  client.style.setProperty('--client-height', height);
  fitWindow(win);
}

function fitWindow(win) {
  const client = win.querySelector(':scope > .client');
  const width = Number(client.style.getPropertyValue('--client-width'));
  const room = document.documentElement.clientWidth - 8;
  win.style.setProperty('--fit', String(Math.min(1, room / width)));
}

export function setUpNarrowScreens() {
  const query = matchMedia(NarrowScreen);
  const coarse = matchMedia('(pointer: coarse)');
  const apply = () => {
    document.body.classList.toggle('narrow', query.matches);
    document.body.classList.toggle('touch', query.matches || coarse.matches);
    document.querySelectorAll('.window[data-form]').forEach(fitWindow);
  };
  query.addEventListener('change', apply);
  coarse.addEventListener('change', apply);
  addEventListener('resize', apply);
  apply();
}
