// The bound labels on the page are the desktop's: screenshots of the graph
// views, as a student sees them at densities 1, 2 and 3, equal talvin-plot's
// --views-png pixel for pixel (each picture pixel a sharp square), labels
// included, with no tolerance for greys.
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
// the same views side by side; 'scale' screenshot pixels per picture pixel.
async function differences(page, args, scale) {
  const desktop = readFileSync(desktopViews(args, join(dir, 'views.png'))).toString('base64');
  const shots = [];
  for (const canvas of await page.$$(`[data-case="${args[0]}"] canvas.graph`))
    shots.push(await canvas.screenshot({ encoding: 'base64' }));
  return page.evaluate(async (desktop, shots, scale) => {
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
      const width = shot.width / scale, height = shot.height / scale;
      out.size.push([width, height]);
      for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
          const b = (y * desk.width + left + x) * 4;
          if (desk.data[b] === 0 && desk.data[b + 1] === 0 && desk.data[b + 2] === 0) ++out.black;
          for (let dy = 0; dy < scale; ++dy)
            for (let dx = 0; dx < scale; ++dx) {
              const a = ((y * scale + dy) * shot.width + x * scale + dx) * 4;
              if (shot.data[a] !== desk.data[b] || shot.data[a + 1] !== desk.data[b + 1] ||
                  shot.data[a + 2] !== desk.data[b + 2]) {
                if (out.first.length < 8) out.first.push([left + x, y]);
                ++out.differing;
              }
            }
        }
      left += width;
    }
    out.deskWidth = desk.width;
    return out;
  }, desktop, shots, scale);
}

for (const scale of [1, 2, 3]) {
  describe(`the views at density ${scale}`, () => {
    const plots = scale === 1 ? Plots : scale === 2 ? Plots.slice(0, 5) : [Plots[3], Plots[9]];
    for (const args of plots) {
      test(`?plot=${args.join(' ')}: every pixel the desktop's`, async () => {
        const query = '?plot=' + encodeURIComponent(args.join(' '));
        const { page, errors } = await web.open(query);
        // No box covers the views.
        assert.equal(await page.$eval('#message', (d) => d.open), false);
        if (scale !== 1) await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: scale });
        const result = await differences(page, args, scale);
        // The whole picture was compared, and it has labels and axes in it.
        assert.equal(result.size.reduce((sum, [w]) => sum + w, 0), result.deskWidth);
        assert.ok(result.black > 150, `${result.black} black pixels`);
        assert.equal(result.differing, 0, `first at ${JSON.stringify(result.first)}`);
        assert.deepEqual(errors, []);
        await page.close();
      });
    }
  });
}
