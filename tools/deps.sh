#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test (as root), or prints the command.
#   tools/deps.sh [PACKAGE...]   also the packages a tool needs on top (tools/package.sh: lintian)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream man-db
  # po4a translates the man pages.
  po4a
  # msgfmt compiles the translation catalogues; xgettext and msgmerge refresh them.
  gettext
  # The installed font text falls back to, and an X server in memory for the windowed test.
  fonts-dejavu-core xvfb xauth
)
packages+=("$@")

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
  echo "These packages are missing. Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
