#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR, moves the staged tree elsewhere, and plays the
# installed game from there by its desktop entry's command, with the source tree out of reach
# of the working folder; then checks the worksheet tool and the metadata.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/numzo-install-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
app_id=com.example.numzo

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() { echo "skipped: $* (install it, or run tools/deps.sh as root)"; }

DESTDIR="$tmp/stage" cmake --install "$build" --prefix /usr >"$tmp/install.log" ||
  { cat "$tmp/install.log" >&2; fail "cmake --install"; }
# Nothing may depend on where it was staged: move it.
mv "$tmp/stage" "$tmp/moved"
usr="$tmp/moved/usr"

for f in games/numzo games/numzo-worksheet games/numzo-progress share/numzo/Numzo.db share/numzo/fonts/Quicksand-Bold.ttf \
  share/numzo/Sounds/click.wav share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/man/man6/numzo.6.gz share/man/man6/numzo-worksheet.6.gz share/man/man6/numzo-progress.6.gz \
  share/locale/en/LC_MESSAGES/numzo.mo \
  share/doc/numzo/copyright \
  share/doc/numzo/changelog.gz share/icons/hicolor/scalable/apps/numzo.svg; do
  [ -e "$usr/$f" ] || fail "not installed: /usr/$f"
done
# The English man pages are made by po4a.
english_pages=""
if command -v po4a >/dev/null; then
  english_pages="en/man6/numzo en/man6/numzo-worksheet en/man6/numzo-progress"
else
  skip "the English man pages: po4a"
fi
# Each icon is as large as the folder it is in says (PNG width and height from its header).
for size in 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/numzo.png"
  [ -f "$icon" ] || fail "no $size px icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$w $h" = "$size $size" ] || fail "icon for ${size}x${size} is ${w}x${h}"
done

# The desktop entry's command, found on PATH as a menu would start it, from a folder of its own.
command=$(sed -n 's/^Exec=//p' "$usr/share/applications/$app_id.desktop")
[ -n "$command" ] || fail "the desktop entry has no Exec line"
# SDL names the window's class after the program, so the menu ties the window to this entry.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/$app_id.desktop")
[ "$wm_class" = "${command%% *}" ] || fail "StartupWMClass '$wm_class' is not the program '${command%% *}'"
mkdir "$tmp/work" && cd "$tmp/work"
cat >script.txt <<'EOF'
wait 1
expect-scene MainMenu
tap Card_WarGame_Minus
wait 1
expect-scene Level
screenshot map.png
echo played
quit
EOF
PATH="$usr/games:$PATH" XDG_DATA_HOME="$tmp/xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  $command --headless --seed 1 --script script.txt >out.txt 2>err.txt ||
  { cat err.txt >&2; fail "the installed game failed"; }
grep -qx played out.txt || fail "the script did not run to its end"
grep -qF "Assets from $usr/share/numzo," err.txt ||
  { grep -F "Assets from" err.txt >&2; fail "the installed game did not take the installed assets"; }
[ -s map.png ] || fail "no screenshot"
[ -s "$tmp/xdg/numzo/Numzo.db" ] || fail "no database in the XDG data home"

# The installed worksheet tool: text, and the page with the installed font inside.
sheet="$usr/games/numzo-worksheet"
[ "$("$sheet" --operation Minus --level 12 --count 20 --seed 3 | grep -c 'answer:')" = 20 ] ||
  fail "numzo-worksheet did not print 20 questions"
"$sheet" --html --operation Minus --level 12 --seed 3 >sheet.html 2>sheet.err || fail "numzo-worksheet --html"
[ ! -s sheet.err ] || { cat sheet.err >&2; fail "numzo-worksheet --html complained"; }
grep -q 'data:font/ttf;base64,' sheet.html || fail "the sheet holds no font"
[ "$(grep -c '<li>' sheet.html)" = 40 ] || fail "the sheet is not 20 questions and 20 answers"

# The metadata as the desktop and the software centres read it, in Turkish and in English.
grep -qx 'GenericName=Çocuklar için matematik oyunu' "$usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry's own name is not Turkish"
grep -qx 'GenericName\[en\]=Arithmetic game for children' "$usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry has no English name"
grep -q '<summary xml:lang="en">' "$usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo has no English summary"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
else
  skip "desktop-file-validate (desktop-file-utils) missing"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
else
  skip "appstreamcli (appstream) missing"
fi
if command -v man >/dev/null; then
  for page in man6/numzo man6/numzo-worksheet man6/numzo-progress $english_pages; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
      "$usr/share/man/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
  done
  # An English reader gets the English page, anyone else the Turkish one.
  if [ -n "$english_pages" ]; then
    MANPATH="$usr/share/man" man -L en -Tutf8 numzo 2>/dev/null | grep -q "arithmetic and number-learning game for" ||
      fail "man -L en numzo is not the English page"
  fi
  MANPATH="$usr/share/man" man -L tr -Tutf8 numzo 2>/dev/null | grep -q "çocuklar için aritmetik ve sayı öğrenme" ||
    fail "man -L tr numzo is not the Turkish page"
else
  skip "man (man-db) missing"
fi
echo "installed, moved and played from $usr"
