#!/usr/bin/env bash
# Generates the game's sound effects, the menu music loop and the spoken
# number words into assets/Sounds/.
# Needs: sox, libsox-fmt-all (Ogg Vorbis output), espeak-ng, gawk or mawk.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

OUT=assets/Sounds
R=44100                      # effects and music: 44.1 kHz mono 16-bit
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

for tool in sox espeak-ng awk; do
  command -v "$tool" >/dev/null || { echo "$tool missing" >&2; exit 1; }
done
mkdir -p "$OUT/Numbers"

# -R: repeatable (fixed dither seed, fixed Ogg serial) so reruns give identical files.
SOX=(sox -R)
GEN=(sox -R -r "$R" -c 1 -n)   # synthesis source at the working rate

# ---------------------------------------------------------------- helpers

# freq NOTE -> Hz (A4 = 440). NOTE like C5, F#4, Bb3; plain numbers pass through.
freq() {
  awk -v n="$1" 'BEGIN {
    if (n ~ /^[0-9.]+$/) { print n; exit }
    split("C C# D D# E F F# G G# A A# B", names, " ")
    split("0 1 2 3 4 5 6 7 8 9 10 11", semis, " ")
    letter = substr(n, 1, 1); rest = substr(n, 2); acc = 0
    if (substr(rest, 1, 1) == "#") { acc = 1; rest = substr(rest, 2) }
    else if (substr(rest, 1, 1) == "b") { acc = -1; rest = substr(rest, 2) }
    for (i = 1; i <= 12; i++) if (names[i] == letter) s = semis[i]
    midi = 12 * (rest + 1) + s + acc
    printf "%.4f\n", 440 * 2 ^ ((midi - 69) / 12)
  }'
}

# mul A B -> A*B
mul() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f\n", a * b }'; }

# samples TIME -> sample count (TIME is seconds, or NNNs for samples)
samples() {
  case $1 in
    *s) echo "${1%s}" ;;
    *) awk -v t="$1" -v r="$R" 'BEGIN { printf "%d\n", t * r + 0.5 }' ;;
  esac
}

# partial OUT WAVE HZ LEN DECAY: one tone of LEN (seconds, or NNNs samples)
# with a soft 3 ms attack and a roughly exponential decay that reaches
# silence at DECAY seconds; a short fade at the end makes sure it ends at
# exactly zero even when LEN is shorter than DECAY.
partial() {
  local out=$1 wave=$2 hz=$3 len dec
  len=$(samples "$4") dec=$(samples "$5")
  local shape=(fade q 0.003 fade l 0 "${dec}s" "${dec}s")
  if [ "$len" -gt "$dec" ]; then
    "${GEN[@]}" "$out" synth "${dec}s" "$wave" "$hz" "${shape[@]}" pad 0 "$((len - dec))s"
  else
    "${GEN[@]}" "$out" synth "${dec}s" "$wave" "$hz" "${shape[@]}" \
      trim 0 "${len}s" fade h 0 "${len}s" 0.012
  fi
}

# mallet OUT NOTE LEN [DECAY]: marimba-like tone: fundamental with a slower
# decay plus the fourth harmonic that dies away quickly (the mallet "tock").
mallet() {
  local out=$1 hz len=$3 decay=${4:-1.6}
  hz=$(freq "$2")
  partial "$TMP/m1.sox" sine "$hz" "$len" "$decay"
  partial "$TMP/m2.sox" sine "$(mul "$hz" 4)" "$len" 0.25
  "${SOX[@]}" -m -v 0.8 "$TMP/m1.sox" -v 0.2 "$TMP/m2.sox" "$out"
}

# bell OUT NOTE LEN [DECAY]: brighter chime (fundamental, octave and a
# slightly sharp twelfth for shimmer).
bell() {
  local out=$1 hz len=$3 decay=${4:-0.9}
  hz=$(freq "$2")
  partial "$TMP/b1.sox" sine "$hz" "$len" "$decay"
  partial "$TMP/b2.sox" sine "$(mul "$hz" 2)" "$len" "$(mul "$decay" 0.5)"
  partial "$TMP/b3.sox" sine "$(mul "$hz" 3.01)" "$len" "$(mul "$decay" 0.25)"
  "${SOX[@]}" -m -v 0.65 "$TMP/b1.sox" -v 0.25 "$TMP/b2.sox" -v 0.1 "$TMP/b3.sox" "$out"
}

# soft OUT NOTE LEN [DECAY]: round, mellow tone (fundamental and a little octave).
soft() {
  local out=$1 hz len=$3 decay=${4:-1.2}
  hz=$(freq "$2")
  partial "$TMP/s1.sox" sine "$hz" "$len" "$decay"
  partial "$TMP/s2.sox" triangle "$(mul "$hz" 2)" "$len" "$(mul "$decay" 0.4)"
  "${SOX[@]}" -m -v 0.85 "$TMP/s1.sox" -v 0.15 "$TMP/s2.sox" "$out"
}

