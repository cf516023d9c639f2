// Not a test of the page: the smallest case of the renderer crash the random
// phone session met. A page holding one range input, 17 touch drags away from
// it, each touch with a new id as Puppeteer's touchscreen gives them: with
// Chromium 156 the renderer fails an internal check (SIGILL) at the 17th drag.
// The same drags with one id for every touch, as one finger on a phone, pass.
// Run: node chromium-touch-ids.mjs   (prints the outcome for both ways)
import { createServer } from 'node:http';
import { launchBrowser } from './support.mjs';

const html = '<!doctype html><meta name="viewport" content="width=device-width,initial-scale=1">' +
  '<input type="range"><div style="height:2000px"></div>';

async function drags(browser, url, newIds) {
  const page = await browser.newPage();
  let crashed = false;
  page.on('error', () => { crashed = true; });
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(url);
  const cdp = await page.createCDPSession();
  let done = 0;
  try {
    for (let id = 0; done < 40 && !crashed; ++done) {
      const point = (x) => ({ touchPoints: [{ x, y: 400, id: newIds ? id : 0 }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', ...point(200) });
      for (let m = 1; m <= 6; ++m) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', ...point(200 + (m % 2 ? 30 : -30) * m) });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', ...point(200) });
      ++id;
    }
  } catch { /* the renderer went away under the drag */ }
  await page.close().catch(() => {});
  return crashed ? `renderer crashed at drag ${done + 1}` : `${done} drags, no crash`;
}

const server = createServer((request, response) => response.writeHead(200, { 'Content-Type': 'text/html' }).end(html));
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
console.log('one id for every touch:', await drags(browser, url, false));
console.log('a new id for each touch:', await drags(browser, url, true));
await browser.close();
server.close();
