// The task box of a student's link (&task=): the task's title, parameters
// and questions in a window "Задание", an answer field per question with
// "Проверить". The engine reads the task and judges each answer; the page
// shows its mark, ✓ or ✗, never a value. A bad or tampered task is the
// engine's message in the box.
import { el, uniqueId } from '../dom.js';
import { Talvin } from '../engine.js';
import { messageBox } from '../desk/messagebox.js';
import { setFirstFocus } from '../desk/focus.js';
import { scrollToViews } from '../desk/narrow.js';
import { closeWindow, makeWindow, placeBeside, raise } from '../desk/windows.js';
import { panelOf } from '../case/cases.js';

function question(q, index) {
  const row = el('div', { className: 'task-question' });
  const id = uniqueId('answer');
  const label = el('label', { for: id, text: q.label });
  const field = el('input', { id, type: 'text', inputmode: 'decimal', autocomplete: 'off', 'data-key': q.key });
  const check = el('button', { type: 'button', text: 'Проверить' });
  const mark = el('span', { className: 'task-mark', role: 'status', 'aria-live': 'polite' });
  const judge = () => { mark.textContent = Talvin.taskCheck(index, field.value); };
  check.addEventListener('click', judge);
  field.addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); judge(); } });
  field.addEventListener('input', () => { mark.textContent = ''; });
  row.append(label, el('br'), field, check, mark);
  return { row, field };
}

// params: the link's (URLSearchParams), with its task and its own plot.
export function openLinkedTask(params) {
  const code = params.get('task');
  const plotArgs = (params.get('plot') || '').split(' ').filter((a) => a.length);
  const list = new Talvin.StringList();
  plotArgs.forEach((a) => list.push_back(a));
  const task = Talvin.taskOpen(code, list);
  list.delete();
  if (task.message !== undefined) {
    messageBox('Ошибка', task.message);
    return null;
  }
  const panel = panelOf(Number(plotArgs[0]));
  const height = 96 + 70 * task.questions.length;
  const outer = panel ? placeBeside(panel, panel.journalWindow, 320, height) : { x: 8, y: 40, width: 320, height };
  const { win, client } = makeWindow({ title: 'Задание', outer }, { onClose: closeWindow, tool: true });
  win.dataset.task = '1';
  client.classList.add('task-client');
  client.append(el('h2', { className: 'task-title', text: task.title }),
    el('p', { className: 'task-parameters', text: task.parameters }));
  const rows = task.questions.map(question);
  rows.forEach(({ row }) => client.appendChild(row));
  if (rows.length) setFirstFocus(win, rows[0].field);
  // The case window stays in sight, in front: the student measures on its
  // graphs (on a phone, above the task box, as above the sliders).
  if (panel) {
    panel.win.classList.add('tasked');
    raise(panel.win);
    scrollToViews(panel.win);
  } else {
    raise(win);
  }
  return win;
}
