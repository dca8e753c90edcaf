// A first visit to the page as the benchmark measures it: the time to the first frame, the steps
// it went through, the bytes sent, and an offline reopen. The browser test runs it once too, so the
// measurement itself is checked on every run.
import { readFileSync } from 'node:fs';
import path from 'node:path';

import { load, phone, root } from './browser.mjs';

const packs = Object.keys(JSON.parse(readFileSync(path.join(root, 'tools/web/packs.json'), 'utf8')).packs);
const inPack = (file) => packs.some((name) => file === `/${name}.js` || file === `/${name}.data`);

/** A first visit in a fresh context: page load to the first frame, the bytes the server sent until
 *  the service worker holds what the game needs to play (everything but the packs), and those
 *  with the packs that the page then fetches behind the game for offline play. With `slow`, a middling phone: the server sends at
 *  10 Mbit/s after 40 ms (the browser's own throttling would miss the worker's fetches) and the
 *  page's CPU runs four times slower. */
export async function firstVisit(browser, server, slow) {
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

