#!/usr/bin/python3
"""Makes the page's copy of assets/: the same files, in forms that cost a phone less to fetch and open.

    web-assets.py ASSETS OUT SOURCE_FOLDER...

- PNG: the same pixels with the image data stored, not deflated. The page's files travel brotli
  compressed, which packs the filtered rows tighter than deflate did, and the phone no longer
  inflates every picture it opens.
- WAV: Ogg Vorbis beside it under the same name (Sounds/coin.wav becomes Sounds/coin.ogg; the
  game looks for .ogg first), a fraction of the bytes. Kept as WAV when an .ogg of that name is
  already there.
- FontAwesome.ttf: only the icons the game's sources name (UTF-8 escapes of U+F000 to U+F8FF in
  the folders given), a few kilobytes out of 165.
- The other fonts: every character kept, without the hinting programs (FreeType would run them
  for every size opened) and without the layout tables that text without HarfBuzz never reads.

Only files older than their source (or than this script) are made again, and files whose source
is gone are removed. Exits non-zero when a named icon is not in the icon font."""
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

ICON_FONT = "fonts/FontAwesome.ttf"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# The private-use area, where icon fonts keep their symbols; "\xEF\x81\x8C" in C++ is U+F04C.
ESCAPED = re.compile(r"\\x[eE][fF]\\x([89][0-9a-fA-F]|[aA][0-3])\\x([89abAB][0-9a-fA-F])")
LITERAL = re.compile("[\uf000-\uf8ff]")


def target_name(relative):
    """Where a file of assets/ goes in the page's copy."""
    stem, ext = os.path.splitext(relative)
    return stem + ".ogg" if ext.lower() == ".wav" else relative


def stored_png(source, target):
    """The PNG with one IDAT chunk holding the same image data at deflate level 0."""
    data = open(source, "rb").read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG")
    pos, chunks, image = len(PNG_SIGNATURE), [], b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            if not image:
                chunks.append((kind, None))
            image += body
        else:
            chunks.append((kind, body))
    raw = zlib.decompress(image)
    out = bytearray(PNG_SIGNATURE)
    for kind, body in chunks:
        if kind == b"IDAT":
            body = zlib.compress(raw, 0)
        out += struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(target, "wb") as f:
        f.write(out)


def ogg(source, target):
    subprocess.run(["oggenc", "--quiet", "-q", "4", "-o", target, source], check=True)


def icons_named(folders):
    found = set()
    for folder in folders:
        for where, _, names in os.walk(folder):
            for name in names:
                if not name.endswith((".h", ".cpp", ".cc")):
                    continue
                text = open(os.path.join(where, name), encoding="utf-8", errors="replace").read()
                for a, b in ESCAPED.findall(text):
                    found.add(((0xF) << 12) | ((int(a, 16) & 0x3F) << 6) | (int(b, 16) & 0x3F))
                found.update(ord(c) for c in LITERAL.findall(text))
    return found


def subset(source, target, options):
    subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", source, "--output-file=" + target,
                    "--no-glyph-names", "--name-IDs=*", "--notdef-outline"] + options, check=True)


def icon_font(source, target, icons):
    from fontTools.ttLib import TTFont

    have = set(TTFont(source).getBestCmap())
    missing = sorted(icons - have)
    if missing:
        sys.exit("web-assets: the sources name icons that %s lacks: %s"
                 % (source, ", ".join("U+%04X" % c for c in missing)))
    subset(source, target, ["--unicodes=" + ",".join("U+%04X" % c for c in sorted(icons | {0x20})),
                            "--drop-tables+=FFTM"])
    kept = set(TTFont(target).getBestCmap())
    if not icons <= kept:
        sys.exit("web-assets: the icon font's subset lost %s" % sorted(icons - kept))


def text_font(source, target):
    subset(source, target, ["--unicodes=*", "--no-hinting", "--layout-features=",
                            "--drop-tables+=GSUB,GPOS,GDEF"])


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: web-assets.py ASSETS OUT SOURCE_FOLDER...")
    assets, out, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    script_time = os.stat(__file__).st_mtime
    icons = None
    made = 0
    expected = set()
    for where, _, names in os.walk(assets):
        for name in sorted(names):
            source = os.path.join(where, name)
            relative = os.path.relpath(source, assets).replace(os.sep, "/")
            target_relative = target_name(relative)
            if target_relative != relative and os.path.exists(os.path.join(assets, target_relative)):
                target_relative = relative  # an .ogg of that name is there already
            target = os.path.join(out, target_relative)
            expected.add(os.path.normpath(target))
            # The icons come from the sources, so the icon font is looked at every time.
            if relative == ICON_FONT:
                if icons is None:
                    icons = icons_named(sources)
                stamp = os.path.join(os.path.dirname(os.path.abspath(out)), "icons.txt")  # beside the copy, not in it
                wanted = ",".join("%X" % c for c in sorted(icons))
                if os.path.exists(target) and os.path.exists(stamp) and open(stamp).read() == wanted and \
                        os.stat(target).st_mtime >= max(os.stat(source).st_mtime, script_time):
                    continue
                os.makedirs(os.path.dirname(target), exist_ok=True)
                icon_font(source, target, icons)
                with open(stamp, "w") as f:
                    f.write(wanted)
                made += 1
                continue
            if os.path.exists(target) and os.stat(target).st_mtime >= max(os.stat(source).st_mtime, script_time):
                continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            lower = relative.lower()
            if lower.endswith(".png"):
                try:
                    stored_png(source, target)
                except (ValueError, zlib.error, struct.error):
                    shutil.copyfile(source, target)  # the game says what is wrong with it
            elif lower.endswith(".wav") and target_relative != relative:
                ogg(source, target)
            elif lower.endswith(".ttf"):
                text_font(source, target)
            else:
                shutil.copyfile(source, target)
            made += 1
    # A file whose source is gone would still be packed.
    for where, _, names in os.walk(out):
        for name in names:
            path = os.path.normpath(os.path.join(where, name))
            if path not in expected:
                os.remove(path)
    print("web-assets: %d file(s) made in %s" % (made, out))


if __name__ == "__main__":
    main()
