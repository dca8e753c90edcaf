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
// A Turkish child's phone: the game speaks the browser's language, and the tests read Turkish.
export const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true, locale: 'tr-TR' };

/** Serves a built page (build/web unless told; `env` may set NUMZO_WEB_THROTTLE) on 127.0.0.1
 *  at a free port; resolves to
 *  { url, stop, sent, asked }: sent(only) adds up the bytes of the bodies sent so far (of the
 *  paths for which `only(path)` holds, when given), asked() lists the paths asked for. */
export function serve(folder = site, env = {}) {
  const server = spawn('/usr/bin/python3', [path.join(root, 'tools/web/serve.py'), folder, '0'], {
    stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, ...env },
  });
  let log = '';
  server.stderr.on("data", (d) => { log += d; if (process.env.NUMZO_WEB_LOG) process.stderr.write(d); });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the page server did not start:\n' + log)), 10000);
    server.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
      if (!m) return;
      clearTimeout(timer);
      const sent = (only = () => true) => [...log.matchAll(/"GET (\S+) [^"]*" \d{3} (\d+)$/gm)]
        .filter((x) => only(x[1])).reduce((sum, x) => sum + Number(x[2]), 0);
      const asked = () => [...log.matchAll(/"GET (\S+) /g)].map((x) => x[1]);
      resolve({ url: m[0], stop: () => server.kill(), sent, asked });
    });
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code}):\n${log}`)));
  });
}

/** Debian's chromium from PATH, never a browser of Playwright's own. */
export function launch() {
  return chromium.launch(launchOptions());
}

/** A browser with a profile on disk (a fresh one in `dir`), as a phone's is: Chromium offers to
 *  install a page only outside incognito, which every context of `launch` is. */
export function launchPersistent(dir) {
  return chromium.launchPersistentContext(dir, { ...launchOptions(), ...phone });
}

function launchOptions() {
  let executablePath;
  try {
    executablePath = execFileSync('/bin/sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on PATH (Debian package chromium; ./web.sh installs it)');
  }
  const args = ['--autoplay-policy=user-gesture-required']; // as on a phone: no sound before a touch
  // Chromium's sandbox refuses to start as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return { executablePath, args, timeout: 30000 };
}

/** A page of the game in a fresh browser context (or in `options.persistent`, a context of
 *  launchPersistent), its console kept in `page.logs`. */
export async function openGame(browser, url, options = {}) {
  const context = options.persistent || await browser.newContext({ ...phone, ...options.context });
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
export async function load(page, navigate, timeout = 30000) {
  await navigate();
  try {
    await page.waitForFunction(() => window.Module && Module.numzoFirstFrameMs > 0, null, { timeout });
  } catch (e) {
    throw new Error('the game drew no frame; the page said:\n' + (page.logs || []).slice(-20).join('\n'));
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

export const inLevelMap = (d) => d.activeScene === 'Level' && activeIn(d, 'Level1');

/** The question on the war game's card and its four options, once a question is up. */
export function question(d) {
  if (d.activeScene !== 'WarGame' || activeIn(d, 'LoadingCanvas') || !activeIn(d, 'TextQuestion')) return null;
  const options = [0, 1, 2, 3].map((i) => textOf(d, 'Options' + i));
  const text = textOf(d, 'TextQuestion');
  return text && options.every(Boolean) ? { text, options } : null;
}

/** From the main menu into level 1 of the war game's addition, by touch, to its first question. */
export async function enterFirstWarLevel(page) {
  await touch(page, await dump(page), 'Card_WarGame_Plus');
  await touch(page, await waitFor(page, inLevelMap, 'the level map'), 'Level1');
  return waitFor(page, question, 'the first question');
}

/** Level 1 of the war game from the main menu to its result, five right answers by touch; calls
 *  `during(answered, dump)` after each answer. Returns the dump of the result screen. */
export async function winFirstWarLevel(page, during = async () => {}) {
  let d = await enterFirstWarLevel(page);
  for (let answered = 1; answered <= 5; ++answered) {
    const q = question(d);
    const pick = solve(q.text, q.options);
    if (pick < 0) throw new Error(`no one right option for ${q.text} among ${q.options}`);
    await touch(page, d, 'OptionButton' + pick);
    const score = String(100 * answered);
    d = await waitFor(page, (x) => textOf(x, 'ScoreText') === score, `score ${score} after ${q.text}`);
    await during(answered, d);
    if (answered === 5) break;
    // The answer stays on show for a moment, and taps wait until the next question is up.
    await script(page, 'wait 0.7');
    d = await waitFor(page, question, `the question after ${q.text}`);
  }
  await script(page, 'wait 2.5');
  return dump(page);
}

/** The stars shown on level 1 of the level map and the gold, from the main menu. */
export async function firstLevelOnTheMap(page) {
  await touch(page, await waitFor(page, (x) => x.activeScene === 'MainMenu', 'the main menu'), 'Card_WarGame_Plus');
  const d = await waitFor(page, inLevelMap, 'the level map');
  const level1 = find(d, 'Level1');
  const stars = ['Star0', 'Star1', 'Star2'].filter((s) => activeIn(find(level1, 'OldFace'), s)).length;
  return { d, stars, gold: textOf(d, 'CoinText') };
}
