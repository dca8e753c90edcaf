# Settings shared by the browser-build scripts (sourced, not run): compiler environment and cache folder.
# shellcheck shell=bash
# Debian's emscripten finds its JavaScript modules (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# shellcheck disable=SC2034 # used by the scripts that source this file
numzo_web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/numzo-web

# Messages go to standard error, so a script's standard output stays free for its answer.
web_say() { printf 'web: %s\n' "$*" >&2; }
web_fail() {
  printf 'web: error: %s\n' "$*" >&2
  exit 1
}
