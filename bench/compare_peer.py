#!/usr/bin/env python3
"""Numzo and a peer arithmetic game (TuxMath) side by side under Xvfb, whole-process figures:
first paint, peak memory and CPU on the first screen, CPU during play, threads."""

import argparse
import atexit
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no cache folder left in the source tree

from compare_peer_procs import (  # noqa: E402
    LineReader, Session, SetupError, launch, measure_cpu, status_kb, stop, stop_all_but, thread_kinds, threads)
from compare_peer_screen import Screen  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PLAY_MARKER = "playing"


def fail(message):
    print("compare-peer: " + message, file=sys.stderr)
    sys.exit(2)


# --- one run --------------------------------------------------------------------------------

class RunError(Exception):
    pass


def wait_first_paint(screen, proc, timeout):
    t0 = time.monotonic()
    while True:
        if screen.painted():
            return time.monotonic()
        if proc.poll() is not None:
            raise RunError("exited with code %d before showing anything" % proc.returncode)
        if time.monotonic() - t0 > timeout:
            raise RunError("nothing painted within %.0f s" % timeout)
        time.sleep(0.001)


def first_screen(args, screen, cmd, env, label, shots, stderr_path):
    """Starts `cmd`, waits for its first frame, lets it settle, and measures the still first
    screen. Returns (process, figures)."""
    screen.remember_blank()
    with open(stderr_path, "wb") as err:
        t0 = time.monotonic()
        proc = launch(cmd, env, stderr=err)
    painted = wait_first_paint(screen, proc, args.paint_timeout)
    time.sleep(max(0.0, painted + args.settle - time.monotonic()))
    if proc.poll() is not None:
        raise RunError("exited with code %d on its first screen" % proc.returncode)
    idle, idle_busy = measure_cpu(proc.pid, getattr(args, "idle_seconds", args.seconds))
    live = threads(proc.pid)
    figures = {
        "paint_ms": 1000.0 * (painted - t0),
        "hwm_mb": status_kb(proc.pid, "VmHWM") / 1024.0,
        "idle_cpu": idle,
        "threads": len(live),
        "thread_kinds": thread_kinds(n for n, _ in live.values()),
        "idle_busy": idle_busy,
    }
    if shots:
        screen.save_png(os.path.join(shots, label + "-first-screen.png"))
    return proc, figures


def numzo_log_ms(path):
    with open(path, errors="replace") as f:
        m = re.search(r"First frame after (\d+) ms", f.read())
    return float(m.group(1)) if m else None


def numzo_screen_run(args, screen, data, env, label, logs):
    """Numzo with no script: first paint and its still main menu."""
    err = os.path.join(logs, label + ".log")
    cmd = [args.numzo, "--data-dir", data, "--seed", "1"] + args.numzo_arg
    proc, fig = first_screen(args, screen, cmd, env, label, args.shots, err)
    stop(proc)
    fig["log_ms"] = numzo_log_ms(err)
    return fig


def numzo_play_run(args, screen, data, env, label, logs):
    """Numzo driven through a war game by the play script: CPU from its 'playing' marker on."""
    err = os.path.join(logs, label + ".log")
    screen.remember_blank()
    cmd = [args.numzo, "--data-dir", data, "--seed", "1", "--script", args.numzo_script] + args.numzo_arg
    with open(err, "wb") as e:
        proc = launch(cmd, env, stdout=subprocess.PIPE, stderr=e)
    out = LineReader(proc.stdout)
    if not out.wait_for(PLAY_MARKER, args.paint_timeout + 30):
        code = proc.poll()
        raise RunError("the play script never printed '%s'%s (see %s)" % (
            PLAY_MARKER, "" if code is None else ", exit code %d" % code, err))
    play, busy = measure_cpu(proc.pid, args.seconds)
    if args.shots:
        screen.save_png(os.path.join(args.shots, label + "-play.png"))
    if proc.poll() is not None:
        raise RunError("ended during play with code %d (see %s)" % (proc.returncode, err))
    stop(proc)
    return {"play_cpu": play, "play_busy": busy}


