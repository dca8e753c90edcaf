// The page's copy of the assets (tools/web/web-assets.py) on a small folder: pictures keep their
// pixels, sounds become Ogg unless an Ogg of that name is there, the icon font keeps exactly the
// icons the sources name and refuses one it lacks, and a file whose source is gone goes too.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { inflateSync } from 'node:zlib';

import { root } from './browser.mjs';

const script = path.join(root, 'tools/web/web-assets.py');
const assets = path.join(root, 'assets');
let dir, source, out, code;

/** Runs web-assets.py on the fixture; its exit status and what it said. */
const run = () => spawnSync('/usr/bin/python3', [script, source, out, code], { encoding: 'utf8' });

/** The image data of a PNG, inflated: the filtered rows, which fix every pixel. */
function imageData(file) {
  const png = readFileSync(file);
  const parts = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), kind = png.toString('latin1', at + 4, at + 8);
    if (kind === 'IDAT') parts.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  return inflateSync(Buffer.concat(parts));
}

/** The characters a font maps, through fontTools. */
function charactersOf(font) {
  const list = execFileSync('/usr/bin/python3', ['-c',
    'import sys; from fontTools.ttLib import TTFont; print(",".join("%X" % c for c in sorted(TTFont(sys.argv[1]).getBestCmap())))',
    font], { encoding: 'utf8' }).trim();
  return list.split(',');
}

before(() => {
  dir = mkdtempSync(path.join(tmpdir(), 'numzo-web-assets-'));
  source = path.join(dir, 'assets');
  out = path.join(dir, 'copy', 'assets');
  code = path.join(dir, 'src');
  for (const sub of ['Sprites', 'Sounds', 'fonts']) mkdirSync(path.join(source, sub), { recursive: true });
  mkdirSync(code);
  copyFileSync(path.join(assets, 'Sprites/coin.png'), path.join(source, 'Sprites/coin.png'));
  copyFileSync(path.join(assets, 'Sounds/click.wav'), path.join(source, 'Sounds/click.wav'));
  // An Ogg already there: its WAV twin stays a WAV rather than overwrite it.
  copyFileSync(path.join(assets, 'Sounds/click.wav'), path.join(source, 'Sounds/music.wav'));
  copyFileSync(path.join(assets, 'Sounds/menu_music.ogg'), path.join(source, 'Sounds/music.ogg'));
  copyFileSync(path.join(assets, 'fonts/FontAwesome.ttf'), path.join(source, 'fonts/FontAwesome.ttf'));
  // Two icons, as the game's sources write them (pause, and the gear), and a byte-order mark that is no icon.
  writeFileSync(path.join(code, 'Icons.h'), 'auto pause = "\\xEF\\x81\\x8C"; auto gear = "\\xef\\x80\\x93"; auto bom = "\\xEF\\xBB\\xBF";\n');
});
after(() => rmSync(dir, { recursive: true, force: true }));

describe('the page\'s copy of the assets', () => {
  test('keeps each picture\'s pixels, makes sounds Ogg, and cuts the icon font to the icons named', () => {
    const made = run();
    assert.equal(made.status, 0, made.stderr);
    const picture = path.join(out, 'Sprites/coin.png');
    assert.deepEqual(imageData(picture), imageData(path.join(source, 'Sprites/coin.png')), 'the same image data');
    assert.ok(readFileSync(picture).length > readFileSync(path.join(source, 'Sprites/coin.png')).length, 'stored, not deflated');

    assert.equal(readFileSync(path.join(out, 'Sounds/click.ogg')).toString('latin1', 0, 4), 'OggS');
    assert.ok(!existsSync(path.join(out, 'Sounds/click.wav')), 'no WAV left beside its Ogg');
    assert.ok(existsSync(path.join(out, 'Sounds/music.wav')), 'a WAV whose Ogg name is taken stays');
    assert.deepEqual(readFileSync(path.join(out, 'Sounds/music.ogg')), readFileSync(path.join(source, 'Sounds/music.ogg')));

    assert.deepEqual(charactersOf(path.join(out, 'fonts/FontAwesome.ttf')), ['20', 'F013', 'F04C']);
  });

  test('follows the sources and the folder: a new icon is added, a removed file goes', () => {
    writeFileSync(path.join(code, 'More.cpp'), 'auto star = "\\xEF\\x80\\x85";\n');
    rmSync(path.join(source, 'Sounds/click.wav'));
    const made = run();
    assert.equal(made.status, 0, made.stderr);
    assert.deepEqual(charactersOf(path.join(out, 'fonts/FontAwesome.ttf')), ['20', 'F005', 'F013', 'F04C']);
    assert.ok(!existsSync(path.join(out, 'Sounds/click.ogg')), 'the copy of a removed sound is gone');
  });

  test('stops when the sources name an icon the font lacks', () => {
    writeFileSync(path.join(code, 'Missing.cpp'), 'auto none = "\\xEF\\xA3\\xBF";\n'); // U+F8FF, past Font Awesome's icons
    const made = run();
    assert.notEqual(made.status, 0);
    assert.match(made.stderr, /U\+F8FF/);
  });
});
