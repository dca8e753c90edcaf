#!/usr/bin/env python3
"""Each of the eight games played under Xvfb by scripted taps, whole-process figures: CPU over a
minute of play, CPU on the result and ad screens, peak memory after play, window updates per
second; TuxMath's arcade game measured in between when it is installed."""

import argparse
import atexit
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no cache folder left in the source tree

from compare_peer import RunError, peer_run  # noqa: E402
from compare_peer_procs import (  # noqa: E402
    CLK_TCK, LineReader, Session, SetupError, cpu_ticks, launch, status_kb, stop, stop_all_but)
from compare_peer_screen import Screen  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# Canvas points (1080 x 1920) a child taps in turn, one every TAP_EVERY seconds: the answer
# buttons' row and the play field, never the top bar (pause, home). Once a level ends they land
# on the result panel's buttons, so play goes on.
TAPS = [(290, 1425), (540, 1165), (790, 1425), (540, 1400), (290, 1705), (790, 1705),
        (270, 700), (810, 900), (540, 620), (400, 1000), (700, 1250), (540, 1800)]
TAP_EVERY = 0.75

# The puzzle is played with the finger down: a piece from the tray (its three places on the
# first levels) carried to a shadow on the board, every pair in turn, so
# some land right and some fly back. Every DRAG_TAP_EVERY-th turn is a tap on the result
# panel's next-level button instead (between board and tray while a level plays).
DRAG_FROM = [(314, 1590), (540, 1590), (766, 1590)]
DRAG_TO = [(216, 750), (540, 750), (864, 750)]
DRAGS = [(f, t) for f in DRAG_FROM for t in DRAG_TO]
DRAG_TAP_EVERY = 4
NEXT_LEVEL = (540, 1165)

# (label, menu card, menu page, how it is played): pages are reached with the menu's next-page
# arrow.
GAMES = [
    ("war", "Card_WarGame_Plus", 0, "tap"),
    ("road", "Card_YesNo_Plus", 1, "tap"),
    ("bubble", "Card_Bubble_None", 2, "tap"),
    ("listening", "Card_EnglishNumbers_None", 3, "tap"),
    ("collect", "Card_Collect_None", 4, "tap"),
    ("count-match", "Card_MatchCountGame_None", 5, "tap"),
    ("puzzle", "Card_PuzzleGame_None", 6, "drag"),
    ("balance", "Card_BigOrSmallGame_None", 7, "tap"),
]

# Once an ad shows: untouched for AD_SECONDS (its countdown and the "done" state after it),
# then closed and the result panel left alone for RESULT_SECONDS.
AD_SECONDS = 4.0
RESULT_SECONDS = 2.0


def fail(message):
    print("play-bench: " + message, file=sys.stderr)
    sys.exit(2)


class Game:
    """One Numzo process driven through standard input."""

    def __init__(self, args, data, env, label, logs):
        self.err_path = os.path.join(logs, label + ".log")
        self.err = open(self.err_path, "wb")
        cmd = [args.numzo, "--data-dir", data, "--seed", "1", "--script", "-"] + args.numzo_arg
        self.proc = launch(cmd, env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err)
        self.out = LineReader(self.proc.stdout)
        self.log_seen = 0

    def send(self, *lines):
        try:
            self.proc.stdin.write(("\n".join(lines) + "\n").encode())
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise RunError("ended early (see %s)" % self.err_path)

    def marker(self, text, timeout):
        self.send("echo " + text)
        if not self.out.wait_for(text, timeout):
            raise RunError("never reached '%s' (see %s)" % (text, self.err_path))

    def stats(self):
        self.send("stats")
        end = time.monotonic() + 10
        while time.monotonic() < end:
            try:
                line = self.out.lines.get(timeout=max(0.01, end - time.monotonic()))
            except Exception:
                break
            if line is None:
                break
            words = line.split()
            if len(words) == 4 and words[0] == "frames-drawn":
                return int(words[3])
        raise RunError("no stats line%s (see %s)" % (self.last_words(), self.err_path))

    def last_words(self):
        """The game's last log line, when it ended: what stopped it."""
        if self.proc.poll() is None:
            return ""
        with open(self.err_path, "rb") as f:
            lines = f.read().decode(errors="replace").strip().splitlines()
        return ", exit code %d: %s" % (self.proc.returncode, lines[-1] if lines else "")

    def new_log_lines(self):
        with open(self.err_path, "rb") as f:
            f.seek(self.log_seen)
            chunk = f.read()
        cut = chunk.rfind(b"\n") + 1
        self.log_seen += cut
        return chunk[:cut].decode(errors="replace").splitlines()

    def stop(self):
        stop(self.proc)
        self.err.close()


