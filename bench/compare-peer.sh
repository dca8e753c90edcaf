#!/usr/bin/env bash
# Numzo next to TuxMath under Xvfb (see compare_peer.py); checks the Debian packages it needs first.
# --install (as root) installs the missing ones; every other argument goes to compare_peer.py.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

install=0
args=()
for a in "$@"; do
  if [ "$a" = "--install" ]; then install=1; else args+=("$a"); fi
done

# command -> Debian package; the first two are needed, the others widen what is measured.
needed=(python3:python3 Xvfb:xvfb)
optional=(xdotool:xdotool tuxmath:tuxmath)
export PATH="$PATH:/usr/games"

missing=()
for pair in "${needed[@]}" "${optional[@]}"; do
  command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
done
[ -e /usr/lib/x86_64-linux-gnu/libX11.so.6 ] || ldconfig -p 2>/dev/null | grep -q 'libX11\.so\.6 ' || missing+=(libx11-6)

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$install" -eq 1 ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "--install needs root. Install them with:"
      echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
      exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Not installed: ${missing[*]}"
    echo "  (python3 and xvfb are needed; without xdotool TuxMath's play is not driven, without"
    echo "  tuxmath Numzo is measured alone.) Install with this script's --install as root, or:"
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    for pair in "${needed[@]}"; do
      command -v "${pair%%:*}" >/dev/null 2>&1 || exit 1
    done
  fi
fi

# Debian's own python3 when there is one: the helper needs nothing beyond its standard library.
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3
exec "$py" "$here/compare_peer.py" "${args[@]}"
