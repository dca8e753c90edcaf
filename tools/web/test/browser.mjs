// What the browser test needs: the page served on loopback, Debian's chromium through
// playwright-core, and the game read and played through Module.numzoScript as a script would.
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../../..');
export const site = process.env.NUMZO_WEB_SITE || path.join(root, 'build/web');
export const shots = path.join(site, 'shots');

// A phone: 412 x 915 CSS pixels, touch, the pixel ratio of a common Android phone.
export const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };

/** Serves the built page on 127.0.0.1 at a free port; resolves to { url, stop }. */
export function serve() {
  const server = spawn('/usr/bin/python3', [path.join(root, 'tools/web/serve.py'), site, '0'], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let log = '';
  server.stderr.on('data', (d) => { log += d; });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the page server did not start:\n' + log)), 10000);
    server.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
      if (!m) return;
      clearTimeout(timer);
      resolve({ url: m[0], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code}):\n${log}`)));
  });
}

/** Debian's chromium from PATH, never a browser of Playwright's own. */
export function launch() {
  let executablePath;
  try {
    executablePath = execFileSync('/bin/sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on PATH (Debian package chromium; ./web.sh installs it)');
  }
  const args = ['--autoplay-policy=user-gesture-required']; // as on a phone: no sound before a touch
  // Chromium's sandbox refuses to start as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath, args, timeout: 30000 });
}

/** A page of the game in a fresh browser context, its console kept in `page.logs`. */
export async function openGame(browser, url, options = {}) {
  const context = await browser.newContext({ ...phone, ...options.context });
  if (options.init) await context.addInitScript(options.init);
  const page = await context.newPage();
  page.logs = [];
  page.on('console', (m) => page.logs.push(m.text()));
  page.on('pageerror', (e) => page.logs.push('page error: ' + e.message));
  page.setDefaultTimeout(20000);
  await load(page, () => page.goto(url));
  return page;
}

/** Runs `navigate` (goto, reload) and waits for the game's first frame. */
export async function load(page, navigate) {
  await navigate();
  try {
    await page.waitForFunction(() => window.Module && Module.numzoFirstFrameMs > 0, null, { timeout: 30000 });
  } catch (e) {
    throw new Error('the game drew no frame; the page said:\n' + page.logs.slice(-20).join('\n'));
  }
}

/** One script line in the page; what it printed. */
export function script(page, line) {
  return page.evaluate((l) => Module.numzoScript(l), line);
}

/** The loaded scenes as the game dumps them. */
export async function dump(page) {
  return JSON.parse(await script(page, 'dump'));
}

/** The first object named `name` anywhere in a dump (depth first, in the game's order). */
export function find(node, name) {
  if (Array.isArray(node)) {
    for (const n of node) {
      const f = find(n, name);
      if (f) return f;
    }
    return null;
  }
  if (!node || typeof node != 'object') return null;
  if (node.name === name) return node;
  for (const key of ['scenes', 'objects', 'children'])
    if (node[key]) {
      const f = find(node[key], name);
      if (f) return f;
    }
  return null;
}

export const textOf = (d, name) => find(d, name)?.text ?? '';
export const activeIn = (d, name) => Boolean(find(d, name)?.active);

/** Runs five frames at a time until `ok(dump)` holds; about ten seconds of game time at most. */
export async function waitFor(page, ok, what) {
  let d;
  for (let i = 0; i < 120; ++i) {
    d = await dump(page);
    if (ok(d)) return d;
    await script(page, 'frames 5');
  }
  throw new Error(`timed out waiting for ${what} (scene ${d?.activeScene})`);
}

/** Presses a finger on the centre of the object `name`, where the page shows it. */
export async function touch(page, d, name) {
  const o = find(d, name);
  if (!o) throw new Error(`no ${name} on the screen`);
  const box = await page.locator('#canvas').boundingBox();
  const k = box.width / 1080;
  await page.touchscreen.tap(box.x + (o.rect.x + o.rect.w / 2) * k, box.y + (o.rect.y + o.rect.h / 2) * k);
}

/** The value of an equation side: integers, + - X / and brackets; null when it cannot be read. */
function evaluate(text) {
  // The game draws ×, ÷ and the minus sign as a child reads them; the question record has X, / and -.
  const plain = text.replace(/\u2212/g, '-').replace(/\u00d7/g, 'X').replace(/\u00f7/g, '/');
  const tokens = plain.replace(/\s+/g, '').match(/\d+|[-+X/()]/g) || [];
  let at = 0;
  const term = () => {
    if (tokens[at] === '(') {
      ++at;
      const v = sum();
      ++at; // ')'
      return v;
    }
    return /^\d+$/.test(tokens[at] ?? '') ? Number(tokens[at++]) : NaN;
  };
  const product = () => {
    let v = term();
    while (tokens[at] === 'X' || tokens[at] === '/') {
      const op = tokens[at++], r = term();
      v = op === 'X' ? v * r : r !== 0 && v % r === 0 ? v / r : NaN;
    }
    return v;
  };
  const sum = () => {
    let v = product();
    while (tokens[at] === '+' || tokens[at] === '-') v = tokens[at++] === '+' ? v + product() : v - product();
    return v;
  };
  const v = sum();
  return at === tokens.length && Number.isFinite(v) ? v : null;
}

/** The index of the one option that makes "3+4=?" true; -1 when none or several do. */
export function solve(question, options) {
  const right = options
    .map((o, i) => [i, question.replace('?', o).split('=')])
    .filter(([, sides]) => sides.length === 2 && evaluate(sides[0]) !== null && evaluate(sides[0]) === evaluate(sides[1]))
    .map(([i]) => i);
  return right.length === 1 ? right[0] : -1;
}

/** Saves a screenshot under build/web/shots/ and returns its path. */
export async function shot(page, name) {
  mkdirSync(shots, { recursive: true });
  const file = path.join(shots, name + '.png');
  await page.screenshot({ path: file });
  return file;
}
