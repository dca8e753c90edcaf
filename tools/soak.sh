#!/usr/bin/env bash
# The soak: tools/soak.sh [RUNS], 10,000 level runs unless given, of every game in turn in one
# headless game process of the release build, with its resident memory read every 500 runs. It
# prints the figures and fails when the memory the game holds (its anonymous resident pages)
# grows by more than 5 % after the first 500 runs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10000}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: tools/soak.sh [RUNS]" >&2; exit 2; }
tools/deps.sh
[ -f build/release/build.ninja ] || cmake --preset release > /dev/null
cmake --build --preset release
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
NUMZO_SOAK_RUNS=$runs exec build/release/tests/numzo_tests --gtest_filter='SoakTest.*'
