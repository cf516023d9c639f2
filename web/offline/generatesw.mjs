// Writes the site's service worker: Workbox precaches every file of the site
// by its content's hash, so a visit after one online works without a network
// and a published change is taken as a new version. Run by the build:
// node offline/generatesw.mjs SITE
import { generateSW } from 'workbox-build';

const site = process.argv[2];
if (!site) throw new Error('usage: generatesw.mjs SITE');

const { count, size, warnings } = await generateSW({
  globDirectory: site,
  globPatterns: ['**/*.{html,js,wasm,css,svg,ui,png,webmanifest}'],
  globIgnores: ['sw.js', 'workbox-*.js'],
  swDest: `${site}/sw.js`,
  // One file: the worker and its runtime, nothing fetched from elsewhere.
  inlineWorkboxRuntime: true,
  mode: 'production',
  sourcemap: false,
  // A new version waits until the student chooses to take it (the page's
  // "обновить"), so a page never runs with files of two versions.
  skipWaiting: false,
  clientsClaim: true,
  navigateFallback: 'index.html',
  // A link's ?plot=… is the page itself.
  ignoreURLParametersMatching: [/.*/],
  cleanupOutdatedCaches: true,
});
for (const w of warnings) console.warn(w);
if (process.env.VERBOSE) console.log(`sw.js precaches ${count} files, ${size} bytes`);
