#!/usr/bin/env bash
# Builds the Debian package build/deb/numzo_VERSION_ARCH.deb: a release build with Debian's
# hardening flags, installed under /usr by CPack, with dependencies from dpkg-shlibdeps; then
# runs lintian on it. Installs what is missing (dpkg-dev, lintian) as tools/deps.sh does.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/deps.sh dpkg-dev lintian

out=build/deb
# The flags every Debian package is built with (stack protector, fortify, relro, format checks).
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMZO_TESTS=OFF -DNUMZO_BENCH=OFF -DNUMZO_WERROR=ON -DNUMZO_SYSTEM_FONTS=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now" >/dev/null
cmake --build "$out"
rm -f "$out"/numzo_*.deb
(cd "$out" && cpack -G DEB >cpack.log) || { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/numzo_*.deb)
echo "made $deb ($(du -k "$deb" | cut -f1) KB)"
dpkg-deb --field "$deb" Depends

lintian --info --display-info --pedantic "$deb" || true
