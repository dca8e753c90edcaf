#!/usr/bin/env bash
# The kill test's long form: tools/kill_test.sh [KILLS], 1000 kills unless given. The game
# (the AddressSanitizer build, or the one $NUMZO_GAME names) wins levels in a loop and is ended
# with SIGKILL at random moments, most often while the result is written; after each kill it
# starts again on the same folder and the file must hold the state before the interrupted run
# or after it. Prints its figures; ./test.sh runs the short form (30 kills).
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-1000}
[[ $kills =~ ^[1-9][0-9]*$ ]] || { echo "usage: tools/kill_test.sh [KILLS]" >&2; exit 2; }
tools/deps.sh
[ -f build/asan/build.ninja ] || cmake --preset asan > /dev/null
cmake --build --preset asan
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Workers side by side, each on its own folder: two thirds of the cores, at least three.
workers=$(( $(nproc) * 2 / 3 ))
[ "$workers" -ge 3 ] || workers=3
NUMZO_KILLS=$kills NUMZO_KILL_WORKERS=$workers exec build/asan/tests/numzo_tests --gtest_filter='KillTest.*'
