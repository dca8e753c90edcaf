#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2 and its companions, Box2D, SQLite) for wasm from Debian's
# source packages, once per machine; prints the folder that holds them (include/, lib/*.a).
#   tools/web/build-libs.sh           build what is missing or stale, print the folder
#   tools/web/build-libs.sh --force   rebuild even when the cache looks valid
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/web/env.sh
. "$here/env.sh"

force=0
case "${1:-}" in
  "") ;;
  --force) force=1 ;;
  *) web_fail "unknown option '$1' (only --force)" ;;
esac

"$here/deps.sh"

# Every flag that changes the objects is part of the cache key below. Size first: the page downloads every
# byte, and -Os saves about 170 KB of gzip-compressed wasm over -O2 (SQLite and SDL2 the most).
cflags=${NUMZO_WEB_CFLAGS:--Os}
cxxflags="$cflags -fexceptions"

# Source packages (build_wave below orders them), and what each must leave behind.
packages=(zlib libpng1.6 libogg libvorbis freetype libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image box2d sqlite3
  nlohmann-json3)
declare -A outputs=(
  [zlib]="lib/libz.a"
  [libpng1.6]="lib/libpng16.a"
  [libogg]="lib/libogg.a"
  [libvorbis]="lib/libvorbis.a lib/libvorbisfile.a"
  [freetype]="lib/libfreetype.a"
  [libsdl2]="lib/libSDL2.a"
  [libsdl2-ttf]="lib/libSDL2_ttf.a"
  [libsdl2-mixer]="lib/libSDL2_mixer.a"
  [libsdl2-image]="lib/libSDL2_image.a"
  [box2d]="lib/libbox2d.a"
  [sqlite3]="lib/libsqlite3.a"
  [nlohmann-json3]="include/nlohmann/json.hpp"
)
# CMake options of each library built with CMake: only what the game uses, nothing loaded at run time.
declare -A options=(
  [libpng1.6]="-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF"
  [libogg]="-DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF"
  [libvorbis]="-DBUILD_TESTING=OFF"
  [freetype]="-DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF"
  [libsdl2-ttf]="-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF"
  [libsdl2-mixer]="-DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON"
  [libsdl2-image]="-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF"
  [box2d]="-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF"
)
# One thread, no shared objects: the page runs everything on its main thread and has no dlopen.
# Left out too, as the game calls none of them: the JSON functions, UTF-16 text, shared cache,
# authorizer, tracing, deserialising, sqlite3_get_table and sqlite3_complete, the declared types of
# result columns and the deprecated calls (none of these changes how SQL is parsed).
sqlite_defines="-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  -DSQLITE_OMIT_JSON -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_TRACE
  -DSQLITE_OMIT_DESERIALIZE -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_DECLTYPE
  -DSQLITE_OMIT_DEPRECATED"

sources="$numzo_web_cache/sources"
mkdir -p "$sources"

# --- Debian source packages --------------------------------------------------------------------------

have_sources() { [ -n "$(apt-cache showsrc --only-source zlib 2>/dev/null)" ]; }

# Adds a deb-src entry beside each Debian deb entry apt has (same mirror, suites, components and key).
add_source_entries() {
  local list=/etc/apt/sources.list.d/numzo-web-src.list deb822=/etc/apt/sources.list.d/numzo-web-src.sources
  local entries entry file n lines="" stanzas=""
  # shellcheck disable=SC2016 # $(SOURCESENTRY) is apt's field name, not a shell expansion
  entries=$(apt-get indextargets --format '$(SOURCESENTRY)' 'Origin: Debian' 'Target-Of: deb' | sort -u)
  [ -n "$entries" ] || web_fail "apt knows no Debian mirror: nothing in /etc/apt/sources.list(.d) to copy"
  for entry in $entries; do
    file=${entry%:*} n=${entry##*:}
    case "$file" in
      *.sources)
        stanzas+=$(awk -v n="$n" 'BEGIN { RS = "" } NR == n' "$file" | sed -E 's/^Types:.*/Types: deb-src/')
        stanzas+=$'\n\n' ;;
      *) lines+=$(sed -n "${n}p" "$file" | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /')$'\n' ;;
    esac
  done
  if [ "$(id -u)" -ne 0 ]; then
    web_say "apt has no deb-src entries. As root, add these and run apt-get update:"
    [ -z "$lines" ] || printf '%s: %s' "$list" "$lines" >&2
    [ -z "$stanzas" ] || printf '%s:\n%s' "$deb822" "$stanzas" >&2
    exit 1
  fi
  web_say "adding deb-src entries for the configured Debian mirror"
  [ -z "$lines" ] || printf '%s' "$lines" >"$list"
  [ -z "$stanzas" ] || printf '%s' "$stanzas" >"$deb822"
  apt-get update -qq >&2
  have_sources || web_fail "apt-get update ran, but apt still lists no source packages"
}

