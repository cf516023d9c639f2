// The browser face of Talvin: the desktop's windows laid out from the same
// forms (forms/*.ui), in front of the same engine compiled to WebAssembly.
// The page only shows widgets, forwards the student's acts and paints text;
// the engine decides everything else.
import { memoryReport } from './case/cases.js';
import { Talvin, deferredWaits, loadDeferred, loadEngine } from './engine.js';
import { setUpFocus } from './desk/focus.js';
import { openMain } from './desk/mainwindow.js';
import { closeMenus } from './desk/menus.js';
import { messageBox, setUpBoxes } from './desk/messagebox.js';
import { setUpNarrowScreens } from './desk/narrow.js';
import { setUpTiles } from './desk/tiles.js';
import { setUpWindowList } from './desk/windowlist.js';
import { raise } from './desk/windows.js';
import { setUpKeyboard, setUpReadoutKeys } from './input/keyboard.js';
import { trackInput } from './input/lastinput.js';
import { linkIgnored, linkRequest } from './link/linkrequest.js';
import { runLinkedPlot } from './link/plotlink.js';
import { openLinkedTask } from './link/taskbox.js';
import { setUpOffline } from './offline/updates.js';

async function main() {
  setUpBoxes();
  await loadEngine();
  addEventListener('mousedown', (e) => { if (!e.target.closest('.menubar, .popup')) closeMenus(); });
  setUpWindowList(raise);
  await openMain();
  const params = new URLSearchParams(location.search);
  const request = linkRequest(params);
  // A link's plot and task need the whole engine; a plain visit fetches the
  // rest behind the main window.
  const whole = loadDeferred().catch(() => {});
  if (request || params.has('task')) await whole;
  if (request) await runLinkedPlot(request);
  const ignored = linkIgnored(params);
  if (ignored.length) messageBox('Ошибка', Talvin.linkIgnoredText(ignored));
  if (params.has('task')) openLinkedTask(params);
  // Read by the tests and the benchmarks of long sessions.
  document.body.talvinMemory = memoryReport;
  document.body.talvinDeferredWaits = deferredWaits;
  document.body.dataset.readyAt = String(performance.now());
  document.body.dataset.ready = '1';
  setUpOffline();
}

setUpFocus();
setUpKeyboard();
setUpNarrowScreens();
setUpTiles();
trackInput();
setUpReadoutKeys();
main().catch((e) => {
  console.error(e);
  document.body.dataset.failed = String(e);
});
