#!/usr/bin/env python3
"""Turns the road maps of the yes/no game, text grids in tools/road_maps/level_N.txt, into the
pixel maps the game reads, assets/YesNoLevels/level_N.png (8-bit RGBA, one pixel per road
object, transparent where the road is empty).

A map file holds three rows of equal length, the top lane first; lines starting with # are
notes. One character per road object:

  .  nothing            c  coin               ?  question (middle row, alone in its column)
  o  traffic cone       r  rock               L  lock (a gate piece; one per lane of a gate)
  b  road barrier       F  finish line (middle row, alone in its column)

Every map opens with a run-up the child can settle into: no obstacle, lock or question in the
first five columns, and none in the middle lane, where the car starts, before column nine (the
map test checks it in seconds of cruising).

The colours are the game's colour table (RoadTiles). Python 3 standard library only; the same
text gives the same bytes on every run.
"""
import pathlib
import struct
import sys
import zlib

COLOURS = {
    "c": (0xFF, 0xD7, 0x00),
    "o": (0xFF, 0x80, 0x00),
    "r": (0x80, 0x80, 0x80),
    "b": (0xFF, 0xFF, 0x00),
    "?": (0x00, 0x00, 0xFF),
    "L": (0x80, 0x00, 0xFF),
    "F": (0x00, 0xC0, 0x00),
}
ROWS = 3
ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "tools" / "road_maps"
OUT = ROOT / "assets" / "YesNoLevels"


def read_grid(path):
    rows = [line.rstrip("\n") for line in path.read_text(encoding="utf-8").splitlines()]
    rows = [r for r in rows if r and not r.startswith("#")]
    if len(rows) != ROWS or len({len(r) for r in rows}) != 1:
        sys.exit(f"{path}: needs {ROWS} rows of equal length")
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != "." and ch not in COLOURS:
                sys.exit(f"{path}: row {y + 1} column {x + 1}: unknown character {ch!r}")
    return rows


def png(width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    sources = sorted(SOURCES.glob("level_*.txt"))
    if not sources:
        sys.exit(f"no maps in {SOURCES}")
    for source in sources:
        rows = read_grid(source)
        pixels = []
        for row in rows:  # the top lane is the picture's top row
            line = []
            for ch in row:
                line.extend((*COLOURS[ch], 255) if ch in COLOURS else (0, 0, 0, 0))
            pixels.append(line)
        target = OUT / (source.stem + ".png")
        target.write_bytes(png(len(rows[0]), ROWS, pixels))
        print(f"{target.relative_to(ROOT)}: {len(rows[0])} columns")


if __name__ == "__main__":
    main()
