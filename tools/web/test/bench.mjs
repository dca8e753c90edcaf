// Size and speed of the page: the download compressed, the time from page load to the first frame,
// and the main thread's time per frame of the war game, in Debian's chromium on loopback.
//   node tools/web/test/bench.mjs        (./web.sh bench builds first)
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { activeIn, dump, launch, openGame, script, serve, site, solve, textOf, touch, waitFor } from './browser.mjs';

const loads = 7;
const frames = 240;

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const gz = (file) => gzipSync(readFileSync(path.join(site, file)), { level: 9 }).length;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];
const ms = (x) => `${x.toFixed(2)} ms`;

function sizes() {
  const code = gz('numzo.wasm') + gz('numzo.js');
  const assets = readFileSync(path.join(site, 'numzo.data')).length;
  console.log(`numzo.wasm + numzo.js, gzip -9: ${kb(gz('numzo.wasm'))} + ${kb(gz('numzo.js'))} = ${kb(code)}` +
    ` (${(code / 1e6).toFixed(2)} MB; budget 1.5 MB)`);
  console.log(`numzo.data (the assets): ${kb(assets)} (${(assets / 1e6).toFixed(2)} MB; budget 4 MB),` +
    ` ${kb(gz('numzo.data'))} gzip`);
}

/** Page load to the first frame drawn, in fresh browser contexts (nothing cached, saves empty). */
async function firstFrames(browser, url) {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const page = await openGame(browser, url);
    times.push(await page.evaluate(() => Module.numzoFirstFrameMs));
    await page.context().close();
  }
  console.log(`first frame after page load, ${loads} loads: median ${ms(median(times))},` +
    ` slowest ${ms(Math.max(...times))} (budget 1500 ms)`);
}

/** Frame times inside the page, each frame timed on its own (`frames 1` through the script
 *  entry): the main thread's part (the step and the drawing commands), and the whole frame with
 *  the graphics side done drawing too, forced by reading a pixel back, less what a read alone takes. */
function timeFrames(page, n) {
  return page.evaluate((count) => {
    const gl = Module.canvas.getContext('webgl2') || Module.canvas.getContext('webgl');
    const pixel = new Uint8Array(4);
    const read = () => gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    let start = performance.now();
    for (let i = 0; i < 30; ++i) read();
    const readAlone = (performance.now() - start) / 30;
    const main = [], whole = [];
    for (let i = 0; i < count; ++i) {
      start = performance.now();
      Module.numzoScript('frames 1');
      main.push(performance.now() - start);
      read();
      whole.push(Math.max(0, performance.now() - start - readAlone));
    }
    return { main, whole };
  }, n);
}

/** Level 1 of the war game: frames while a question waits, after a right answer (the hero
 *  shoots, an enemy falls) and after a wrong one (the enemies shoot back). */
async function warFrames(browser, url) {
  const page = await openGame(browser, url);
  await touch(page, await dump(page), 'Card_WarGame_Plus');
  await touch(page, await waitFor(page, (d) => d.activeScene === 'Level' && activeIn(d, 'Level1'), 'the map'), 'Level1');
  const ready = (d) => d.activeScene === 'WarGame' && !activeIn(d, 'LoadingCanvas') && textOf(d, 'TextQuestion') &&
    textOf(d, 'Options3');
  let d = await waitFor(page, ready, 'a question');
  const main = [], whole = [];
  const add = (t) => { main.push(...t.main); whole.push(...t.whole); };
  add(await timeFrames(page, frames / 2));
  const options = [0, 1, 2, 3].map((i) => textOf(d, 'Options' + i));
  const right = solve(textOf(d, 'TextQuestion'), options);
  await touch(page, d, 'OptionButton' + right);
  add(await timeFrames(page, frames / 2));
  d = await waitFor(page, ready, 'the next question');
  const next = solve(textOf(d, 'TextQuestion'), [0, 1, 2, 3].map((i) => textOf(d, 'Options' + i)));
  await touch(page, d, 'OptionButton' + ((next + 1) % 4));
  add(await timeFrames(page, frames));
  const renderer = await page.evaluate(() => {
    const gl = Module.canvas.getContext('webgl2') || Module.canvas.getContext('webgl');
    const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl ? 'WebGL' : 'no WebGL';
  });
  const line = (xs) => `median ${ms(median(xs))}, 95th percentile ${ms(quantile(xs, 0.95))}, slowest ${ms(Math.max(...xs))}`;
  console.log(`war-game frame on the page, ${main.length} frames (budget 4 ms):`);
  console.log(`  the page's thread (step and drawing commands): ${line(main)}`);
  console.log(`  with the drawing done on the graphics side (${renderer}): ${line(whole)}`);
  await page.context().close();
}

sizes();
const server = await serve();
const browser = await launch();
try {
  await firstFrames(browser, server.url);
  await warFrames(browser, server.url);
} finally {
  await browser.close();
  server.stop();
}
