// The page as a phone's app: Chromium's install criteria, an offline start that plays and keeps a
// level, a new build taken over once at the next start with the saves kept, the files sent
// precompressed, one history entry of ours whatever the number of reloads, the parents' view
// with its record kept across a reload, and a first visit measured as the benchmark measures it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  activeIn, dump, find, firstLevelOnTheMap, inLevelMap, launch, launchPersistent, load, openGame, phone, root, script, serve, shot,
  site, textOf, touch, waitFor, winFirstWarLevel,
} from './browser.mjs';
import { firstVisit } from './first-visit.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const limit = { timeout: 240000 };

/** Waits until the service worker of this build controls the page and holds its files, every
 *  game's pack among them. */
async function offlineReady(page) {
  // (A predicate here must not be async: a promise counts as true at once.)
  await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller &&
    Module.numzoWorker?.active?.state === 'activated' && Module.numzoPacks.kept), null, { timeout: 60000, polling: 200 });
}

/** From the main menu, by touch, into level 1 of the game on `card` (turning the menu's pages
 *  until it shows), until that game's scene plays; returns the dump. */
async function enterGame(page, card, scene) {
  let d = await dump(page);
  for (let turns = 0; !onScreen(d, card); ++turns) {
    assert.ok(turns < 8, `${card} on one of the menu's pages`);
    await touch(page, d, 'NextPage');
    await script(page, 'wait 0.6');
    d = await dump(page);
  }
  await touch(page, d, card);
  await touch(page, await waitFor(page, inLevelMap, 'the level map'), 'Level1');
  return waitFor(page, (x) => x.activeScene === scene && !activeIn(x, 'LoadingCanvas'), scene);
}

// Every game from the menu: its card, its scene, and a file that only its packs bring.
const games = [
  ['Card_WarGame_Plus', 'WarGame', 'Sprites/hero.png'],
  ['Card_YesNo_Plus', 'YesNo', 'YesNoLevels/level_1.png'],
  ['Card_Bubble_None', 'Bubble', 'Sounds/pop.ogg'],
  ['Card_EnglishNumbers_None', 'EnglishNumbers', 'Sounds/Numbers/7.ogg'],
  ['Card_Collect_None', 'Collect', 'Sprites/basket.png'],
  ['Card_MatchCountGame_None', 'MatchCountGame', 'Sprites/apple.png'],
  ['Card_PuzzleGame_None', 'PuzzleGame', 'Sprites/giraffe.png'],
  ['Card_BigOrSmallGame_None', 'BigOrSmallGame', 'Sounds/right.ogg'],
];
const trouble = (page) => page.logs.filter((l) => /page error|\[error\]|did not load|not kept/.test(l));

const onScreen = (d, name) => {
  const r = find(d, name)?.rect;
  return r && r.x >= 0 && r.x + r.w <= 1080;
};

/** The product a grown-up reads in the parent gate's "Yedi kere sekiz kaç eder?". */
function grownUpAnswer(question) {
  const words = ['sıfır', 'bir', 'iki', 'üç', 'dört', 'beş', 'altı', 'yedi', 'sekiz', 'dokuz'];
  const m = /^(\S+) kere (\S+) kaç eder\?$/.exec(question);
  const n = (w) => words.indexOf(w.toLocaleLowerCase('tr'));
  return m && n(m[1]) > 0 && n(m[2]) > 0 ? n(m[1]) * n(m[2]) : -1;
}

/** From the main menu through the options and the parent gate into the parents' view. */
async function openParentsView(page) {
  await waitFor(page, (x) => x.activeScene === 'MainMenu' && activeIn(x, 'SettingsButton'), 'the main menu');
  for (const line of ['tap SettingsButton', 'wait 0.3', 'tap ParentsButton', 'wait 0.3', 'hold HoldButton', 'wait 3.2',
    'release', 'frames 2'])
    await script(page, line);
  const right = grownUpAnswer(textOf(await dump(page), 'QuestionText'));
  assert.ok(right > 0, 'the gate asks its question');
  for (const digit of String(right)) await script(page, 'tap Key' + digit);
  await script(page, 'tap KeyCheck');
  return waitFor(page, (x) => activeIn(x, 'ParentsPanel'), 'the parents\' view');
}

/** What the parents' view shows: the summary page, then the games page. */
async function parentsViewText(page) {
  const d = await openParentsView(page);
  const names = ['SummaryText', 'TimeScaleText', ...Array.from({ length: 10 }, (_, i) => 'WrongRow' + i)];
  const shown = Object.fromEntries(names.map((n) => [n, textOf(d, n)]));
  shown.empty = activeIn(d, 'EmptyState');
  await script(page, 'tap GamesTab');
  await script(page, 'frames 2');
  const g = await dump(page);
  for (let i = 0; i < 16; ++i) shown['GameFigures' + i] = textOf(g, 'GameFigures' + i);
  await script(page, 'tap SummaryTab');
  return shown;
}

const numzoCaches = (page) => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('numzo-')));

