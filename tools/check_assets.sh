#!/usr/bin/env bash
# Checks the committed assets for the faults that would show up in the game:
# missing files, pictures smaller than promised, blank or cut-off pictures,
# wrong audio format, clipping, silence, bad lengths, missing icon glyphs,
# a non-empty or wrong seed database, a folder too big for a web build.
# Needs: imagemagick, sox (with libsox-fmt-all), sqlite3, fontconfig.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../assets"

fail=0
bad() { echo "FAIL: $*" >&2; fail=1; }

# ---- sprites: every picture make_sprites.sh lists, square, at least the size
# it promises, with alpha, visible, filling its box, centred, and nothing
# touching the border (a cut-off drawing would).
# (and those each game lists in its folder)
pictures=$({ sed -n "/^PICTURES='/,/^'/p" ../tools/make_sprites.sh; cat ../src/games/*/pictures.txt; } |
  awk 'NF >= 3 && $1 !~ /^#/ { print $1, $2 }')
[ -n "$pictures" ] || bad "no picture list found in tools/make_sprites.sh"
while read -r s want; do
  f=Sprites/$s.png
  [ -f "$f" ] || { bad "$f missing"; continue; }
  read -r w h alpha colours < <(identify -format '%w %h %A %k\n' "$f")
  [ "$w" = "$h" ] || bad "$f is ${w}x${h}, not square"
  [ "$w" -ge "$want" ] || bad "$f is ${w}px, smaller than the promised ${want}px"
  [ "$alpha" != False ] || bad "$f has no alpha"
  [ "$colours" -ge 50 ] || bad "$f has only $colours colours (blank or fallback glyph?)"
  cover=$(convert "$f" -alpha extract -format '%[fx:mean]' info:)
  awk -v c="$cover" 'BEGIN { exit !(c > 0.1) }' || bad "$f is almost empty (alpha mean $cover)"
  edge=$(convert "$f" -alpha extract -fill black -draw "rectangle 2,2 $((w - 3)),$((h - 3))" \
           -format '%[fx:maxima]' info:)
  [ "$edge" = 0 ] || bad "$f touches its border (cropped?)"
  IFS='x+' read -r bw bh bx by < <(identify -format '%@\n' "$f")
  awk -v w="$w" -v bw="$bw" -v bh="$bh" -v bx="$bx" -v by="$by" 'BEGIN {
        big = bw > bh ? bw : bh; dx = bx + bw / 2 - w / 2; dy = by + bh / 2 - w / 2
        exit !(big >= 0.9 * w && dx * dx <= 4 && dy * dy <= 4) }' ||
    bad "$f: drawing ${bw}x${bh}+${bx}+${by} does not fill and centre its ${w}px box"
done <<<"$pictures"
for f in Sprites/*.png; do
  grep -q "^$(basename "$f" .png) " <<<"$pictures" || bad "$f is not made by make_sprites.sh"
done

# ---- road maps: one made by make_road_maps.py for every text grid, three rows, with alpha
for src in ../tools/road_maps/level_*.txt; do
  f=YesNoLevels/$(basename "$src" .txt).png
  [ -f "$f" ] || { bad "$f missing (run tools/make_road_maps.py)"; continue; }
  read -r w h alpha < <(identify -format '%w %h %A\n' "$f")
  [ "$h" = 3 ] || bad "$f is $h rows high, not 3"
  [ "$alpha" != False ] || bad "$f has no alpha"
  [ "$w" = "$(grep -v '^#' "$src" | head -1 | tr -d '\n' | wc -c)" ] || bad "$f is not as wide as $src"
done
[ "$(ls YesNoLevels/level_*.png | wc -l)" = 6 ] || bad "the road game reads six maps, YesNoLevels/level_1 to 6"

# ---- sounds: format, length, level
check_sound() { # FILE RATE MIN_S MAX_S
  local f=$1 rate=$2 lo=$3 hi=$4
  [ -f "$f" ] || { bad "$f missing"; return; }
  [ "$(soxi -c "$f")" = 1 ] || bad "$f is not mono"
  [ "$(soxi -r "$f")" = "$rate" ] || bad "$f rate $(soxi -r "$f") (want $rate)"
  [ "$(soxi -p "$f")" = 16 ] || bad "$f is not 16-bit"
  local d peak
  d=$(soxi -D "$f")
  awk -v d="$d" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(d >= lo && d <= hi) }' ||
    bad "$f lasts $d s (want $lo..$hi)"
  peak=$(sox "$f" -n stat 2>&1 | awk '/Maximum amplitude/ { mx = $3 } /Minimum amplitude/ { mn = -$3 }
                                      END { print (mx > mn ? mx : mn) }')
  awk -v p="$peak" 'BEGIN { exit !(p < 0.99) }' || bad "$f clips (peak $peak)"
  awk -v p="$peak" 'BEGIN { exit !(p > 0.1) }' || bad "$f is nearly silent (peak $peak)"
}
check_sound Sounds/click.wav 44100 0.01 0.1
check_sound Sounds/right.wav 44100 0.2 0.499
check_sound Sounds/wrong.wav 44100 0.15 0.499
check_sound Sounds/coin.wav 44100 0.2 0.8
check_sound Sounds/star.wav 44100 0.2 1.0
check_sound Sounds/win.wav 44100 1.2 1.8
check_sound Sounds/lose.wav 44100 0.8 1.3
check_sound Sounds/shoot.wav 44100 0.05 0.3
check_sound Sounds/hit.wav 44100 0.03 0.3
check_sound Sounds/pop.wav 44100 0.03 0.3
check_sound Sounds/menu_music.ogg 44100 15 25
for n in $(seq 0 99); do check_sound "Sounds/Numbers/$n.ogg" 22050 0.25 1.6; done

# music loop: the seam must not jump (last sample close to the first one)
if [ -f Sounds/menu_music.ogg ]; then
  jump=$(sox Sounds/menu_music.ogg -t dat - | awk 'NR == 3 { first = $2 } NR > 2 { last = $2 }
                                                  END { d = first - last; print (d < 0 ? -d : d) }')
  awk -v j="$jump" 'BEGIN { exit !(j < 0.02) }' || bad "menu_music.ogg jumps by $jump at the loop point"
fi

# ---- fonts and licences
for f in fonts/Quicksand-Bold.ttf fonts/Quicksand-Regular.ttf fonts/OFL.txt \
         fonts/FontAwesome.ttf fonts/FontAwesome-OFL.txt Apache-2.0.txt; do
  [ -s "$f" ] || bad "$f missing"
done
for f in fonts/OFL.txt fonts/FontAwesome-OFL.txt; do
  grep -q "SIL OPEN FONT LICENSE Version 1.1" "$f" 2>/dev/null || bad "$f is not the OFL text"
done
# The icon code points tools/README.md gives to the game must be in the font.
if [ -s fonts/FontAwesome.ttf ]; then
  charset=$(fc-query --format='%{charset}' fonts/FontAwesome.ttf)
  icons=$(sed -n 's/^| [a-z ]* | `U+\([0-9A-F]*\)`.*/\1/p' ../tools/README.md)
  [ -n "$icons" ] || bad "no icon code points found in tools/README.md"
  for cp in $icons; do
    c=$((16#$cp)) found=0
    for r in $charset; do
      lo=$((16#${r%-*})) hi=$((16#${r#*-}))
      if [ "$c" -ge "$lo" ] && [ "$c" -le "$hi" ]; then found=1; break; fi
    done
    [ "$found" = 1 ] || bad "fonts/FontAwesome.ttf has no glyph U+$cp"
  done
fi

# ---- seed database: exact tables, no rows
want='Character|CREATE TABLE "Character" ("Id" integer primary key autoincrement not null, "GUID" integer)
GameLevel|CREATE TABLE "GameLevel" ("Id" integer primary key autoincrement not null, "OperationTypeId" integer, "GameTypeId" integer, "StarCount" integer, "Level" integer, "BestScore" integer)
UserInfo|CREATE TABLE "UserInfo" ("Id" integer primary key autoincrement not null, "Gold" integer, "TotalScore" integer, "UserName" varchar, "SoundVolume" float, "MusicVolume" float, "AppRank" integer)'
if [ -f Numzo.db ]; then
  got=$(sqlite3 Numzo.db "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY name")
  [ "$got" = "$want" ] || bad "Numzo.db schema differs: $got"
  rows=$(sqlite3 Numzo.db 'SELECT (SELECT count(*) FROM UserInfo) + (SELECT count(*) FROM GameLevel) + (SELECT count(*) FROM "Character")')
  [ "$rows" = 0 ] || bad "Numzo.db has $rows rows"
else
  bad "Numzo.db missing"
fi

# ---- size budget: the packed web build carries every file of this folder
bytes=$(find . -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
kb=$(( (bytes + 1023) / 1024 ))
[ "$kb" -le 4096 ] || bad "assets/ holds $kb KiB (budget 4096 KiB)"

[ "$fail" = 0 ] && echo "assets OK ($kb KiB)"
exit "$fail"
