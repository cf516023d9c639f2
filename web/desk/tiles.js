// A tablet's desk: narrower than the laptop's, wider than a phone's. There a
// case window's motion, slider and journal windows are tiled beside each
// other in the larger free part of the screen, under the case window or to
// its right, over neither the case window nor each other, and together fill
// that part to the window list. To its right they end where it ends, so that
// a case window taller than the screen (a phone turned on its side) shows
// its views and its tools together. On a laptop they keep the places they
// opened at; on a phone they stand in the one column.

const Tiled = '(min-width: 600px) and (max-width: 999px)';
// Below this a tile could not show a tool window's controls.
const Smallest = 200;

function setBox(win, x, y, width, height) {
  Object.assign(win.style, { left: x + 'px', top: y + 'px', width: width + 'px', height: height + 'px' });
}

// Spreads n tiles over length pixels from start: [start, size] each.
function spread(start, length, n) {
  const size = Math.floor(length / n);
  return Array.from({ length: n }, (_, i) => [start + i * size, i === n - 1 ? length - i * size : size]);
}

// Tiles a case window's open motion, slider and journal windows.
export function tileTools(panel) {
  tile(panel.win);
}

function tile(caseWindow) {
  if (!matchMedia(Tiled).matches || caseWindow.hidden) return;
  const n = caseWindow.dataset.case;
  const tools = Array.from(document.querySelectorAll(
    `#desk > .window:is([data-motion="${n}"], [data-explore="${n}"], [data-journal="${n}"]):not([hidden])`));
  if (!tools.length) return;
  // Old tiles wider than a narrowed screen would widen the page, and with it
  // a phone's or a tablet's layout viewport: measured without them.
  tools.forEach((t) => { t.style.width = '0px'; });
  const list = document.querySelector('.window-list');
  const screen = { width: document.documentElement.clientWidth, height: innerHeight - (list ? list.offsetHeight : 0) };
  const bottom = caseWindow.offsetTop + caseWindow.offsetHeight, right = caseWindow.offsetLeft + caseWindow.offsetWidth;
  const below = screen.height - bottom, beside = screen.width - right;
  if (below >= Smallest && below * screen.width >= beside * screen.height) {
    spread(0, screen.width, tools.length).forEach(([x, w], i) => setBox(tools[i], x, bottom, w, below));
  } else if (beside >= Smallest) {
    const top = Math.max(0, bottom - screen.height);
    spread(top, screen.height, tools.length).forEach(([y, h], i) => setBox(tools[i], right, y, beside, h));
  }
}

// A turned tablet tiles again for its new shape.
export function setUpTiles() {
  addEventListener('resize', () => document.querySelectorAll('#desk > .window[data-case]').forEach(tile));
}