describe('the page as an app', () => {
  test('meets the install criteria: a manifest of the right type, its icons, a service worker', limit, async () => {
    const server = await serve();
    const profile = mkdtempSync(path.join(tmpdir(), 'numzo-profile-'));
    const context = await launchPersistent(profile);
    try {
      const page = await openGame(browser, server.url, { persistent: context });
      await offlineReady(page);
      const cdp = await page.context().newCDPSession(page);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, [], JSON.stringify(manifest.errors));
      const parsed = JSON.parse(manifest.data);
      assert.equal(parsed.short_name, 'Numzo');
      assert.equal(parsed.display, 'standalone');
      assert.equal(parsed.orientation, 'portrait');
      assert.ok(parsed.icons.some((i) => i.purpose === 'maskable'), 'a maskable icon');
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], JSON.stringify(installabilityErrors));

      const types = await page.evaluate(async () => {
        const type = async (file) => (await fetch(file, { cache: 'no-store' })).headers.get('content-type');
        return { manifest: await type('manifest.webmanifest'), icon: await type('icons/icon-maskable-512.png') };
      });
      assert.equal(types.manifest, 'application/manifest+json');
      assert.equal(types.icon, 'image/png');
    } finally {
      await context.close();
      server.stop();
      rmSync(profile, { recursive: true, force: true });
    }
  });

  test('sends the big files precompressed, as the browser accepts them', limit, async () => {
    const server = await serve();
    try {
      const context = await browser.newContext();
      const page = await context.newPage();
      const encodings = {};
      page.on('response', (r) => {
        const file = new URL(r.url()).pathname.slice(1);
        if (['numzo.js', 'numzo.wasm', 'numzo.data'].includes(file)) encodings[file] = r.headers()['content-encoding'];
      });
      await load(page, () => page.goto(server.url));
      assert.deepEqual(encodings, { 'numzo.js': 'br', 'numzo.wasm': 'br', 'numzo.data': 'br' });
      await context.close();
    } finally {
      server.stop();
    }
  });

  test('opens offline, plays a level and keeps it; takes a new build once, at its next start, saves kept', limit, async () => {
    // A copy of the build, so the test can put a newer one in its place on the same address.
    const folder = mkdtempSync(path.join(tmpdir(), 'numzo-site-'));
    cpSync(site, folder, { recursive: true, filter: (f) => !f.includes(`${path.sep}shots`) });
    const server = await serve(folder);
    try {
      const page = await openGame(browser, server.url);
      await offlineReady(page);
      const [first] = await numzoCaches(page);

      await page.context().setOffline(true);
      await load(page, () => page.reload());
      const d = await winFirstWarLevel(page);
      assert.equal(find(d, 'GameCompletePanelCard')?.state, '3', 'three stars, offline');
      await page.waitForFunction(() => !Module.numzoSaves.pending());
      await load(page, () => page.reload());
      assert.equal((await firstLevelOnTheMap(page)).stars, 3, 'the offline result is kept');
      await shot(page, 'offline-level-map');
      await page.context().setOffline(false);

      // The next build: one file changed, its worker stamped again.
      appendFileSync(path.join(folder, 'numzo.js'), '\nvar numzoBuildMark = "next";\n');
      execFileSync('node', [path.join(root, 'tools/web/finish.mjs'), folder, path.join(root, 'tools/web/sw.js')]);

      // This start still plays the build it has, and fetches the next one behind it.
      await load(page, () => page.reload());
      assert.equal(await page.evaluate(() => window.numzoBuildMark), undefined, 'no file of the next build yet');
      await page.waitForFunction(() => Boolean(Module.numzoWorker?.waiting), null, { timeout: 60000, polling: 200 });

      // The next start hands over, loads once more, and from then on plays the next build.
      let loads = 0;
      page.on('load', () => ++loads);
      await load(page, () => page.reload());
      await page.waitForFunction(() => window.numzoBuildMark === 'next', null, { timeout: 60000 });
      await page.waitForFunction(() => Module.numzoFirstFrameMs > 0);
      assert.equal(loads, 2, 'one start and one hand-over');
      const caches = await numzoCaches(page);
      assert.equal(caches.length, 1, `one build kept: ${caches}`);
      assert.notEqual(caches[0], first, 'the cache of the next build');
      loads = 0;
      await load(page, () => page.reload());
      assert.equal(loads, 1, 'no hand-over at the start after');
      assert.equal(await page.evaluate(() => window.numzoBuildMark), 'next');
      const map = await firstLevelOnTheMap(page);
      assert.equal(map.stars, 3, 'the saves outlive the update');
      assert.equal(map.gold, '125');
      await page.context().close();
    } finally {
      server.stop();
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test('a game entered for the first time fetches its packs, and finds every file it opens', { timeout: 900000 }, async () => {
    const server = await serve();
    try {
      // No service worker, so nothing is fetched behind the game: what comes, the game asked for.
      const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
      for (const [card, scene, file] of games) {
        const page = await openGame(browser, server.url, { persistent: context });
        const packs = await page.evaluate((s) => Module.numzoPacks.scenes[s], scene);
        assert.ok(packs?.length, `${scene} has packs`);
        const asked = () => server.asked().filter((p) => /^\/[a-z]+\.data$/.test(p) && p !== '/numzo.data');
        const before = asked().length;
        assert.equal(await page.evaluate((f) => FS.analyzePath('/assets/' + f).exists, file), false, `${file} not yet there`);
        await enterGame(page, card, scene);
        await script(page, 'wait 2');
        assert.deepEqual(asked().slice(before).sort(), packs.map((p) => `/${p}.data`).sort(), `${scene} fetched its packs`);
        assert.ok(await page.evaluate((f) => FS.analyzePath('/assets/' + f).exists, file), `${scene} has ${file}`);
        assert.deepEqual(trouble(page), [], `${scene} opened no missing file`);
        await page.close();
      }
      await context.close();
    } finally {
      server.stop();
    }
  });

  test('the parents\' view shows the same record after a reload, and its export is a download', limit, async () => {
    const server = await serve();
    try {
      const page = await openGame(browser, server.url);
      await winFirstWarLevel(page);
      await page.waitForFunction(() => !Module.numzoSaves.pending());
      await load(page, () => page.reload());
      const before = await parentsViewText(page);
      assert.equal(before.GameFigures0, '1/100 seviye · 3 yıldız', 'the won level');
      assert.equal(before.SummaryText, 'Bu hafta 5 soru, %100 doğru', 'the week of the won run\'s answers');
      assert.equal(before.empty, false, 'the charts, not the empty state');
      await shot(page, 'parents-view');

      const download = page.waitForEvent('download');
      await script(page, 'tap ExportButton');
      const file = await download;
      assert.match(file.suggestedFilename(), /^Numzo-ilerleme-\d{4}-\d{2}-\d{2}\.csv$/);
      const csv = readFileSync(await file.path(), 'utf8');
      assert.ok(csv.startsWith('\ufeffkind,time,game,operation,level,asked,given,right,millis,'), csv.slice(0, 80));

      await load(page, () => page.reload());
      assert.deepEqual(await parentsViewText(page), before, 'the record is kept across a reload');
      await page.context().close();
    } finally {
      server.stop();
    }
  });

  test('a first visit fetches no pack before its first frame, and keeps them all: offline, a game never entered plays', limit, async () => {
    const server = await serve();
    try {
      const page = await openGame(browser, server.url);
      const beforeFirstFrame = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => e.startTime < Module.numzoFirstFrameMs).map((e) => new URL(e.name).pathname));
      assert.ok(beforeFirstFrame.includes('/numzo.data'), `before the first frame: ${beforeFirstFrame}`);
      assert.ok(!beforeFirstFrame.some((p) => /^\/[a-z]+\.data$/.test(p) && p !== '/numzo.data'), `before the first frame: ${beforeFirstFrame}`);
      await offlineReady(page);
      await page.context().setOffline(true);
      await load(page, () => page.reload());
      const [card, scene, file] = games.find(([, s]) => s === 'Collect');
      const d = await enterGame(page, card, scene);
      assert.ok(find(d, 'barGoal'), 'the game on the screen');
      assert.ok(await page.evaluate((f) => FS.analyzePath('/assets/' + f).exists, file), `${file}, offline`);
      await script(page, 'wait 2');
      await shot(page, 'offline-collect');
      assert.deepEqual(trouble(page), [], 'every file of the game, offline');
      await page.context().close();
    } finally {
      server.stop();
    }
  });

  test('a first visit as the benchmark measures it: within 2.0 MB before it plays, its first frames and start-up steps read', limit, async () => {
    const server = await serve();
    try {
      const v = await firstVisit(browser, server, false);
      assert.ok(v.bytes > 0 && v.bytes <= 2.0e6, `a first visit sends ${v.bytes} bytes before it plays (at most 2.0 MB)`);
      assert.ok(v.withPacks > v.bytes, `the packs come behind the game: ${v.withPacks} bytes in all`);
      assert.ok(v.first > 0 && v.offline > 0, `first frames read: ${v.first} ms, offline ${v.offline} ms`);
      // Each step is read; one may be below zero, since the big files download side by side.
      for (const [what, t] of v.steps) assert.ok(Number.isFinite(t), `${what}: ${t}`);
    } finally {
      server.stop();
    }
  });

  test('one history entry of ours whatever the number of reloads; back on the main menu leaves once', limit, async () => {
    const server = await serve();
    try {
      const page = await openGame(browser, server.url);
      const before = await page.evaluate(() => history.length);
      for (let i = 0; i < 4; ++i) {
        await touch(page, await dump(page), 'NextPage'); // a touch, which lets the page catch the back button
        await load(page, () => page.reload());
      }
      await touch(page, await dump(page), 'NextPage');
      assert.equal(await page.evaluate(() => history.length), before + 1, 'the page and one entry of ours');
      const d = await waitFor(page, (x) => x.activeScene === 'MainMenu' && activeIn(x, 'NextPage'), 'the main menu');
      assert.ok(find(d, 'NextPage'));
      await page.keyboard.press('Escape');
      await page.waitForURL('about:blank');
      assert.equal(page.logs.filter((l) => l.includes('The game asked to end')).length, 1, page.logs.join('\n'));
      await page.context().close();
    } finally {
      server.stop();
    }
  });
});