def xdotool(*words):
    try:
        subprocess.run(["xdotool"] + list(words), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
    except subprocess.TimeoutExpired:
        pass  # a busy machine: the key is lost, as a child's key may be


def peer_window(pid, timeout=5.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        r = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True, text=True, timeout=10)
        ids = r.stdout.split()
        if ids:
            return ids[0]
        time.sleep(0.1)
    return None


def peer_run(args, screen, home, env, label, logs):
    """TuxMath: first paint and its menu, then its arcade game for `seconds`, keys typed like
    a child answering (when xdotool is there; else the menu sits on)."""
    err = os.path.join(logs, label + ".log")
    env = dict(env, HOME=home)
    proc, fig = first_screen(args, screen, [args.peer, "--windowed"], env, label, args.shots, err)
    if args.no_play:
        stop(proc)
        return fig
    window = peer_window(proc.pid) if args.xdotool else None
    if window:
        # Main menu: "Play Alone"; then the third entry, "Play Arcade Game"; then "Space Cadet".
        for key, pause in (("Return", 1.0), ("Down", 0.3), ("Down", 0.3), ("Return", 1.0), ("Return", 2.5)):
            xdotool("key", "--window", window, key)
            time.sleep(pause)
        typed = {"next": time.monotonic(), "n": 0}

        def child_types():
            if time.monotonic() >= typed["next"]:
                typed["n"] += 1
                xdotool("key", "--window", window, str(typed["n"] % 10), "Return")
                typed["next"] += 1.5

        fig["play_cpu"], fig["play_busy"] = measure_cpu(proc.pid, args.seconds, child_types)
        fig["play_what"] = "its arcade game, a key typed every 1.5 s"
    else:
        fig["play_cpu"], fig["play_busy"] = measure_cpu(proc.pid, args.seconds)
        fig["play_what"] = "its menu (no xdotool: its game cannot be driven)"
    if args.shots:
        screen.save_png(os.path.join(args.shots, label + "-play.png"))
    if proc.poll() is not None:
        raise RunError("ended during play with code %d (see %s)" % (proc.returncode, err))
    stop(proc)
    return fig


# --- the table ------------------------------------------------------------------------------

ROWS = [
    ("exec -> first painted frame (ms)", "paint_ms", "%.0f"),
    ("peak memory, first screen (VmHWM, MB)", "hwm_mb", "%.1f"),
    ("CPU, first screen still for %(s)s s (%% of a core)", "idle_cpu", "%.1f"),
    ("CPU during play for %(s)s s (%% of a core)", "play_cpu", "%.1f"),
    ("threads on the first screen", "threads", "%.0f"),
]


def cell(values, fmt):
    if not values:
        return "-"
    med = fmt % statistics.median(values)
    if len(values) > 1:
        return "%s (%s-%s)" % (med, fmt % min(values), fmt % max(values))
    return med


def report(args, numzo, peer, peer_name):
    print()
    print("Medians of %d runs each (min-max), Xvfb %s, settle %.0f s, windows of %s s" % (
        args.runs, args.screen, args.settle, fmt_s(args.seconds)))
    print()
    head = ["figure", "Numzo", peer_name if peer is not None else "peer", "Numzo/peer"]
    rows = []
    for title, key, fmt in ROWS:
        n = [r[key] for r in numzo if r.get(key) is not None]
        p = [r[key] for r in peer if r.get(key) is not None] if peer is not None else []
        ratio = "-"
        if n and p and statistics.median(p) > 0:
            ratio = "%.2f" % (statistics.median(n) / statistics.median(p))
        elif n and p:
            ratio = "inf" if statistics.median(n) > 0 else "-"
        rows.append([title % {"s": fmt_s(args.seconds)}, cell(n, fmt), cell(p, fmt) if peer is not None else "not run", ratio])
    widths = [max(len(r[i]) for r in rows + [head]) for i in range(4)]
    line = lambda r: "| " + " | ".join(c.ljust(widths[i]) for i, c in enumerate(r)) + " |"
    print(line(head))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    print()
    logs = [r["log_ms"] for r in numzo if r.get("log_ms") is not None]
    if logs:
        print("Numzo's own log, 'First frame after N ms': %s" % cell(logs, "%.0f"))
    last = numzo[-1]
    print("Numzo threads (last run): " + last["thread_kinds"])
    print("Numzo CPU by thread, still first screen (last run): " + last["idle_busy"])
    if last.get("play_busy"):
        print("Numzo CPU by thread, play (last run): " + last["play_busy"])
    if peer:
        print("%s threads (last run): %s" % (peer_name, peer[-1]["thread_kinds"]))
        print("%s CPU by thread, still first screen (last run): %s" % (peer_name, peer[-1]["idle_busy"]))
        print("%s play: %s" % (peer_name, peer[-1]["play_what"]))


def fmt_s(seconds):
    return ("%g" % seconds)


# --- main -----------------------------------------------------------------------------------

def options():
    p = argparse.ArgumentParser(
        description="Numzo next to TuxMath under Xvfb: first paint, peak memory, idle and play CPU, threads.",
        epilog="compare-peer.sh runs this after checking its Debian packages; its --install (as root) installs "
               "the missing ones.")
    p.add_argument("--runs", type=int, default=5, help="runs of each game (default 5)")
    p.add_argument("--numzo", default=os.path.join(ROOT, "build", "release", "numzo"),
                   help="the game binary (default build/release/numzo)")
    p.add_argument("--numzo-script", default=os.path.join(HERE, "war-play.script"),
                   help="play script; it must 'echo %s' when play begins (default bench/war-play.script)" % PLAY_MARKER)
    p.add_argument("--no-play", action="store_true", help="first screens only: no play runs")
    p.add_argument("--numzo-arg", action="append", default=[], metavar="ARG",
                   help="extra argument for Numzo (repeatable), e.g. --numzo-arg=--mute")
    p.add_argument("--numzo-env", action="append", default=[], metavar="VAR=VALUE",
                   help="environment for Numzo only (repeatable), e.g. SDL_RENDER_DRIVER=software")
    p.add_argument("--peer", default=shutil.which("tuxmath") or "/usr/games/tuxmath",
                   help="the peer's binary (default tuxmath on PATH or /usr/games/tuxmath)")
    p.add_argument("--no-peer", action="store_true", help="measure Numzo alone")
    p.add_argument("--screen", default="1280x800x24", help="Xvfb screen (default 1280x800x24)")
    p.add_argument("--settle", type=float, default=5.0,
                   help="seconds from first paint to the still-screen window (default 5)")
    p.add_argument("--seconds", type=float, default=10.0, help="length of each CPU window (default 10)")
    p.add_argument("--paint-timeout", type=float, default=20.0, help="seconds to wait for a first frame (default 20)")
    p.add_argument("--shots", metavar="DIR", help="save a screenshot of each first screen and each play")
    p.add_argument("--keep", action="store_true", help="keep the work folder (logs, data folders)")
    a = p.parse_args()
    if a.runs < 1:
        p.error("--runs must be at least 1")
    return a


def main():
    args = options()
    session = Session(args, "compare-peer", "numzo-compare-")
    if not args.no_play and not os.path.isfile(args.numzo_script):
        fail("no play script at " + args.numzo_script)
    args.numzo_script = os.path.abspath(args.numzo_script)
    peer_name = "TuxMath"
    run_peer, width, height = session.run_peer, session.width, session.height
    work, logs, xvfb, display, env = session.work, session.logs, session.xvfb, session.display, session.env
    numzo_env = dict(env)
    for kv in args.numzo_env:
        if "=" not in kv:
            fail("--numzo-env needs VAR=VALUE, not " + kv)
        k, v = kv.split("=", 1)
        numzo_env[k] = v
    screen = Screen(display, width, height)
    atexit.register(screen.close)

    # One unmeasured start of each first: it fills the page cache and makes the data folder
    # (database, options) that every measured run then starts from, so each starts the same.
    pristine_data, pristine_home = os.path.join(work, "numzo-data"), os.path.join(work, "peer-home")
    os.makedirs(pristine_data)
    os.makedirs(pristine_home)
    warm = argparse.Namespace(**vars(args))
    warm.settle, warm.seconds, warm.shots = 0.5, 0.5, None
    try:
        print("warm-up: Numzo")
        numzo_screen_run(warm, screen, pristine_data, numzo_env, "warmup-numzo", logs)
        if run_peer:
            print("warm-up: TuxMath")
            proc, _ = first_screen(warm, screen, [args.peer, "--windowed"], dict(env, HOME=pristine_home),
                                   "warmup-peer", None, os.path.join(logs, "warmup-peer.log"))
            stop(proc)
    except RunError as e:
        fail("warm-up failed: %s (logs in %s; use --keep to keep them)" % (e, logs))

    def fresh(src, name):
        dst = os.path.join(work, name)
        shutil.rmtree(dst, ignore_errors=True)
        shutil.copytree(src, dst)
        return dst

    numzo, peer = [], [] if run_peer else None
    errors = 0
    for i in range(1, args.runs + 1):
        # Interleaved, so a machine that slows down over the session slows both alike.
        steps = [("numzo", "Numzo, first screen")]
        if run_peer:
            steps.append(("peer", "TuxMath, first screen and play"))
        if not args.no_play:
            steps.append(("play", "Numzo, war game"))
        row = {}
        for kind, title in steps:
            label = "%s-%d" % (kind, i)
            try:
                if kind == "peer":
                    f = peer_run(args, screen, fresh(pristine_home, "home"), env, label, logs)
                    peer.append(f)
                elif kind == "numzo":
                    f = numzo_screen_run(args, screen, fresh(pristine_data, "data"), numzo_env, label, logs)
                else:
                    f = numzo_play_run(args, screen, fresh(pristine_data, "data"), numzo_env, label, logs)
            except RunError as e:
                errors += 1
                print("run %d/%d  %s: %s" % (i, args.runs, title, e))
                stop_all_but(xvfb)
                continue
            if kind != "peer":
                row.update(f)
            print("run %d/%d  %-31s %s" % (i, args.runs, title, one_line(f)))
        if "paint_ms" in row:
            numzo.append(row)
    if not numzo:
        fail("no Numzo run finished (logs in %s; use --keep to keep them)" % logs)
    report(args, numzo, peer, peer_name)
    if errors:
        print("\n%d run(s) failed; their figures are left out." % errors)
        return 1
    return 0


def one_line(f):
    parts = []
    if "paint_ms" in f:
        parts.append("paint %4.0f ms  VmHWM %6.1f MB  still %5.1f %%" % (f["paint_ms"], f["hwm_mb"], f["idle_cpu"]))
    if "play_cpu" in f:
        parts.append("play %5.1f %%" % f["play_cpu"])
    if "threads" in f:
        parts.append("threads %d" % f["threads"])
    if "log_ms" in f:
        parts.append("(log: %s ms)" % ("?" if f["log_ms"] is None else "%.0f" % f["log_ms"]))
    return "  ".join(parts)


if __name__ == "__main__":
    try:
        sys.exit(main())
    except SetupError as e:
        fail(str(e))
