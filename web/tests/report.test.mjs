// The page's printable report holds what the desktop's PDF report holds:
// each view under its caption, the key to the colours, each run with its
// table; the colours print.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { openReport } from './student.mjs';
import { plotProgram, useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();

// The words of the desktop's report for the same command line, in the order
// they are drawn, so a cell wrapped within its column reads as one text.
function desktopReportText(args) {
  const dir = mkdtempSync(join(tmpdir(), 'talvin-report-'));
  try {
    const file = join(dir, 'report.pdf');
    execFileSync(plotProgram, [...args, '--report', file], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'ignore', 'ignore'],
    });
    return execFileSync('pdftotext', ['-raw', file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

describe('the printable report', () => {
  const cases = [
    { args: ['3', 'view', 'F=0.5', 'view'], captions: ['x(t)', '|B(ω)|'],
      key: ['тёмно-синий — построение 1', 'оливковый — построение 2', 'фуксия — x(t)',
        'синий — вынужденные колебания', 'зелёный — свободные колебания'] },
    { args: ['1', 'n=1', 'view'], captions: ['x(t)', 'ẋ(x)'], key: ['тёмно-синий — построение 1'] },
    { args: ['5'], captions: ['x(t), y(t)'], key: ['тёмно-синий — x(t)', 'красный — y(t)'] },
  ];
  for (const { args, captions, key } of cases) {
    test(`case ${args[0]}: the views' captions and the colour key, as in the desktop's`, async () => {
      const { page, errors } = await web.open('?plot=' + encodeURIComponent(args.join(' ')));
      const report = await openReport(web.browser, page, Number(args[0]));
      const shown = await report.evaluate(() => ({
        captions: Array.from(document.querySelectorAll('figure figcaption')).map((c) => c.textContent),
        pictures: Array.from(document.querySelectorAll('figure img')).map((i) => i.naturalWidth > 0 && i.complete),
        key: Array.from(document.querySelectorAll('.key > span')).map((k) => k.textContent),
        keyColours: Array.from(document.querySelectorAll('.key .swatch')).map((s) => getComputedStyle(s).backgroundColor),
        printsColours: getComputedStyle(document.body).printColorAdjust,
        heading: document.querySelector('h2').textContent,
        runs: Array.from(document.querySelectorAll('.run')).map((r) => r.textContent),
        cells: Array.from(document.querySelectorAll('td, th[scope="row"]')).map((c) => c.textContent),
      }));
      assert.deepEqual(shown.captions, captions);
      assert.deepEqual(shown.pictures, captions.map(() => true));
      assert.deepEqual(shown.key, key);
      assert.equal(shown.keyColours.length, key.length);
      assert.equal(shown.printsColours, 'exact');
      // Every word the page shows is in the desktop's report too.
      const desktop = desktopReportText(args);
      for (const text of [...captions, ...key, shown.heading, ...shown.runs, ...shown.cells.filter((c) => c)])
        assert.ok(desktop.includes(text.replace(/\s+/g, ' ')), `"${text}" is not in the desktop's report`);
      assert.deepEqual(errors, []);
      await report.close();
      await page.close();
    });
  }
});
