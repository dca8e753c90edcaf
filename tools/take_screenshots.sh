#!/usr/bin/env bash
# Takes the screenshots that the README and the AppStream metainfo show: the main menu, a war
# game being played, its result and the level map with the level's stars, by playing level 1 of
# addition through the automation driver (reading each question from a dump and tapping the
# right answer), and saves them at 540 x 960 as packaging/screenshots/NAME.png.
#   tools/take_screenshots.sh [OUT_DIR]
# Needs: a build (build/release or build/asan), jq, imagemagick; pngquant makes the files smaller.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$root/packaging/screenshots}" && cd "${1:-$root/packaging/screenshots}" && pwd)
for tool in jq convert; do
  command -v "$tool" >/dev/null || { echo "$tool missing (jq, imagemagick)" >&2; exit 1; }
done
game=""
for candidate in "$root/build/release/numzo" "$root/build/asan/numzo"; do
  [ -x "$candidate" ] && { game=$candidate; break; }
done
[ -n "$game" ] || { echo "no numzo built: run ./play.sh or ./test.sh first" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/numzo-shots-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
coproc GAME {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$game" --headless --script - --seed 7 --ads never \
    --data-dir "$tmp/data" 2>"$tmp/err.txt"
}
exec {to_game}>&"${GAME[1]}" {from_game}<&"${GAME[0]}"

fail() {
  echo "take_screenshots: $*" >&2
  tail -n 20 "$tmp/err.txt" >&2
  exit 1
}
send() { printf '%s\n' "$*" >&"$to_game"; }

# Sends a marker and reads up to it; the lines before it land in $printed.
marks=0
printed=()
settle() {
  marks=$((marks + 1))
  send "echo @$marks"
  printed=()
  local line
  while IFS= read -r -t 60 line <&"$from_game"; do
    [ "$line" = "@$marks" ] && return 0
    printed+=("$line")
  done
  fail "the game stopped answering"
}

# The scenes now, as one JSON line in $now.
look() {
  send dump
  settle
  now=${printed[-1]}
}

# Text of the first object named $1 in $now ("" when there is none).
text_of() { jq -r --arg n "$1" 'first(.. | objects | select(.name? == $n) | .text // "") // ""' <<<"$now"; }
active() { [ "$(jq -r --arg n "$1" 'first(.. | objects | select(.name? == $n) | .active) // false' <<<"$now")" = true ]; }
scene_is() { [ "$(jq -r .activeScene <<<"$now")" = "$1" ]; }

# Looks every few frames until the condition (a command) holds, for up to about ten seconds.
until_shown() {
  for _ in $(seq 120); do
    look
    "$@" && return 0
    send "frames 5"
  done
  fail "timed out waiting for: $*"
}

on_map() { scene_is Level && active Level1; }
# Buttons take no taps while the last answer is shown.
takes_taps() { [ "$(jq -r --arg n "$1" 'first(.. | objects | select(.name? == $n) | .interactable) // false' <<<"$now")" = true ]; }
question_up() {
  scene_is WarGame && ! active LoadingCanvas && [ -n "$(text_of TextQuestion)" ] && active Options0 &&
    takes_taps OptionButton0
}
score_is() { [ "$(text_of ScoreText)" = "$1" ]; }
result_up() { active GameCompletePanel; }

# The option that makes the addition on the card true ("3 + ? = 7", "? + 4 = 6" or "2 + 5 = ?",
# written with room around the signs and the minus sign U+2212 as the card shows them).
right_option() {
  local q terms a b c i o
  q=$(text_of TextQuestion)
  q=${q// /}
  [[ $q =~ ^([0-9?]+)\+([0-9?]+)=([0-9?]+)$ ]] || fail "not an addition: $q"
  terms=("${BASH_REMATCH[@]:1}")
  for i in 0 1 2 3; do
    o=$(text_of "Options$i")
    o=${o//−/-}
    a=${terms[0]/\?/$o} b=${terms[1]/\?/$o} c=${terms[2]/\?/$o}
    [[ $o =~ ^-?[0-9]+$ ]] && [ $((a + b)) -eq "$c" ] && { echo "$i"; return 0; }
  done
  fail "no option solves $q"
}

shot() {
  send "screenshot $tmp/$1.png"
  settle
  convert "$tmp/$1.png" -resize 540x960 -strip "$tmp/$1-small.png"
  if command -v pngquant >/dev/null; then
    pngquant --force --strip --speed 1 --output "$out/$1.png" 256 "$tmp/$1-small.png"
  else
    cp "$tmp/$1-small.png" "$out/$1.png"
  fi
  echo "made $out/$1.png"
}

until_shown scene_is MainMenu
send "wait 1"
shot main-menu

send "tap Card_WarGame_Plus"
until_shown on_map
send "tap Level1"
until_shown question_up
for answered in 1 2 3 4 5; do
  send "tap OptionButton$(right_option)"
  if [ "$answered" = 3 ]; then
    send "frames 9" # the player's shot on its way to the enemy
    shot war-game
  fi
  if [ "$answered" -lt 5 ]; then
    until_shown eval "score_is $((answered * 100)) && question_up"
  fi
done
until_shown result_up
send "wait 2.5" # the stars fill in
shot result

send "tap LevelMapButton"
until_shown on_map
send "wait 1"
shot level-map
send quit
wait "$GAME_PID" 2>/dev/null || true
