// What the browser tests share: the site served from build-web/site, Debian's
// Chromium driven headless, the desktop companion for comparison.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.TALVIN_SITE || join(root, 'build-web/site');
export const plotProgram = process.env.TALVIN_PLOT || join(root, 'build/talvin-plot');
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.ui': 'application/xml; charset=utf-8', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// A static server of the site (or of a copy of it) on a free port of
// 127.0.0.1; close() stops it, dropping open connections too.
export async function serveSite(root = site) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = join(root, path === '/' ? 'index.html' : path);
    if (!file.startsWith(root)) { response.writeHead(403).end(); return; }
    try {
      if (!statSync(file).isFile()) throw new Error('not a file');
      const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', Vary: 'Accept-Encoding' };
      // The precompressed copy the browser takes, as the README's servers send it.
      const accepted = String(request.headers['accept-encoding'] || '');
      const packed = [['br', 'br'], ['gzip', 'gz']].find(([coding, suffix]) =>
        accepted.includes(coding) && existsSync(`${file}.${suffix}`));
      if (packed) headers['Content-Encoding'] = packed[0];
      response.writeHead(200, headers);
      response.end(readFileSync(packed ? `${file}.${packed[1]}` : file));
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => { server.close(); server.closeAllConnections(); },
  };
}

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: browserPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--font-render-hinting=none'],
  });
}

// An engine of a test's own in the page, loaded from the site's glue as the
// page loads it, its second file at hand for the first call into it:
// globalThis.ownTalvin.
export function loadOwnEngine(page) {
  return page.evaluate(async () => {
    const { default: createTalvin } = await import('./talvin.js');
    const rest = await WebAssembly.compileStreaming(fetch('talvin.deferred.wasm'));
    globalThis.ownTalvin = await createTalvin({
      loadSplitModule: (file, imports) => [new WebAssembly.Instance(rest, imports), rest],
    });
  });
}

// For the benchmarks: a page showing case n displayed four times (case 5
// once), its motion window opened from a view's menu.
export async function openMotionPage(browser, url, n, viewport) {
  const { page } = await openPage(browser, url, '?plot=' + encodeURIComponent(`${n}${' view'.repeat(n === 5 ? 1 : 4)}`), viewport);
  const box = await (await page.$(`[data-case="${n}"] canvas.graph`)).boundingBox();
  await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
  await page.click('.popup [data-item="Движение…"]');
  await page.waitForSelector(`[data-motion="${n}"] canvas.stage`, { visible: true });
  return page;
}

// Run in the page: how long each of count frames of case n's motion window
// takes (a step of its player, → on its stage), in ms, sorted; with pause,
// each step in a task of its own.
export async function motionStepTimes(n, count, pause) {
  const stage = document.querySelector(`[data-motion="${n}"] canvas.stage`);
  const times = [];
  for (let i = 0; i < count; ++i) {
    const start = performance.now();
    stage.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
    times.push(performance.now() - start);
    if (pause) await new Promise((done) => setTimeout(done, 0));
  }
  return times.sort((a, b) => a - b);
}

// A new page whose requests reach the server: the site's service worker
// (tested on its own) neither serves them nor hides them from interception.
export async function pageOf(browser) {
  const page = await browser.newPage();
  await page.setBypassServiceWorker(true);
  return page;
}

// A page of the site with every console error and uncaught exception kept.
export async function openPage(browser, url, query = '', viewport = { width: 1280, height: 900 }) {
  const page = await pageOf(browser);
  await page.setViewport(viewport);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push('request failed: ' + r.url()));
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
  return { page, errors };
}

// The site served and Chromium launched for a file's tests, both closed after
// them: web.browser, web.url, and web.open(query), a page as openPage gives.
export function useSiteAndBrowser() {
  const web = { open: (query, viewport) => openPage(web.browser, web.url, query, viewport) };
  let server;
  before(async () => {
    server = await serveSite();
    web.url = server.url;
    web.browser = await launchBrowser();
  });
  after(async () => {
    await web.browser?.close();
    server?.close();
  });
  return web;
}

// Runs talvin-plot off screen, on a screen of the density given.
function runPlot(args, density = 1) {
  execFileSync(plotProgram, args, {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_SCALE_FACTOR: String(density) },
    stdio: ['ignore', 'ignore', 'ignore'],
  });
}

// talvin-plot's JSON for the same arguments.
export function desktopJson(args) {
  const dir = mkdtempSync(join(tmpdir(), 'talvin-'));
  try {
    const file = join(dir, 'plot.json');
    runPlot([...args, '--json', file]);
    return JSON.parse(readFileSync(file, 'utf8'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// talvin-plot's CSV for the same arguments.
export function desktopCsv(args) {
  const dir = mkdtempSync(join(tmpdir(), 'talvin-'));
  try {
    const file = join(dir, 'plot.csv');
    runPlot([...args, '--csv', file]);
    return readFileSync(file, 'utf8');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// talvin-plot's graph views, side by side, as a PNG file's path.
export function desktopViews(args, file, density = 1) {
  runPlot([...args, '--views-png', file], density);
  return file;
}

// The differences between two JSON values: numbers agree to 1e-9 relative
// (the browser's long double is not the desktop's), everything else exactly.
export function jsonDifferences(a, b, path = '$', out = []) {
  if (out.length > 10) return out;
  if (typeof a === 'number' && typeof b === 'number') {
    const scale = Math.max(Math.abs(a), Math.abs(b));
    if (Math.abs(a - b) > 1e-9 * scale) out.push(`${path}: ${a} != ${b}`);
  } else if (Array.isArray(a) && Array.isArray(b)) {
    if (a.length !== b.length) out.push(`${path}: ${a.length} items != ${b.length}`);
    else a.forEach((v, i) => jsonDifferences(v, b[i], `${path}[${i}]`, out));
  } else if (a && b && typeof a === 'object' && typeof b === 'object') {
    const keys = Object.keys(a);
    if (keys.join() !== Object.keys(b).join()) out.push(`${path}: keys ${keys} != ${Object.keys(b)}`);
    else keys.forEach((k) => jsonDifferences(a[k], b[k], `${path}.${k}`, out));
  } else if (a !== b) {
    out.push(`${path}: ${JSON.stringify(a)} != ${JSON.stringify(b)}`);
  }
  return out;
}
