// Size and speed of the page: the download compressed, the time from page load to the first frame
// (on loopback, on a middling phone connection, and offline from the service worker), the bytes a
// first visit transfers, and the main thread's time per frame of the war game, in Debian's chromium.
//   node tools/web/test/bench.mjs        (./web.sh bench builds first)
import { existsSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';

import {
  activeIn, dump, launch, load, openGame, phone, root, script, serve, site, solve, textOf, touch, waitFor,
} from './browser.mjs';
import { firstVisit } from './first-visit.mjs';

const loads = 5;
const frames = 240;

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];
const ms = (x) => `${x.toFixed(2)} ms`;

/** Each big file as built and as sent (the precompressed copies finish.mjs made). */
function sizes() {
  const size = (file) => (existsSync(path.join(site, file)) ? statSync(path.join(site, file)).size : NaN);
  console.log('| file | built | gzip | brotli (sent) |\n|---|---|---|---|');
  for (const file of ['numzo.wasm', 'numzo.js', 'numzo.data', 'index.html'])
    console.log(`| ${file} | ${kb(size(file))} | ${kb(size(file + '.gz'))} | ${kb(size(file + '.br'))} |`);
  console.log();
}

const budgets = [];
/** One row of the closing table: what, the median measured, the budget, in the unit given. */
function row(what, figure, budget, unit, show = (x) => x.toFixed(unit === 'MB' ? 2 : 0)) {
  budgets.push({ what, figure: `${show(figure)} ${unit}`, budget: `${show(budget)} ${unit}`, ok: figure <= budget });
}

/** The packs' files, which a first visit fetches only behind the game, once it plays. */
async function firstFrames(browser, server, slowServer) {
  const fast = [], slow = [];
  for (let i = 0; i < loads; ++i) {
    fast.push(await firstVisit(browser, server, false));
    slow.push(await firstVisit(browser, slowServer, true));
  }
  const pick = (xs, key) => xs.map((x) => x[key]);
  console.log(`first frame after page load, ${loads} first visits each (interleaved):`);
  console.log(`  loopback: median ${ms(median(pick(fast, 'first')))}, slowest ${ms(Math.max(...pick(fast, 'first')))}`);
  console.log(`  10 Mbit/s, 40 ms, CPU x4: median ${ms(median(pick(slow, 'first')))},` +
    ` slowest ${ms(Math.max(...pick(slow, 'first')))}`);
  console.log(`  again offline, from the service worker: median ${ms(median(pick(fast, 'offline')))}`);
  const steps = (xs) => xs[0].steps.map(([what], i) => [what, median(xs.map((x) => x.steps[i][1]))]);
  const fastSteps = steps(fast), slowSteps = steps(slow);
  console.log('  where the time to the first frame went (medians of each step):');
  console.log('  | step | loopback | 10 Mbit/s, 40 ms, CPU x4 |\n  |---|---|---|');
  fastSteps.forEach(([what, t], i) => console.log(`  | ${what} | ${t.toFixed(0)} ms | ${slowSteps[i][1].toFixed(0)} ms |`));
  console.log(`  a first visit transfers ${(median(pick(fast, 'bytes')) / 1e6).toFixed(2)} MB before it plays, and` +
    ` ${(median(pick(fast, 'withPacks')) / 1e6).toFixed(2)} MB with every game's pack fetched behind it`);
  row('transferred by a first visit (all but the packs)', median(pick(fast, 'bytes')) / 1e6, 2.0, 'MB');
  row('first frame, 10 Mbit/s, 40 ms, CPU x4', median(pick(slow, 'first')), 2500, 'ms');
  row('first frame on loopback', median(pick(fast, 'first')), 350, 'ms');
  row('first frame offline (a repeat visit)', median(pick(fast, 'offline')), 500, 'ms');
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
  row('war-game frame, the page\'s thread', median(main), 4, 'ms', (x) => x.toFixed(2));
  console.log(`war-game frame on the page, ${main.length} frames (budget 4 ms):`);
  console.log(`  the page's thread (step and drawing commands): ${line(main)}`);
  console.log(`  with the drawing done on the graphics side (${renderer}): ${line(whole)}`);
  await page.context().close();
}

sizes();
const server = await serve();
const slowServer = await serve(site, { NUMZO_WEB_THROTTLE: `${10e6 / 8},40` });
const browser = await launch();
try {
  await firstFrames(browser, server, slowServer);
  await warFrames(browser, server.url);
} finally {
  await browser.close();
  server.stop();
  slowServer.stop();
}
console.log('\n| budget | median | at most | |\n|---|---|---|---|');
for (const b of budgets) console.log(`| ${b.what} | ${b.figure} | ${b.budget} | ${b.ok ? 'within' : 'OVER'} |`);
