// The game's page in Debian's chromium on a phone-sized screen: a war-game level played to its
// result and kept across a reload, the letterbox after rotation, the back keys, sound after a
// touch, and a browser without IndexedDB.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  activeIn, dump, enterFirstWarLevel, find, firstLevelOnTheMap, inLevelMap, launch, load, openGame, question, script, serve,
  shot, textOf, touch, waitFor, winFirstWarLevel,
} from './browser.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// A test stuck in the page (a script line that never ends) fails after this long instead of hanging.
const limit = { timeout: 180000 };

describe('the page on a phone', () => {
  test('plays level 1 of the war game to its result by touch, and keeps it across a reload', limit, async () => {
    const page = await openGame(browser, server.url);
    let d = await waitFor(page, (x) => x.activeScene === 'MainMenu', 'the main menu');
    await shot(page, 'menu');

    d = await winFirstWarLevel(page, async (answered, x) => {
      if (answered === 1) assert.equal(textOf(x, 'LevelText'), '1');
      if (answered === 2) await shot(page, 'war-game');
    });
    assert.ok(activeIn(d, 'GameCompletePanel'), 'the result screen is up');
    assert.equal(find(d, 'GameCompletePanelCard')?.state, '3', 'three stars');
    assert.equal(textOf(d, 'ResultCoinText'), '25');
    assert.equal(textOf(d, 'ResultScoreText'), '500');
    await shot(page, 'result');

    // The result is in IndexedDB once the write that follows it has ended.
    await page.waitForFunction(() => !Module.numzoSaves.pending());
    assert.ok(await page.evaluate(() => Module.numzoSaves.kept), 'saves are kept in IndexedDB');
    await load(page, () => page.reload());
    const map = await firstLevelOnTheMap(page);
    d = map.d;
    assert.equal(map.stars, 3, 'level 1 shows its three stars');
    assert.ok(activeIn(find(d, 'Level2'), 'CurrentFace'), 'level 2 is the one to play');
    assert.equal(map.gold, '125', '100 gold to start with and 25 won');
    await shot(page, 'level-map-after-reload');
    const trouble = page.logs.filter((l) => /page error|Failed to load|\[error\]/.test(l));
    assert.deepEqual(trouble, [], 'no missing file, script error or game error on the way');
    await page.context().close();
  });

  // Eight loading screens played frame by frame: the longest test, given room on a busy machine.
  test('every game opens by touch from its card and takes a touch on its pause button', { timeout: 360000 }, async () => {
    const cards = ['Card_WarGame_Plus', 'Card_YesNo_Plus', 'Card_Bubble_None', 'Card_EnglishNumbers_None',
      'Card_Collect_None', 'Card_MatchCountGame_None', 'Card_PuzzleGame_None', 'Card_BigOrSmallGame_None'];
    const page = await openGame(browser, server.url);
    const onScreen = (d, name) => {
      const r = find(d, name)?.rect;
      return r && r.x >= 0 && r.x + r.w <= 1080;
    };
    for (const card of cards) {
      let d = await waitFor(page, (x) => x.activeScene === 'MainMenu', 'the main menu');
      for (let turns = 0; !onScreen(d, card); ++turns) {
        assert.ok(turns < cards.length, `${card} on one of the menu's pages`);
        await touch(page, d, 'NextPage');
        await script(page, 'wait 0.6'); // the page slides
        d = await dump(page);
      }
      await touch(page, d, card);
      await touch(page, await waitFor(page, inLevelMap, `the level map of ${card}`), 'Level1');
      d = await waitFor(page, (x) => !['MainMenu', 'Level'].includes(x.activeScene) && !activeIn(x, 'LoadingCanvas') &&
        activeIn(x, 'PauseButton'), `the game of ${card}`);
      await script(page, 'wait 1.5');
      await shot(page, 'game-' + d.activeScene);
      await touch(page, await dump(page), 'PauseButton');
      await waitFor(page, (x) => activeIn(x, 'PauseMenu'), `the pause menu of ${card}`);
      await load(page, () => page.reload());
    }
    await page.context().close();
  });

  test('the canvas keeps the 9:16 shape inside the window, sharp, after turning the phone', limit, async () => {
    const page = await openGame(browser, server.url);
    for (const [width, height] of [[915, 412], [412, 915], [600, 600]]) {
      await page.setViewportSize({ width, height });
      await page.waitForTimeout(100); // the browser's resize event, then a frame
      await script(page, 'frames 2');
      const fit = await page.evaluate(() => {
        const c = Module.canvas.getBoundingClientRect();
        return { x: c.x, y: c.y, w: c.width, h: c.height, pw: Module.canvas.width, ph: Module.canvas.height,
          ww: innerWidth, wh: innerHeight, ratio: devicePixelRatio, scrollY, scrollX };
      });
      const scale = Math.min(fit.ww / 1080, fit.wh / 1920);
      assert.ok(Math.abs(fit.w - 1080 * scale) < 1.5 && Math.abs(fit.h - 1920 * scale) < 1.5, JSON.stringify(fit));
      assert.ok(Math.abs(fit.x - (fit.ww - fit.w) / 2) < 1 && Math.abs(fit.y - (fit.wh - fit.h) / 2) < 1, 'centred');
      assert.ok(Math.abs(fit.pw - fit.w * fit.ratio) < 2, `drawn at the screen's pixels: ${JSON.stringify(fit)}`);
      assert.equal(fit.scrollX + fit.scrollY, 0, 'the page does not scroll');
      if (width > height) await shot(page, 'landscape');
    }
    // A touch still lands on what it shows after the turns.
    await touch(page, await dump(page), 'Card_WarGame_Plus');
    await waitFor(page, inLevelMap, 'the level map');
    await page.context().close();
  });

  test('the page\'s back button and Escape are the back key, and the page stays', limit, async () => {
    const page = await openGame(browser, server.url);
    const url = page.url();
    await enterFirstWarLevel(page); // the first touch lets the page catch the back button
    await page.goBack({ waitUntil: 'commit' });
    let d = await waitFor(page, (x) => activeIn(x, 'PauseMenu'), 'the pause menu after the back button');
    assert.equal(page.url(), url);
    await shot(page, 'paused');
    await page.keyboard.press('Escape');
    d = await waitFor(page, (x) => !activeIn(x, 'PauseMenu') && question(x), 'the game again after Escape');
    await page.goBack({ waitUntil: 'commit' });
    await waitFor(page, (x) => activeIn(x, 'PauseMenu'), 'the pause menu after a second back');
    assert.equal(page.url(), url);
    await page.context().close();
  });

  test('speaks the browser\'s language: English on an English phone, Turkish where none is offered', limit, async () => {
    for (const [locale, wanted, other] of [['en-US', 'Space Battle', 'Uzay Savaşı'], ['de-DE', 'Uzay Savaşı', 'Space Battle']]) {
      const page = await openGame(browser, server.url, { context: { locale } });
      const texts = JSON.stringify(await dump(page));
      assert.ok(texts.includes(wanted) && !texts.includes(other), `${locale} shows ${wanted}`);
      await page.context().close();
    }
  });

  test('back on the main menu goes back to the page before, as a phone app closes', limit, async () => {
    const page = await openGame(browser, server.url);
    await touch(page, await dump(page), 'NextPage'); // a touch that stays on the main menu
    await page.keyboard.press('Escape');
    await page.waitForURL('about:blank');
    await page.context().close();
  });

  test('sound plays through an AudioWorklet, and starts again on a touch when the browser holds it back', limit, async () => {
    const page = await openGame(browser, server.url);
    const state = () => page.evaluate(() => Module.SDL2?.audioContext?.state);
    await page.waitForFunction(() => Module.SDL2?.audioContext);
    // Past the first touch, which SDL's own one-off listeners also answer.
    await touch(page, await dump(page), 'Card_WarGame_Plus');
    const d = await waitFor(page, inLevelMap, 'the level map');
    // As a phone does after a call, or a browser before any touch.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await state(), 'suspended');
    await touch(page, d, 'Level1');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
    // Played through an AudioWorklet, which keeps asking the game for samples.
    await page.waitForFunction(() => Module.numzoAudio?.kind === 'worklet' && Module.numzoAudio.fills > 10, null,
      { timeout: 5000 });
    await page.context().close();
  });

  test('a browser without IndexedDB plays, keeps nothing and says so', limit, async () => {
    const page = await openGame(browser, server.url, {
      init: () => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }),
    });
    assert.ok(page.logs.some((l) => l.includes('no IndexedDB')), page.logs.join('\n'));
    assert.equal(await page.evaluate(() => Module.numzoSaves.kept), false);
    await enterFirstWarLevel(page);
    await page.context().close();
  });
});
