// Size and speed of the page: the download compressed, the time from page load to the first frame
// (on loopback, on a middling phone connection, and offline from the service worker), the bytes a
// first visit transfers, and the main thread's time per frame of the war game, in Debian's chromium.
//   node tools/web/test/bench.mjs        (./web.sh bench builds first)
import { existsSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';

import {
  activeIn, dump, launch, load, openGame, phone, root, script, serve, site, solve, textOf, touch, waitFor,
} from './browser.mjs';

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
const packs = Object.keys(JSON.parse(readFileSync(path.join(root, 'tools/web/packs.json'), 'utf8')).packs);
const inPack = (file) => packs.some((name) => file === `/${name}.js` || file === `/${name}.data`);

/** A first visit in a fresh context: page load to the first frame, the bytes the server sent until
 *  the service worker holds what the game needs to play (everything but the packs), and those
 *  with the packs that the page then fetches behind the game for offline play. With `slow`, a middling phone: the server sends at
 *  10 Mbit/s after 40 ms (the browser's own throttling would miss the worker's fetches) and the
 *  page's CPU runs four times slower. */
async function firstVisit(browser, server, slow) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  if (slow) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  }
  const before = { needed: server.sent((file) => !inPack(file)), all: server.sent() };
  await load(page, () => page.goto(server.url), 120000);
  const first = await page.evaluate(() => Module.numzoFirstFrameMs);
  const steps = await startSteps(page);
  await page.waitForFunction(() => Module.numzoWorker?.active?.state === 'activated', null,
    { timeout: 120000, polling: 200 });
  await page.waitForFunction(() => Module.numzoPacks.kept, null, { timeout: 120000, polling: 200 });
  // The worker's last revalidation is logged as it ends; give the log a moment.
  await new Promise((r) => setTimeout(r, 300));
  const bytes = server.sent((file) => !inPack(file)) - before.needed;
  const withPacks = server.sent() - before.all;
  let offline = null;
  if (!slow) {
    await context.setOffline(true);
    await load(page, () => page.reload());
    offline = await page.evaluate(() => Module.numzoFirstFrameMs);
  }
  await context.close();
  return { first, bytes, withPacks, offline, steps };
}

/** Where the time to the first frame went, from the page's marks ("numzo:NAME", page.js and the
 *  program's start-up) and the big files' resource timings: each step's milliseconds. */
async function startSteps(page) {
  const at = await page.evaluate(() => {
    const t = {};
    for (const m of performance.getEntriesByType('mark')) if (m.name.startsWith('numzo:')) t[m.name.slice(6)] = m.startTime;
    for (const e of performance.getEntriesByType('resource')) {
      const file = new URL(e.name).pathname.slice(1);
      if (['numzo.js', 'numzo.wasm', 'numzo.data'].includes(file)) t[file] = { start: e.startTime, end: e.responseEnd };
    }
    return t;
  });
  const big = [at['numzo.js'], at['numzo.wasm'], at['numzo.data']];
  const asked = Math.min(...big.map((f) => f.start)), downloaded = Math.max(...big.map((f) => f.end));
  return [
    ['page to the game\'s first request (a first visit waits for the service worker)', asked],
    ['numzo.js, numzo.wasm and numzo.data downloaded', downloaded - asked],
    ['the program compiled and started after its download', at.wasm - downloaded],
    ['the saves read from IndexedDB, main() called', at.main - at.wasm],
    ['SDL, the engine and the window with its GL context', at.window - at.main],
    ['the scene list and the game\'s settings', at.scenes - at.window],
    ['the main menu built (the save read)', at.scene - at.scenes],
    ['waiting for the first animation frame', at.frame - at.scene],
    ['the first frame\'s step', at.step - at.frame],
    ['the first frame drawn (pictures decoded, text set)', at['first-frame'] - at.step],
  ];
}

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
