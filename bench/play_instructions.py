#!/usr/bin/env python3
"""Instructions each game costs over a fixed stretch of scripted play: the same taps as the play
bench, under Xvfb, under callgrind, with a clock that moves on by a 60th of a second a frame.
The count does not depend on the machine's load, so two builds can be compared on a busy one.
Prints, per game, the instructions of the run to the first played frame, of the whole run, and
their difference (the play), with the frames drawn."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache folder left in the source tree

from compare_peer_procs import start_xvfb, stop_all  # noqa: E402
from play_bench import GAMES, TAP_EVERY, TAPS  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def script(game, taps):
    _, card, page, *_ = game
    lines = ["wait 0.5"] + ["tap NextPage", "wait 0.5"] * page + ["tap " + card, "wait 1", "tap Level1", "wait 3"]
    for i in range(taps):
        x, y = TAPS[i % len(TAPS)]
        lines += ["tap-at %d %d" % (x, y), "wait %g" % TAP_EVERY]
    return "\n".join(lines + ["stats", "quit"]) + "\n"


def count(args, work, env, label, text):
    path = os.path.join(work, label + ".script")
    with open(path, "w") as f:
        f.write(text)
    data = tempfile.mkdtemp(dir=work)
    out = os.path.join(work, label + ".%p.callgrind")
    cmd = ["valgrind", "--tool=callgrind", "--trace-children=yes", "--callgrind-out-file=" + out,
           "env", "LD_PRELOAD=" + args.clock, args.numzo, "--data-dir", data, "--seed", "1", "--script", path]
    run = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if run.returncode != 0:
        raise RuntimeError("%s ended with code %d" % (label, run.returncode))
    total = 0
    for name in os.listdir(work):
        if name.startswith(label + ".") and name.endswith(".callgrind"):
            with open(os.path.join(work, name)) as f:
                for line in f:
                    if line.startswith("totals:"):
                        total += int(line.split()[1])
    frames = next((l.split()[1] for l in run.stdout.splitlines() if l.startswith("frames-drawn")), "-")
    return total, frames


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--numzo", default=os.path.join(ROOT, "build", "release", "numzo"),
                   help="the game binary (default build/release/numzo)")
    p.add_argument("--game", action="append", default=[], metavar="NAME", help="only this game")
    p.add_argument("--taps", type=int, default=40, help="taps of play, one every %g s (default 40)" % TAP_EVERY)
    args = p.parse_args()
    for tool in ("valgrind", "Xvfb", "cc"):
        if not shutil.which(tool):
            sys.exit("play-instructions: %s is missing (Debian packages valgrind, xvfb, gcc)" % tool)
    games = [g for g in GAMES if not args.game or g[0] in args.game]
    work = tempfile.mkdtemp(prefix="numzo-instructions-")
    try:
        args.clock = os.path.join(work, "steady_clock.so")
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", args.clock, os.path.join(HERE, "support", "steady_clock.c")],
                       check=True)
        _, display = start_xvfb("1280x800x24")
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        env.update(DISPLAY=display, SDL_AUDIODRIVER="dummy")
        print("%-12s %16s %16s %16s  %s" % ("game", "to play", "whole run", "play", "frames drawn"))
        for game in games:
            menu_text = script(game, 0).replace("stats\n", "")
            to_play, _ = count(args, work, env, game[0] + "-menu", menu_text)
            whole, frames = count(args, work, env, game[0], script(game, args.taps))
            print("%-12s %16d %16d %16d  %s" % (game[0], to_play, whole, whole - to_play, frames))
    finally:
        stop_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