def drag_lines(start, end):
    """A finger carried from start to end through the middle: each move takes ten frames, so
    about a third of a second in all."""
    (x0, y0), (x1, y1) = start, end
    return ["hold %d %d" % start, "move %d %d" % ((x0 + x1) // 2, (y0 + y1) // 2), "move %d %d" % end, "release"]


def turn_lines(kind, n):
    """What the child does on turn n."""
    if kind == "drag":
        if n % DRAG_TAP_EVERY == DRAG_TAP_EVERY - 1:
            return ["tap-at %d %d" % NEXT_LEVEL]
        return drag_lines(*DRAGS[n % len(DRAGS)])
    return ["tap-at %d %d" % TAPS[n % len(TAPS)]]


def play_run(args, screen, data, env, game, label, logs):
    _, card, page, kind = game
    g = Game(args, data, env, label, logs)
    try:
        g.send("wait 0.5", *(["tap NextPage", "wait 0.5"] * page), "tap " + card, "wait 1", "tap Level1", "wait 3")
        g.marker("playing", args.paint_timeout + 30)
        g.new_log_lines()
        updates0 = g.stats()
        t0, ticks0 = time.monotonic(), cpu_ticks(g.proc.pid)
        end = t0 + args.seconds
        screens_ticks, screens_time, levels = 0, 0.0, 0
        n = 0
        next_tap = t0
        while time.monotonic() < end:
            if g.proc.poll() is not None:
                raise RunError("ended during play with code %d (see %s)" % (g.proc.returncode, g.err_path))
            if any("Showing ad" in line for line in g.new_log_lines()):
                # The result and ad screens with nobody touching them.
                a0, at0 = time.monotonic(), cpu_ticks(g.proc.pid)
                time.sleep(AD_SECONDS)
                g.send("tap AdCloseButton")
                time.sleep(RESULT_SECONDS)
                screens_ticks += cpu_ticks(g.proc.pid) - at0
                screens_time += time.monotonic() - a0
                levels += 1
                next_tap = time.monotonic()
                continue
            if time.monotonic() >= next_tap:
                g.send(*turn_lines(kind, n))
                n += 1
                next_tap += TAP_EVERY
            time.sleep(0.02)
        t1, ticks1 = time.monotonic(), cpu_ticks(g.proc.pid)
        updates1 = g.stats()
        fig = {
            "play_cpu": 100.0 * (ticks1 - ticks0) / CLK_TCK / (t1 - t0),
            "hwm_mb": status_kb(g.proc.pid, "VmHWM") / 1024.0,
            "updates": (updates1 - updates0) / (t1 - t0),
            "levels": levels,
        }
        if screens_time > 0:
            fig["screens_cpu"] = 100.0 * screens_ticks / CLK_TCK / screens_time
        if args.shots:
            screen.save_png(os.path.join(args.shots, label + ".png"))
        return fig
    finally:
        g.stop()


def cell(values, fmt):
    if not values:
        return "-"
    med = fmt % statistics.median(values)
    return "%s (%s-%s)" % (med, fmt % min(values), fmt % max(values)) if len(values) > 1 else med


def report(args, results, peer):
    print()
    print("Medians of %d run(s) (min-max), Xvfb %s, %s s of play with a tap or drag every %.2f s" % (
        args.runs, args.screen, ("%g" % args.seconds), TAP_EVERY))
    print("result+ad: %g s of an untouched ad, then %g s of the result panel, for every level that ended" % (
        AD_SECONDS, RESULT_SECONDS))
    print()
    peer_cpu = statistics.median([p["play_cpu"] for p in peer]) if peer else None
    head = ["game", "play CPU %", "x peer", "result+ad CPU %", "VmHWM MB", "updates/s", "levels ended"]
    rows = []
    for label, *_ in GAMES:
        rs = results.get(label, [])
        if not rs:
            continue
        play = [r["play_cpu"] for r in rs]
        ratio = "%.1f" % (statistics.median(play) / peer_cpu) if peer_cpu else "-"
        rows.append([label, cell(play, "%.1f"), ratio, cell([r["screens_cpu"] for r in rs if "screens_cpu" in r], "%.1f"),
                     cell([r["hwm_mb"] for r in rs], "%.1f"), cell([r["updates"] for r in rs], "%.1f"),
                     cell([r["levels"] for r in rs], "%.0f")])
    if peer:
        rows.append(["TuxMath arcade", cell([p["play_cpu"] for p in peer], "%.1f"), "1.0", "-",
                     "-", "-", "-"])
    widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    for r in [head] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())


def options():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--runs", type=int, default=3, help="rounds of every game (default 3)")
    p.add_argument("--numzo", default=os.path.join(ROOT, "build", "release", "numzo"),
                   help="the game binary (default build/release/numzo)")
    p.add_argument("--numzo-arg", action="append", default=[], metavar="ARG", help="one more argument to Numzo")
    p.add_argument("--game", action="append", default=[], metavar="NAME",
                   help="only this game (war, road, bubble, listening, collect, count-match, puzzle, balance)")
    p.add_argument("--peer", default=shutil.which("tuxmath") or "/usr/games/tuxmath",
                   help="the peer's binary (default: tuxmath on the PATH or in /usr/games)")
    p.add_argument("--no-peer", action="store_true", help="measure Numzo alone")
    p.add_argument("--screen", default="1280x800x24", help="Xvfb screen (default 1280x800x24)")
    p.add_argument("--seconds", type=float, default=60.0, help="seconds of play per game (default 60)")
    p.add_argument("--paint-timeout", type=float, default=20.0, help="seconds to wait for a first frame (default 20)")
    p.add_argument("--shots", metavar="DIR", help="save a screenshot at the end of each play")
    p.add_argument("--keep", action="store_true", help="keep the work folder (logs, data folders)")
    a = p.parse_args()
    known = [g[0] for g in GAMES]
    for g in a.game:
        if g not in known:
            p.error("no game %s (one of %s)" % (g, ", ".join(known)))
    if a.runs < 1:
        p.error("--runs must be at least 1")
    return a


def main():
    args = options()
    session = Session(args, "play-bench", "numzo-play-")
    run_peer, work, logs, xvfb, env = session.run_peer, session.work, session.logs, session.xvfb, session.env
    games = [g for g in GAMES if not args.game or g[0] in args.game]
    screen = Screen(session.display, session.width, session.height)
    atexit.register(screen.close)

    # One unmeasured start makes the data folder every measured run starts from.
    pristine = os.path.join(work, "numzo-data")
    os.makedirs(pristine)
    g = Game(args, pristine, env, "warmup", logs)
    try:
        g.marker("ready", args.paint_timeout + 30)
    except RunError as e:
        fail("warm-up failed: %s" % e)
    finally:
        g.stop()
    peer_home = os.path.join(work, "peer-home")
    os.makedirs(peer_home)
    peer_args = argparse.Namespace(**vars(args))
    peer_args.settle, peer_args.idle_seconds, peer_args.no_play, peer_args.shots = 3.0, 1.0, False, None

    def fresh(src, name):
        dst = os.path.join(work, name)
        shutil.rmtree(dst, ignore_errors=True)
        shutil.copytree(src, dst)
        return dst

    results, peer, errors = {}, [], 0
    for i in range(1, args.runs + 1):
        # Interleaved, so a machine that slows down over the session slows both alike.
        if run_peer:
            try:
                f = peer_run(peer_args, screen, fresh(peer_home, "home"), env, "peer-%d" % i, logs)
                peer.append(f)
                print("run %d/%d  %-12s play %5.1f %%" % (i, args.runs, "TuxMath", f["play_cpu"]))
            except RunError as e:
                errors += 1
                print("run %d/%d  TuxMath: %s" % (i, args.runs, e))
                stop_all_but(xvfb)
        for game in games:
            label = "%s-%d" % (game[0], i)
            try:
                f = play_run(args, screen, fresh(pristine, "data"), env, game, label, logs)
            except RunError as e:
                errors += 1
                print("run %d/%d  %s: %s" % (i, args.runs, game[0], e))
                stop_all_but(xvfb)
                continue
            results.setdefault(game[0], []).append(f)
            print("run %d/%d  %-12s play %5.1f %%  result+ad %s  VmHWM %5.1f MB  %4.1f updates/s  %d level(s)" % (
                i, args.runs, game[0], f["play_cpu"],
                "%5.1f %%" % f["screens_cpu"] if "screens_cpu" in f else "   -   ", f["hwm_mb"], f["updates"],
                f["levels"]))
    if not results:
        fail("no run finished (logs in %s; use --keep to keep them)" % logs)
    report(args, results, peer)
    if errors:
        print("\n%d run(s) failed; their figures are left out." % errors)
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except SetupError as e:
        fail(str(e))
