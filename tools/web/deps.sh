#!/usr/bin/env bash
# Installs the Debian packages the browser build needs (as root), or prints the command to run.
#   tools/web/deps.sh        what building the page needs
#   tools/web/deps.sh test   that and what the browser test needs
set -euo pipefail

packages=(
  emscripten          # compiler, linker and the wasm C/C++ runtime (its own prebuilt cache, no ports)
  cmake ninja-build make
  dpkg-dev            # dpkg-source unpacks the Debian source packages of the libraries
  gcc tcl             # host tools that generate SQLite's single-file source
  python3             # serves the built page
  python3-fonttools   # the fonts of the page cut down to what it draws (pyftsubset)
  vorbis-tools        # oggenc: the page's sounds in Ogg
  gettext             # msgfmt compiles the translation catalogues
)
if [ "${1:-}" = test ]; then
  packages+=(chromium) # the browser the test drives; Playwright's own browsers are never downloaded
  # npm comes with Debian's nodejs as its own package, and inside some other builds of nodejs.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "web: these packages are missing. Install them with:" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "web: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