# The versions apt offers for a source package, newest first.
versions_of() {
  local v sorted=() i
  for v in $(apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -u); do
    i=${#sorted[@]}
    sorted+=("$v")
    while [ "$i" -gt 0 ] && dpkg --compare-versions "${sorted[i]}" gt "${sorted[i - 1]}"; do
      sorted[i]=${sorted[i - 1]} sorted[i - 1]=$v i=$((i - 1))
    done
  done
  printf '%s\n' "${sorted[@]}"
}

dsc_of() { echo "$sources/${1}_${2#*:}.dsc"; }

# Picks the newest version whose files are here or can be fetched. A mirror may list a security update whose
# files it does not carry; such a version is skipped for a day before it is tried again.
resolve_version() {
  local pkg=$1 v missing
  for v in $(versions_of "$pkg"); do
    [ -f "$(dsc_of "$pkg" "$v")" ] && { echo "$v"; return; }
    missing="$sources/unavailable/${pkg}_${v#*:}"
    if [ -n "$(find "$missing" -mmin -1440 2>/dev/null)" ]; then continue; fi
    web_say "fetching source package $pkg $v"
    if (cd "$sources" && apt-get source --download-only -qq "$pkg=$v") >"$sources/fetch.log" 2>&1 \
      && [ -f "$(dsc_of "$pkg" "$v")" ]; then
      rm -f "$missing"
      echo "$v"
      return
    fi
    web_say "  $pkg $v cannot be fetched from the mirror; trying an older version"
    mkdir -p "$sources/unavailable" && touch "$missing"
  done
  web_fail "no version of source package $pkg could be fetched (see $sources/fetch.log)"
}

have_sources || add_source_entries

# The recipe names everything the objects depend on: this script's code (hashed without its comment lines,
# so a reworded comment rebuilds nothing), the compiler, the flags, and each package's version and options.
# Its hash names the cache folder.
declare -A version
recipe="numzo-web libraries
script $(sed '/^[[:space:]]*#/d' "$here/build-libs.sh" | sha256sum | cut -c1-16)
$(emcc --version | sed -n 1p)
cflags $cflags
cxxflags $cxxflags
sqlite $sqlite_defines
"
for pkg in "${packages[@]}"; do
  version[$pkg]=$(resolve_version "$pkg")
  # shellcheck disable=SC2086,SC2116 # the echo puts the option list on one line
  recipe+="$pkg ${version[$pkg]} $(echo ${options[$pkg]:-})
"
done

key=$(printf '%s' "$recipe" | sha256sum | cut -c1-16)
prefix="$numzo_web_cache/libs-$key"

cache_valid() {
  [ -f "$prefix/stamp" ] && [ "$(cat "$prefix/stamp")" = "$(printf '%s' "$recipe")" ] || return 1
  local pkg out
  for pkg in "${packages[@]}"; do
    for out in ${outputs[$pkg]}; do [ -s "$prefix/$out" ] || return 1; done
  done
}

use_cache() {
  touch "$prefix/stamp" # marks it as in use, for the clean-up after a later build
  web_say "libraries up to date in $prefix"
  echo "$prefix"
  exit 0
}

if [ "$force" -eq 0 ] && cache_valid; then use_cache; fi

# One build at a time per machine; a second caller waits, then finds the first one's result.
exec 9>"$numzo_web_cache/lock"
if ! flock -n 9; then
  web_say "another build of the libraries is running; waiting for it"
  flock 9
fi
if [ "$force" -eq 0 ] && cache_valid; then use_cache; fi

# --- Building ------------------------------------------------------------------------------------------

work="$numzo_web_cache/build-$key"
jobs=$(nproc)
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"
web_say "building the wasm libraries into $prefix (logs in $work)"

# Each step chains with &&: a failing command must stop its library, and errexit is off inside `if`.
cmake_build() { # source folder, then extra CMake options
  local src=$1
  shift
  emcmake cmake -S "$src" -B "$src/_build" -G Ninja -Wno-dev \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/node-run.sh" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$cflags -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="$cxxflags -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" &&
    cmake --build "$src/_build" -j "$jobs" &&
    cmake --install "$src/_build"
}

build_zlib() { # its CMake file always adds a shared library too, which clashes with the static one here
  cd "$1" && CFLAGS="$cflags" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install
}

# shellcheck disable=SC2086 # $cflags and $sqlite_defines are flag lists
build_sqlite3() { # the single-file source is generated by host tools, then compiled alone
  mkdir -p "$1/_host" && cd "$1/_host" &&
    ../configure --disable-tcl --disable-readline && make sqlite3.c &&
    emcc $cflags -DNDEBUG $sqlite_defines -c sqlite3.c -o sqlite3.o &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
    cp sqlite3.h ../src/sqlite3ext.h "$prefix/include/"
}

# shellcheck disable=SC2086 # the options are a word list
build_freetype() { # the game's fonts are TrueType: only that driver and the renderers of text are registered,
  # and the linker then leaves the other drivers (CFF, Type 1, bitmap fonts), the auto-hinter and SDF out
  cat >"$1/include/freetype/config/ftmodule.h" <<'EOF' &&
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
    cmake_build "$1" ${options[freetype]}
}

build_nlohmann-json3() { # header only
  mkdir -p "$prefix/include/nlohmann" && cp "$1"/single_include/nlohmann/*.hpp "$prefix/include/nlohmann/"
}

build_one() { # unpacks and builds one source package, checks what it left behind
  local pkg=$1 src="$work/$1" log="$work/$1.log" started=$SECONDS step out
  dpkg-source -x "$(dsc_of "$pkg" "${version[$pkg]}")" "$src" >"$log" 2>&1 ||
    web_fail "cannot unpack $pkg (see $log)"
  if declare -F "build_$pkg" >/dev/null; then
    step=("build_$pkg" "$src")
  else
    # shellcheck disable=SC2206 # the options are a word list
    step=(cmake_build "$src" ${options[$pkg]:-})
  fi
  if ! ("${step[@]}") >>"$log" 2>&1; then
    tail -n 30 "$log" >&2
    web_fail "building $pkg failed (whole log: $log)"
  fi
  for out in ${outputs[$pkg]}; do
    [ -s "$prefix/$out" ] || web_fail "building $pkg left no $out (see $log)"
  done
  web_say "  $pkg ${version[$pkg]}: $((SECONDS - started)) s"
}

# Builds chains of packages side by side, each chain in its order; most of the time goes to configure
# checks that run one at a time, so chains overlap well even on two cores.
build_wave() {
  local chain pids=() pid failed=0
  for chain in "$@"; do
    (for pkg in $chain; do build_one "$pkg"; done) &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || web_fail "the libraries are not built (see the messages above)"
}

mkdir -p "$prefix/include" "$prefix/lib"
started=$SECONDS
build_wave "zlib libpng1.6 freetype" "libogg libvorbis" libsdl2 box2d sqlite3 nlohmann-json3
build_wave libsdl2-ttf libsdl2-mixer libsdl2-image # these need SDL2 and the first wave's codecs

# The stamp goes last: a build that stopped half way has none, and the next run starts it again.
printf '%s' "$recipe" >"$prefix/stamp"
rm -rf "$work"
# Builds of other recipes (older versions, other flags) go once no run has used them for a month.
for old in "$numzo_web_cache"/libs-* "$numzo_web_cache"/build-*; do
  if [ "$old" = "$prefix" ] || [ ! -e "$old" ]; then continue; fi
  used="$old/stamp"
  [ -f "$used" ] || used=$old
  [ -z "$(find "$used" -maxdepth 0 -mtime +30)" ] || rm -rf "$old"
done
web_say "libraries built in $((SECONDS - started)) s"
echo "$prefix"
