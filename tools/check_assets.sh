#!/usr/bin/env bash
# Checks the committed assets for the faults that would show up in the game:
# missing files, wrong sprite size, blank or cut-off pictures, wrong audio
# format, clipping, silence, bad lengths, a non-empty or wrong seed database.
# Needs: imagemagick, sox (with libsox-fmt-all), sqlite3.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../assets"

fail=0
bad() { echo "FAIL: $*" >&2; fail=1; }

# ---- sprites: 128x128 RGBA, visible, colourful, nothing touching the border
SPRITES="hero enemy_1 enemy_2 enemy_3 enemy_4 weapon_1 weapon_2 weapon_3 weapon_4
  bullet_1 bullet_2 bullet_3 bullet_4 bullet_5 bullet_6 impact sparkle heart
  coin star lock home pause settings play again map video speaker music trophy
  gift cloud sun rainbow tree flower card_war card_english card_bubble
  card_collect card_yesno card_count card_puzzle card_balance apple banana
  grapes strawberry orange watermelon cherry carrot dog cat rabbit bear fox
  panda frog monkey chick duck fish butterfly ball teddy balloon kite car truck
  rocket drum"
for s in $SPRITES; do
  f=Sprites/$s.png
  [ -f "$f" ] || { bad "$f missing"; continue; }
  read -r w h ch colours < <(identify -format '%w %h %[channels] %k\n' "$f")
  [ "$w" = 128 ] && [ "$h" = 128 ] || bad "$f is ${w}x${h}"
  [[ $ch == srgba* ]] || bad "$f has no alpha ($ch)"
  [ "$colours" -ge 50 ] || bad "$f has only $colours colours (blank or fallback glyph?)"
  cover=$(convert "$f" -alpha extract -format '%[fx:mean]' info:)
  awk -v c="$cover" 'BEGIN { exit !(c > 0.15) }' || bad "$f is almost empty (alpha mean $cover)"
  edge=$(convert "$f" -alpha extract -fill black -draw 'rectangle 1,1 126,126' \
           -format '%[fx:maxima]' info:)
  [ "$edge" = 0 ] || bad "$f touches its border (cropped?)"
done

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

# ---- fonts
for f in fonts/Quicksand-Bold.ttf fonts/Quicksand-Regular.ttf fonts/OFL.txt; do
  [ -s "$f" ] || bad "$f missing"
done
grep -q "SIL OPEN FONT LICENSE Version 1.1" fonts/OFL.txt 2>/dev/null || bad "fonts/OFL.txt is not the OFL text"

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

# ---- size budget
kb=$(du -sk . | cut -f1)
[ "$kb" -le 6144 ] || bad "assets/ is $kb KB (budget 6144 KB)"

[ "$fail" = 0 ] && echo "assets OK ($kb KB)"
exit "$fail"
