// A companion command line in the link, run in the case's window within the
// engine's budget for links, with every message in its box as if typed.
import { Talvin } from '../engine.js';
import { openCase } from '../case/cases.js';
import { messageBox } from '../desk/messagebox.js';
import { showMotion } from '../tools/motion.js';

function stringList(args) {
  const list = new Talvin.StringList();
  args.forEach((a) => list.push_back(a));
  return list;
}

// request: as linkRequest gives it.
export async function runLinkedPlot(request) {
  const { args, dump, at, play, playText, atText } = request;
  const list = stringList(args);
  const check = Talvin.plotCheck(list);
  list.delete();
  let json;
  if (check.error !== undefined) {
    json = JSON.stringify({ error: check.error });
    messageBox('Ошибка', check.message);
  } else {
    const panel = await openCase(check.caseNumber);
    const rest = stringList(args.slice(1));
    json = panel.engine.plot(rest, panel.title, (tag, text) => { panel.edits[tag].value = text; }, dump);
    rest.delete();
    panel.refresh();
    const playRefusal = playText === null ? '' : Talvin.linkPlayRefusal(playText);
    if (playRefusal) messageBox('Ошибка', playRefusal);
    if (at !== null || play) {
      const motion = showMotion(panel);
      const seekRefusal = at === null ? '' : panel.engine.linkSeek(at, atText);
      if (seekRefusal) messageBox('Ошибка', seekRefusal);
      if (play) panel.engine.motionToggle();
      motion.show();
    }
  }
  if (dump) {
    const pre = document.getElementById('talvin-json');
    pre.textContent = json;
    pre.hidden = false;
  }
}
