#!/usr/bin/env bash
# The game in the browser. ./web.sh installs what is missing, builds the wasm libraries once per machine and
# the page into build/web/; ./web.sh serve [PORT] serves build/web on 127.0.0.1 (default port 8080);
# ./web.sh test builds, then plays the page in Debian's chromium; ./web.sh bench measures size and speed.
set -euo pipefail
cd "$(dirname "$0")"
. tools/web/env.sh

out=build/web

build() {
  grep -q 'tools/web/web.cmake' CMakeLists.txt ||
    web_fail "CMakeLists.txt lacks the browser build: add 'include(tools/web/web.cmake)' after project()"
  tools/web/deps.sh
  local libs
  libs=$(tools/web/build-libs.sh)
  # Configure again only when there is no build yet or the libraries moved (new versions or flags).
  if [ ! -f "$out/build.ninja" ] ||
    ! grep -qxF "NUMZO_WEB_LIBS:PATH=$libs" "$out/CMakeCache.txt" 2>/dev/null; then
    web_say "configuring the page in $out"
    mkdir -p "$out"
    emcmake cmake -S . -B "$out" -G Ninja -Wno-dev \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tools/web/node-run.sh" \
      -DCMAKE_BUILD_TYPE=Release -DNUMZO_WEB_LIBS="$libs" >"$out/configure.log" 2>&1 || {
      tail -n 30 "$out/configure.log" >&2
      web_fail "configuring failed (whole log: $out/configure.log)"
    }
  fi
  emmake cmake --build "$out" --target numzo-site
  [ -f "$out/numzo.wasm" ] || web_fail "the build left no $out/numzo.wasm"
  web_say "built $out: numzo.js $(size_of "$out/numzo.js"), numzo.wasm $(size_of "$out/numzo.wasm")," \
    "assets $(size_of "$out/numzo.data")"
  web_say "serve it with: ./web.sh serve"
}

# playwright-core from the npm registry, as package-lock.json pins it, into tools/web/node_modules.
node_packages() {
  tools/web/deps.sh test
  local dir=tools/web
  if [ ! -f "$dir/node_modules/.package-lock.json" ] ||
    [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    web_say "installing playwright-core into $dir/node_modules"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) >&2 ||
      web_fail "npm could not install playwright-core (see above)"
  fi
}

# Runs a node script of tools/web/test against the built page; a stuck browser ends it after a while.
run_node() {
  local limit=$1
  shift
  local code=0
  timeout --kill-after=10 "$limit" node "$@" || code=$?
  if [ "$code" -eq 124 ] || [ "$code" -eq 137 ]; then
    web_fail "node $* ran longer than $limit s and was stopped"
  fi
  return "$code"
}

page_test() {
  build
  node_packages
  run_node 1800 --test --test-concurrency=1 tools/web/test/assets.test.mjs tools/web/test/page.test.mjs tools/web/test/app.test.mjs || web_fail "the browser test failed (screenshots in $out/shots)"
  web_say "browser test passed; its screenshots are in $out/shots"
}

bench() {
  build
  node_packages
  run_node 600 tools/web/test/bench.mjs
}

size_of() { du -k "$1" | awk '{ printf "%d KB", $1 }'; }

serve() {
  if [ ! -f "$out/numzo.js" ] || [ ! -f "$out/index.html" ]; then
    web_fail "nothing to serve in $out: run ./web.sh first"
  fi
  exec /usr/bin/python3 tools/web/serve.py "$out" "${1:-8080}"
}

case "${1:-}" in
  "" | build) build ;;
  serve) serve "${2:-}" ;;
  test) page_test ;;
  bench) bench ;;
  -h | --help | help) sed -n '2,4p' "$0" | sed 's/^# \{0,1\}//' ;;
  *) web_fail "unknown command '$1' (try: ./web.sh, ./web.sh serve [PORT], ./web.sh test, ./web.sh bench)" ;;
esac
