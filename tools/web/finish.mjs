// Finishes the built page: the service worker with the build's version and file list, and
// brotli and gzip copies of the big files for servers that send them precompressed.
//   node tools/web/finish.mjs SITE_FOLDER SW_TEMPLATE
// The version is a hash of every file the worker caches, so any change to any of them is a new
// version, and the same build always gives the same one.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync, statSync, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error('usage: node finish.mjs SITE_FOLDER SW_TEMPLATE');
  process.exit(2);
}

// The packs of files that come after the first download (the build made NAME.data and NAME.js of each).
const table = JSON.parse(readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'packs.json'), 'utf8'));
const packs = Object.keys(table.packs).flatMap((name) => [name + '.js', name + '.data']);
const icons = ['icon.png', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'];
// Everything the page loads; './' is how the page itself is asked for when the app opens.
export const cached = ['index.html', 'manifest.webmanifest', ...icons, 'numzo.js', 'numzo.wasm', 'numzo.data', ...packs];
// The worker keeps these as the page loads them, never fetching them behind its back, so they
// never share the line with the game's first download: the page fetches the icons and the packs
// it has not opened yet itself, after its first frame, at low priority.
const big = ['numzo.js', 'numzo.wasm', 'numzo.data', ...icons, ...packs];
const compressed = ['numzo.js', 'numzo.wasm', 'numzo.data', ...packs, 'index.html'];

const hash = createHash('sha256');
for (const file of cached) {
  const at = path.join(site, file);
  if (!existsSync(at)) {
    console.error(`finish.mjs: ${at} is missing`);
    process.exit(1);
  }
  hash.update(file + '\0').update(readFileSync(at)).update('\0');
}
const version = hash.digest('hex').slice(0, 16);
const worker = readFileSync(template, 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(['./', ...cached]))
  .replace('@BIG@', JSON.stringify(big));
writeFileSync(path.join(site, 'sw.js'), worker);

const newer = (a, b) => !existsSync(b) || statSync(a).mtimeMs > statSync(b).mtimeMs;
for (const file of compressed) {
  const at = path.join(site, file);
  const data = readFileSync(at);
  if (newer(at, at + '.br')) {
    writeFileSync(at + '.br', brotliCompressSync(data, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: 11,
        [constants.BROTLI_PARAM_LGWIN]: 24,
        [constants.BROTLI_PARAM_SIZE_HINT]: data.length,
        [constants.BROTLI_PARAM_MODE]: file.endsWith('.js') ? constants.BROTLI_MODE_TEXT : constants.BROTLI_MODE_GENERIC,
      },
    }));
  }
  if (newer(at, at + '.gz')) writeFileSync(at + '.gz', gzipSync(data, { level: 9 }));
}
console.log(`web: page version ${version}`);
