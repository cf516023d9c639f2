// A printable page with the content of the desktop's PDF report, as the
// engine describes it: the caption, the date, each view under its caption,
// the colour key, each run's parameters and the table of measured against
// theoretical values.
import { el } from '../dom.js';
import { Talvin } from '../engine.js';
import { messageBox } from '../desk/messagebox.js';
import { enlarged } from './export.js';
import { appendRun, appendRunRows } from './journal.js';
import { reportDate } from './reportdate.js';
import { paintScene } from './scene.js';

const Style = `body { font: 12px "DejaVu Sans", Arial, sans-serif; margin: 15mm 18mm;
      -webkit-print-color-adjust: exact; print-color-adjust: exact }
    h1 { font-size: 18px; margin: 0 } h2 { font-size: 14px; margin: 12px 0 4px }
    .figures { display: flex; gap: 4mm } figure { margin: 8px 0; flex: 1 1 0; min-width: 0 }
    figcaption { font-weight: bold } figure img { image-rendering: pixelated; width: 100% }
    .key { display: flex; flex-wrap: wrap; gap: 2px 16px; margin: 4px 0 }
    table { border-collapse: collapse; width: 100%; font-size: inherit }
    th, td { text-align: left; vertical-align: top; padding: 1px 6px } tbody th[scope="row"] { font-weight: normal }
    .run { padding-top: 8px } .swatch { display: inline-block; width: 10px; height: 10px; margin-right: 6px }
    @page { size: A4; margin: 0 } @media print { button { display: none } }
    @media screen and (max-width: 600px) { body { margin: 4mm } .figures { flex-direction: column } }`;

export function openReport(panel) {
  const report = window.open('', '_blank');
  if (!report) {
    messageBox('Ошибка', 'Браузер не открыл окно отчёта: разрешите всплывающие окна для этой страницы.');
    return;
  }
  const content = panel.engine.report(panel.title, reportDate(new Date()));
  const doc = report.document;
  doc.title = content.title;
  doc.documentElement.lang = 'ru';
  doc.head.appendChild(el('style', { text: Style }, doc));
  const make = (tag, text, className) => el(tag, { text, className }, doc);
  const swatch = (colour) => {
    const s = make('span', undefined, 'swatch');
    s.style.background = colour;
    return s;
  };
  const print = make('button', 'Печать');
  print.onclick = () => report.print();
  const header = make('header');
  header.append(make('h1', content.title), make('p', content.subtitle), print);
  const main = make('main');
  doc.body.append(header, main);
  const figures = make('div', undefined, 'figures');
  for (const f of content.figures) {
    const figure = make('figure');
    const img = make('img');
    img.src = withPoints(panel, f.view, enlarged(panel, f.view, 4)).toDataURL('image/png');
    img.alt = f.caption;
    figure.append(make('figcaption', f.caption), img);
    figures.appendChild(figure);
  }
  const key = make('div', undefined, 'key');
  for (const k of content.key) {
    const entry = make('span');
    entry.append(swatch(k.colour), k.text);
    key.appendChild(entry);
  }
  main.append(figures, key, make('h2', content.runsHeading));
  if (content.runs.length) main.appendChild(runsTable(content, make, swatch));
  appendMeasurement(content, main, make);
}

function runsTable(content, make, swatch) {
  const table = make('table', undefined, 'journal');
  for (const run of content.runs) {
    const body = appendRun(table, run, swatch(run.colour));
    if (run.rows.length) {
      const head = body.insertRow();
      Talvin.journalHeads().forEach((h) => {
        const th = head.appendChild(make('th', h));
        th.scope = 'col';
      });
    }
    appendRunRows(body, run);
  }
  return table;
}

// A measurement's points over the enlarged picture, as over the view.
function withPoints(panel, view, canvas) {
  const markers = JSON.parse(panel.engine.labMarkers(view));
  if (markers.scene.length) paintScene(canvas.getContext('2d'), markers, canvas.width, canvas.height);
  return canvas;
}

// The measurement's table («Данные опыта»), after the runs.
function appendMeasurement(content, main, make) {
  if (!content.measurement.length) return;
  const section = make('section', undefined, 'measurement');
  section.append(make('h2', content.measurementHeading));
  const table = make('table', undefined, 'measurement');
  for (const [name, value] of content.measurement) {
    const row = table.insertRow();
    const th = row.appendChild(make('th', name));
    th.scope = 'row';
    row.insertCell().textContent = value;
  }
  section.appendChild(table);
  main.appendChild(section);
}
