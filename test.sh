#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
[ -f build/asan/build.ninja ] || cmake --preset asan >/dev/null
cmake --build --preset asan
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset asan -j "$(nproc)" "$@"
