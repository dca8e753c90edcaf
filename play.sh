#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release --target numzo numzo-worksheet
exec build/release/numzo "$@"