# arrange OUT PEAK_DB "START FILE" ...: place each file at START seconds,
# mix, normalise the peak to PEAK_DB and write 16-bit mono.
arrange() {
  local out=$1 peak=$2; shift 2
  local inputs=() k=0 start file
  for item in "$@"; do
    read -r start file <<<"$item"
    "${SOX[@]}" "$file" "$TMP/part$k.sox" pad "$start" 0
    inputs+=("$TMP/part$k.sox")
    k=$((k + 1))
  done
  # sox -m without -v scales every input by 1/k, so the sum cannot clip.
  if [ "$k" -eq 1 ]; then
    "${SOX[@]}" "$TMP/part0.sox" -b 16 "$out" gain -n "$peak"
  else
    "${SOX[@]}" -m "${inputs[@]}" -b 16 "$out" gain -n "$peak"
  fi
}

# ---------------------------------------------------------------- effects

# click: very short soft tick.
"${GEN[@]}" -b 16 "$OUT/click.wav" synth 0.03 sine 1500 synth 0.03 sine mix 750 \
  fade q 0.002 0.03 0.025 gain -6 lowpass 4000 gain -n -8

# right: cheerful rising C-E-G chime.
bell "$TMP/r1.sox" C6 0.22 0.5
bell "$TMP/r2.sox" E6 0.22 0.5
bell "$TMP/r3.sox" G6 0.26 0.6
arrange "$OUT/right.wav" -4 "0 $TMP/r1.sox" "0.08 $TMP/r2.sox" "0.16 $TMP/r3.sox"

# wrong: gentle low "boop" that bends slightly down.
"${GEN[@]}" -b 16 "$OUT/wrong.wav" synth 0.32 sine 330:220 synth 0.32 triangle mix 660:440 \
  fade q 0.015 0.32 0.18 gain -6 lowpass 1800 gain -n -6

# coin: quick bright two-step ding (B5 then E6 ringing).
bell "$TMP/c1.sox" B5 0.08 0.3
bell "$TMP/c2.sox" E6 0.42 0.8
arrange "$OUT/coin.wav" -4 "0 $TMP/c1.sox" "0.07 $TMP/c2.sox"

# star: sparkle, fast high arpeggio.
parts=()
t=0
for n in C7 E7 G7 C8 G7; do
  bell "$TMP/st_$n$t.sox" "$n" 0.3 0.35
  parts+=("$t $TMP/st_$n$t.sox")
  t=$(awk -v t="$t" 'BEGIN { printf "%.3f", t + 0.045 }')
done
arrange "$OUT/star.wav" -6 "${parts[@]}"

# win: short happy fanfare, arpeggio up to a held C major chord (~1.5 s).
mallet "$TMP/w1.sox" C5 0.3 0.8
mallet "$TMP/w2.sox" E5 0.3 0.8
mallet "$TMP/w3.sox" G5 0.3 0.8
bell "$TMP/w4.sox" C6 1.1 1.6
soft "$TMP/w5.sox" E5 1.1 1.6
soft "$TMP/w6.sox" G5 1.1 1.6
soft "$TMP/w7.sox" C4 1.1 1.6
bell "$TMP/w8.sox" G6 0.4 0.6
arrange "$OUT/win.wav" -3 "0 $TMP/w1.sox" "0.13 $TMP/w2.sox" "0.26 $TMP/w3.sox" \
  "0.40 $TMP/w4.sox" "0.40 $TMP/w5.sox" "0.40 $TMP/w6.sox" "0.40 $TMP/w7.sox" "0.62 $TMP/w8.sox"

# lose: soft descending tones G4 - E4 - C4 (~1 s).
soft "$TMP/l1.sox" G4 0.32 0.9
soft "$TMP/l2.sox" E4 0.32 0.9
soft "$TMP/l3.sox" C4 0.45 1.0
arrange "$OUT/lose.wav" -6 "0 $TMP/l1.sox" "0.3 $TMP/l2.sox" "0.6 $TMP/l3.sox"

# shoot: toy "pew", fast falling sweep.
"${GEN[@]}" -b 16 "$OUT/shoot.wav" synth 0.16 sine 1800:350 synth 0.16 triangle mix 1800:350 \
  fade q 0.003 0.16 0.12 gain -6 lowpass 3500 gain -n -9

# hit: soft pop, short low thump.
"${GEN[@]}" -b 16 "$OUT/hit.wav" synth 0.09 sine 520:130 \
  fade q 0.002 0.09 0.07 gain -n -7

# pop: bubble pop, quick upward chirp.
"${GEN[@]}" -b 16 "$OUT/pop.wav" synth 0.07 sine 500:1600 \
  fade q 0.002 0.07 0.05 gain -n -7

