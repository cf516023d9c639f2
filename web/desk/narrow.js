// Below the width of a case window at its place, the main window's menu line
// stays on top and one window at a time fills the screen's width beneath it;
// a touch screen gets targets a finger can hit.

const NarrowScreen = '(max-width: 599px)';

// The client area of a form's window keeps its size; on a narrow screen it is
// scaled to the screen's width (--fit), and the page lays out no wider. A
// form whose rows grew for a finger says by how much (--client-grown).
export function fitClient(win, client, outer, hasMenu, grown = 0) {
  win.dataset.form = '1';
  const width = outer.width - 8, height = outer.height - 8 - 19 - (hasMenu ? 19 : 0);
  client.style.setProperty('--client-width', width);
  client.style.setProperty('--client-height', height);
  if (grown) {
    win.dataset.grown = '1';
    client.style.setProperty('--client-grown', grown);
  }
  fitWindow(win);
}

const fitOf = (clientWidth) => Math.min(1, (document.documentElement.clientWidth - 8) / clientWidth);

function fitWindow(win) {
  const client = win.querySelector(':scope > .client');
  win.style.setProperty('--fit', String(fitOf(Number(client.style.getPropertyValue('--client-width')))));
}

// The scale at which this screen shows the client area of a form whose
// window is that wide.
export function shownScale(outerWidth) {
  return matchMedia(NarrowScreen).matches ? fitOf(outerWidth - 8) : 1;
}

// With a tool window beside it or a task under it, a phone's case window
// grown for a finger shows the foot of its form, where its views are; the
// student scrolls up to its edits.
export function scrollToViews(win) {
  if (!win.dataset.grown) return;
  const client = win.querySelector(':scope > .client');
  // Before the next frame is painted, with the layout it does anyway: not a
  // layout forced in the middle of a tap's work.
  requestAnimationFrame(() => { client.scrollTop = client.scrollHeight; });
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
