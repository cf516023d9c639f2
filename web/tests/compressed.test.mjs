// The site precompressed: a .gz and a .br beside each file they make
// smaller, each the file's exact bytes, and the test server sending the one
// the browser accepts, as the README's nginx and Apache snippets do.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { get } from 'node:http';
import { join, relative } from 'node:path';
import { after, before, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { serveSite, site } from './support.mjs';

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

function filesIn(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesIn(path) : [path];
  });
}

test('every text file has its .gz and .br, which unpack to its bytes', () => {
  const files = filesIn(site);
  const plain = files.filter((f) => !/\.(gz|br)$/.test(f));
  const text = plain.filter((f) => /\.(html|js|wasm|css|svg|ui|webmanifest)$/.test(f));
  assert.ok(text.length > 15, String(text.length));
  for (const f of text) {
    const bytes = readFileSync(f);
    assert.deepEqual(gunzipSync(readFileSync(`${f}.gz`)), bytes, relative(site, f));
    assert.deepEqual(brotliDecompressSync(readFileSync(`${f}.br`)), bytes, relative(site, f));
  }
  // Nothing stale: each packed copy has its file.
  for (const f of files.filter((g) => /\.(gz|br)$/.test(g))) assert.ok(plain.includes(f.slice(0, -3)), f);
});

function fetchRaw(path, encoding) {
  return new Promise((done, fail) => {
    get(server.url + path, { headers: encoding ? { 'Accept-Encoding': encoding } : {} }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => done({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', fail);
  });
}

for (const [accepted, coding, unpack] of [
  ['gzip, deflate, br', 'br', brotliDecompressSync],
  ['gzip', 'gzip', gunzipSync],
  ['', undefined, (b) => b],
]) {
  test(`the server sends ${coding ?? 'the file as it is'} for "${accepted}"`, async () => {
    for (const path of ['talvin.wasm', 'talvin.js', 'index.html']) {
      const { headers, body } = await fetchRaw(path, accepted);
      assert.equal(headers['content-encoding'], coding, path);
      assert.equal(headers.vary, 'Accept-Encoding');
      assert.deepEqual(unpack(body), readFileSync(join(site, path)), path);
    }
  });
}