# ---------------------------------------------------------------- menu music
# C major, 108 BPM. One grid step is an eighth note = 12250 samples exactly at
# 44.1 kHz, and every note is rendered to a whole number of steps and has died
# away to zero at its end, so the 8-bar loop (64 steps, 784000 samples,
# about 17.8 s) repeats on the same grid with no click at the seam.
STEP=12250
# melody: NOTE:STEPS (r = rest), 8 steps per bar
MELODY="E5:1 G5:1 C6:2 G5:2 E5:2
        A5:2 C6:1 A5:1 E5:4
        F5:1 A5:1 C6:2 A5:2 F5:2
        D5:1 G5:1 B5:2 A5:2 G5:2
        E5:1 G5:1 C6:2 D6:2 E6:2
        C6:1 B5:1 A5:2 E5:2 C5:2
        A5:2 C6:1 A5:1 F5:2 A5:2
        B5:2 A5:2 G5:2 D5:2"
# chord per bar: bass root, bass fifth, three chord tones for the off-beats
CHORDS="C3 G2 E4 G4 C5
        A2 E2 E4 A4 C5
        F2 C3 F4 A4 C5
        G2 D3 D4 G4 B4
        C3 G2 E4 G4 C5
        A2 E2 E4 A4 C5
        F2 C3 F4 A4 C5
        G2 D3 D4 G4 B4"

cache() { # cache KIND NOTE STEPS -> path of a rendered, cached note
  local kind=$1 note=$2 steps=$3 f
  f="$TMP/n_${kind}_${note}_${steps}.sox"
  if [ ! -f "$f" ]; then
    local len=$((steps * STEP))s
    case $kind in
      rest) "${GEN[@]}" "$f" trim 0 "$len" ;;
      mel) mallet "$f" "$note" "$len" 1.4 ;;
      bass) soft "$f" "$note" "$len" 1.0 ;;
      chord)
        IFS=, read -r a b c <<<"$note"
        mallet "$TMP/ch_a.sox" "$a" "$len" 0.5
        mallet "$TMP/ch_b.sox" "$b" "$len" 0.5
        mallet "$TMP/ch_c.sox" "$c" "$len" 0.5
        "${SOX[@]}" -m "$TMP/ch_a.sox" "$TMP/ch_b.sox" "$TMP/ch_c.sox" "$f"
        ;;
    esac
  fi
  echo "$f"
}

mel_files=()
for tok in $MELODY; do
  note=${tok%%:*} steps=${tok##*:}
  if [ "$note" = r ]; then mel_files+=("$(cache rest - "$steps")")
  else mel_files+=("$(cache mel "$note" "$steps")"); fi
done

bass_files=() chord_files=()
while read -r root fifth c1 c2 c3; do
  [ -n "$root" ] || continue
  # oom-pah: bass on beats 1 and 3, soft chord on beats 2 and 4
  bass_files+=("$(cache bass "$root" 2)" "$(cache rest - 2)" "$(cache bass "$fifth" 2)" "$(cache rest - 2)")
  chord_files+=("$(cache rest - 2)" "$(cache chord "$c1,$c2,$c3" 2)" "$(cache rest - 2)" "$(cache chord "$c1,$c2,$c3" 2)")
done <<<"$CHORDS"

"${SOX[@]}" "${mel_files[@]}" "$TMP/melody.sox"
"${SOX[@]}" "${bass_files[@]}" "$TMP/bass.sox"
"${SOX[@]}" "${chord_files[@]}" "$TMP/chords.sox"
"${SOX[@]}" -m -v 0.48 "$TMP/melody.sox" -v 0.36 "$TMP/bass.sox" -v 0.15 "$TMP/chords.sox" \
  "$TMP/music.sox" gain -n -6.5
"${SOX[@]}" "$TMP/music.sox" -C 3 "$OUT/menu_music.ogg"

# ---------------------------------------------------------------- number words
ONES=(zero one two three four five six seven eight nine ten eleven twelve
      thirteen fourteen fifteen sixteen seventeen eighteen nineteen)
TENS=("" "" twenty thirty forty fifty sixty seventy eighty ninety)
word() {
  local n=$1
  if [ "$n" -lt 20 ]; then echo "${ONES[n]}"
  elif [ $((n % 10)) -eq 0 ]; then echo "${TENS[n / 10]}"
  else echo "${TENS[n / 10]}-${ONES[n % 10]}"; fi
}
for n in $(seq 0 99); do
  espeak-ng -v en-us -s 130 -w "$TMP/word.wav" "$(word "$n")"
  "${SOX[@]}" "$TMP/word.wav" "$TMP/trimmed.wav" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
  "${SOX[@]}" "$TMP/trimmed.wav" -C 3 "$OUT/Numbers/$n.ogg" fade q 0.005 -0 0.02 gain -n -3
done

echo "sounds written to $OUT"
