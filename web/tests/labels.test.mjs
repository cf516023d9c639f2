// The bound labels on the page are the desktop's: screenshots of the graph
// views, as a student sees them at densities 1, 2 and 3, equal talvin-plot's
// --views-png on a screen of the same density pixel for pixel (the engine's
// picture at that density, drawn finer, not enlarged), labels included, with
// no tolerance for greys.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { desktopViews, useSiteAndBrowser } from './support.mjs';

const web = useSiteAndBrowser();
let dir;
before(() => { dir = mkdtempSync(join(tmpdir(), 'talvin-labels-')); });
after(() => { if (dir) rmSync(dir, { recursive: true, force: true }); });

// Labels of every kind: axes through the plot area and dotted frames,
// negative bounds, long ones, the zoom of case 5.
const Plots = [
  ['1'],
  ['2'],
  ['3'],
  ['4'],
  ['5'],
  ['1', 'x0=-250', 'n=40', 'view', 'M=0.5', 'view'],
  ['2', 'x0=0', 'xx0=-7.5', 'b=0.05', 'n=30'],
  ['3', 'om=1'],
  ['4', 'F=1234.5', 'om=0.3'],
  ['5', 'view', 'inc', 'dec', 'dec'],
];

// The differing pixels of the page's views against the desktop's picture of
// the same views side by side at the density of the page's screen.
async function differences(page, args, density) {
  const desktop = readFileSync(desktopViews(args, join(dir, 'views.png'), density)).toString('base64');
  const shots = [];
  for (const canvas of await page.$$(`[data-case="${args[0]}"] canvas.graph`))
    shots.push(await canvas.screenshot({ encoding: 'base64' }));
  return page.evaluate(async (desktop, shots) => {
    const pixelsOf = async (png) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      return { width: c.width, height: c.height, data: g.getImageData(0, 0, c.width, c.height).data };
    };
    const desk = await pixelsOf(desktop);
    const out = { differing: 0, first: [], black: 0, size: [] };
    let left = 0;
    for (const png of shots) {
      const shot = await pixelsOf(png);
      out.size.push([shot.width, shot.height]);
      for (let y = 0; y < shot.height; ++y)
        for (let x = 0; x < shot.width; ++x) {
          const a = (y * shot.width + x) * 4, b = (y * desk.width + left + x) * 4;
          if (desk.data[b] === 0 && desk.data[b + 1] === 0 && desk.data[b + 2] === 0) ++out.black;
          if (shot.data[a] !== desk.data[b] || shot.data[a + 1] !== desk.data[b + 1] ||
              shot.data[a + 2] !== desk.data[b + 2]) {
            if (out.first.length < 8) out.first.push([left + x, y]);
            ++out.differing;
          }
        }
      left += shot.width;
    }
    out.deskWidth = desk.width;
    out.deskHeight = desk.height;
    return out;
  }, desktop, shots);
}

// The views' backing stores and their CSS sizes, in the page's pixels.
function canvasSizes(page, number) {
  return page.$$eval(`[data-case="${number}"] canvas.graph`, (cs) =>
    cs.map((c) => [c.width, c.height, c.getBoundingClientRect().width, c.getBoundingClientRect().height]));
}

for (const scale of [1, 2, 3]) {
  describe(`the views at density ${scale}`, () => {
    const plots = scale === 1 ? Plots : scale === 2 ? Plots.slice(0, 5) : [Plots[3], Plots[9]];
    for (const args of plots) {
      test(`?plot=${args.join(' ')}: every pixel the desktop's`, async () => {
        const query = '?plot=' + encodeURIComponent(args.join(' '));
        const { page, errors } = await web.open(query, { width: 1280, height: 900, deviceScaleFactor: scale });
        // No box covers the views.
        assert.equal(await page.$eval('#message', (d) => d.open), false);
        // Each canvas holds scale × scale pixels per CSS pixel, its CSS size the form's.
        for (const [width, height, cssWidth, cssHeight] of await canvasSizes(page, args[0])) {
          assert.equal(width, cssWidth * scale);
          assert.equal(height, cssHeight * scale);
        }
        const result = await differences(page, args, scale);
        // The whole picture was compared, and it has labels and axes in it.
        assert.equal(result.size.reduce((sum, [w]) => sum + w, 0), result.deskWidth);
        assert.equal(result.size[0][1], result.deskHeight);
        assert.ok(result.black > 150 * scale, `${result.black} black pixels`);
        assert.equal(result.differing, 0, `first at ${JSON.stringify(result.first)}`);
        assert.deepEqual(errors, []);
        await page.close();
      });
    }
  });
}

// A screen that becomes denser while the page is open (another monitor, the
// browser's zoom): the views take its density at once, from the picture they
// had: the exact picture, each pixel a 2 × 2 square, until they draw again.
test('the views follow the screen to density 2', async () => {
  const { page, errors } = await web.open('?plot=4');
  assert.deepEqual((await canvasSizes(page, 4))[0], [210, 210, 210, 210]);
  await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 2 });
  // Headless Chromium evaluates the media queries of the new density at its
  // next frame, which a screenshot asks for.
  await page.screenshot();
  await page.waitForFunction(() => document.querySelector('[data-case="4"] canvas.graph').width === 420);
  assert.deepEqual((await canvasSizes(page, 4))[0], [420, 420, 210, 210]);
  const enlarged = await page.$$eval('[data-case="4"] canvas.graph', (cs) => cs.map((c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let odd = 0;
    for (let y = 0; y < c.height; y += 2)
      for (let x = 0; x < c.width; x += 2)
        for (const [dx, dy] of [[1, 0], [0, 1], [1, 1]])
          for (let k = 0; k < 3; ++k)
            if (d[((y + dy) * c.width + x + dx) * 4 + k] !== d[(y * c.width + x) * 4 + k]) ++odd;
    return odd;
  }));
  assert.deepEqual(enlarged, [0, 0]);
  assert.deepEqual(errors, []);
  await page.close();
});
