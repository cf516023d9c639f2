// Writes NAME.gz and NAME.br beside each file of the site that they make
// smaller, for a server to send as they are (see the README's snippets).
// Run by the build after everything else: node offline/precompress.mjs SITE
// The gzip copies are Zopfli's (Debian's zopfli, installed with the build):
// the same format as zlib's, some 7 % smaller.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const site = process.argv[2];
if (!site) throw new Error('usage: precompress.mjs SITE');

function* filesIn(dir) {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) yield* filesIn(path);
    else if (!/\.(gz|br)$/.test(name)) yield path;
  }
}

for (const path of filesIn(site)) {
  const data = readFileSync(path);
  const made = {
    gz: execFileSync('zopfli', ['-c', path], { maxBuffer: 1 << 28 }),
    br: brotliCompressSync(data, { params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    } }),
  };
  for (const [suffix, packed] of Object.entries(made)) {
    // A picture already packed gains nothing: none is written, and a stale one goes.
    if (packed.length < data.length) writeFileSync(`${path}.${suffix}`, packed);
    else rmSync(`${path}.${suffix}`, { force: true });
  }
}
