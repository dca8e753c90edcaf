"""Processes for the side-by-side measurement: starting and ending them, their CPU, memory and
threads from /proc, their output lines with arrival times, and the Xvfb they draw on."""

import atexit
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")


class SetupError(Exception):
    """Something the measurement needs is not there."""


started = []  # every process this script started, ended on the way out


def stop(proc, grace=3.0):
    if proc.poll() is not None:
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        proc.wait()


def stop_all():
    while started:
        stop(started.pop())


def launch(cmd, env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL):
    # A session of its own, so ending it ends anything it started too.
    proc = subprocess.Popen(cmd, env=env, stdin=stdin, stdout=stdout, stderr=stderr, start_new_session=True)
    started.append(proc)
    return proc


def cpu_ticks(pid):
    """User + system CPU of the whole process (threads that ended included), in clock ticks."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def status_kb(pid, key):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def threads(pid):
    """{thread id: (name, CPU ticks)} of the live threads."""
    out = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/stat" % (pid, tid)) as f:
                text = f.read()
        except OSError:
            continue
        name = text[text.index("(") + 1:text.rindex(")")]
        fields = text.rsplit(")", 1)[1].split()
        out[tid] = (name, int(fields[11]) + int(fields[12]))
    return out


def thread_kinds(names):
    """'15 llvmpipe-*, 2 SDL*, ...' from thread names: numbered workers counted as one kind."""
    kinds = {}
    for n in names:
        k = re.sub(r"[-:_ ]?\d+$", "-*", n)
        kinds[k] = kinds.get(k, 0) + 1
    return ", ".join("%d %s" % (c, k) for k, c in sorted(kinds.items(), key=lambda kv: (-kv[1], kv[0])))


def busiest(before, after, seconds, top=4):
    """The threads that used the most CPU between two `threads` readings, as % of a core."""
    use = {}
    for tid, (name, ticks) in after.items():
        k = re.sub(r"[-:_ ]?\d+$", "-*", name)
        use[k] = use.get(k, 0) + ticks - before.get(tid, (name, 0))[1]
    ranked = sorted(use.items(), key=lambda kv: -kv[1])[:top]
    return ", ".join("%s %.1f %%" % (k, 100.0 * t / CLK_TCK / seconds) for k, t in ranked if t > 0) or "none"


class LineReader:
    """Lines of a child's output with the time each arrived, read on a thread of its own."""

    def __init__(self, stream):
        self.lines = queue.Queue()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for raw in stream:
            self.lines.put(raw.decode(errors="replace").rstrip("\n"))
        self.lines.put(None)

    def wait_for(self, text, timeout):
        end = time.monotonic() + timeout
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return False
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                return False
            if line is None:
                return False
            if line.strip() == text:
                return True


def measure_cpu(pid, seconds, during=None):
    """% of one core the process used over `seconds`; `during` is called now and then meanwhile."""
    before_threads, before, t0 = threads(pid), cpu_ticks(pid), time.monotonic()
    end = t0 + seconds
    while time.monotonic() < end:
        if during:
            during()
        time.sleep(min(0.05, max(0.0, end - time.monotonic())))
    after, t1, after_threads = cpu_ticks(pid), time.monotonic(), threads(pid)
    return 100.0 * (after - before) / CLK_TCK / (t1 - t0), busiest(before_threads, after_threads, t1 - t0)


def start_xvfb(screen_spec):
    """Xvfb on a free display number; returns (process, ':N')."""
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", screen_spec, "-br", "-nolisten", "tcp",
                             "-noreset"], pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    started.append(proc)
    os.close(w)
    number = b""
    end = time.monotonic() + 10
    while not number.endswith(b"\n") and time.monotonic() < end:
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
    os.close(r)
    if not number.strip():
        raise SetupError("Xvfb did not start")
    return proc, ":" + number.decode().strip()


def stop_all_but(keep):
    for proc in list(started):
        if proc is not keep:
            stop(proc)
            started.remove(proc)



class Session:
    """What both measurements set up before their first run: the tools checked, a work folder
    with its logs, and one Xvfb that every process draws on. Ctrl-C or a hang-up ends them all."""

    def __init__(self, args, tool, prefix):
        def interrupted(*_):
            print("%s: interrupted; ending what it started" % tool, file=sys.stderr)
            sys.exit(130)

        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, interrupted)
        atexit.register(stop_all)
        if not shutil.which("Xvfb"):
            raise SetupError("Xvfb is missing (Debian package xvfb)")
        if not os.access(args.numzo, os.X_OK):
            raise SetupError("%s is missing: build it with "
                             "'cmake --preset release && cmake --build --preset release'" % args.numzo)
        args.xdotool = bool(shutil.which("xdotool"))
        self.run_peer = not args.no_peer and os.access(args.peer, os.X_OK)
        if not args.no_peer and not self.run_peer:
            print("TuxMath is not installed (Debian package tuxmath): measuring Numzo alone.")
        if self.run_peer and not args.xdotool:
            print("xdotool is missing (Debian package xdotool): TuxMath's play is measured on its menu.")
        self.width, self.height = (int(v) for v in args.screen.split("x")[:2])
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.logs = os.path.join(self.work, "logs")
        os.makedirs(self.logs)
        if not args.keep:
            atexit.register(shutil.rmtree, self.work, True)
        self.xvfb, self.display = start_xvfb(args.screen)
        os.environ["DISPLAY"] = self.display
        self.env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        print("Xvfb %s on %s; logs in %s%s" % (args.screen, self.display, self.logs,
                                               "" if args.keep else " (removed at the end)"))
