#!/usr/bin/env bash
# The eight games played under Xvfb, TuxMath in between when installed (see play_bench.py).
# Needs python3 and xvfb; tuxmath and xdotool (Debian packages) add the peer's figures.
# Every argument goes to play_bench.py (--help lists them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export PATH="$PATH:/usr/games"
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is missing: sudo apt-get install -y xvfb"; exit 1; }
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3
exec "$py" "$here/play_bench.py" "$@"
