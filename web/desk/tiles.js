// A tablet's desk: narrower than the laptop's, wider than a phone's. There a
// case window's motion and slider windows are tiled beside each other in the
// larger free part of the screen, under the case window or to its right, over
// neither the case window nor each other, and together fill that part to the
// window list. On a laptop they keep the places they opened at; on a phone
// they stand in the one column.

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

export function tileTools(panel) {
  if (!matchMedia(Tiled).matches || panel.win.hidden) return;
  const tools = [panel.motionWindow, panel.exploreWindow].filter((t) => t && !t.win.hidden).map((t) => t.win);
  if (!tools.length) return;
  const list = document.querySelector('.window-list');
  const screen = { width: document.documentElement.clientWidth, height: innerHeight - (list ? list.offsetHeight : 0) };
  const c = panel.win;
  const bottom = c.offsetTop + c.offsetHeight, right = c.offsetLeft + c.offsetWidth;
  const below = screen.height - bottom, beside = screen.width - right;
  if (below >= Smallest && below * screen.width >= beside * screen.height) {
    spread(0, screen.width, tools.length).forEach(([x, w], i) => setBox(tools[i], x, bottom, w, below));
  } else if (beside >= Smallest) {
    spread(0, screen.height, tools.length).forEach(([y, h], i) => setBox(tools[i], right, y, beside, h));
  }
}
