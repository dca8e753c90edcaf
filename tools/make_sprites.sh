#!/usr/bin/env bash
# Rasterises colour emoji pictures from Noto Color Emoji into
# assets/Sprites/NAME.png: 128x128 RGBA, trimmed, centred, transparent.
# Needs: imagemagick (with pango input), fonts-noto-color-emoji.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

OUT=assets/Sprites
SIZE=128      # final canvas
FIT=124       # picture fits inside this box, leaving a small margin
PT=96         # pango point size; close to the font's native bitmap size

command -v convert >/dev/null || { echo "convert (imagemagick) missing" >&2; exit 1; }
convert -list format | grep -qi '^ *PANGO' || { echo "ImageMagick has no pango input" >&2; exit 1; }
fc-list | grep -qi 'Noto Color Emoji' || { echo "fonts-noto-color-emoji missing" >&2; exit 1; }

mkdir -p "$OUT"

# name  picture
SPRITES=(
  # war game
  hero 🦸 enemy_1 👾 enemy_2 🤖 enemy_3 🐙 enemy_4 🦕
  weapon_1 🔫 weapon_2 🪄 weapon_3 🏹 weapon_4 🧪
  bullet_1 ⭐ bullet_2 💧 bullet_3 🫧 bullet_4 🍬 bullet_5 ⚡ bullet_6 🟡
  impact 💥 sparkle ✨ heart ❤️
  # UI
  coin 🪙 star ⭐ lock 🔒 home 🏠 pause ⏸️ settings ⚙️ play ▶️ again 🔁
  map 🗺️ video 🎬 speaker 🔊 music 🎵 trophy 🏆 gift 🎁 cloud ☁️ sun 🌞
  rainbow 🌈 tree 🌳 flower 🌼
  # game cards
  card_war 🚀 card_english 🔤 card_bubble 🫧 card_collect 🧺 card_yesno 🚗
  card_count 🍎 card_puzzle 🧩 card_balance ⚖️
  # things to count
  apple 🍎 banana 🍌 grapes 🍇 strawberry 🍓 orange 🍊 watermelon 🍉
  cherry 🍒 carrot 🥕 dog 🐶 cat 🐱 rabbit 🐰 bear 🐻 fox 🦊 panda 🐼
  frog 🐸 monkey 🐵 chick 🐥 duck 🦆 fish 🐟 butterfly 🦋 ball ⚽
  teddy 🧸 balloon 🎈 kite 🪁 car 🚗 truck 🚚 rocket 🚀 drum 🥁
)

for ((i = 0; i < ${#SPRITES[@]}; i += 2)); do
  name=${SPRITES[i]}
  pic=${SPRITES[i+1]}
  # -strip and fixed PNG options keep the output byte-stable between runs.
  convert -background none \
    "pango:<span font=\"Noto Color Emoji $PT\">$pic</span>" \
    -trim +repage -resize "${FIT}x${FIT}" \
    -gravity center -background none -extent "${SIZE}x${SIZE}" \
    -depth 8 -strip -define png:exclude-chunks=date,time \
    "PNG32:$OUT/$name.png"
done

echo "made $(( ${#SPRITES[@]} / 2 )) sprites in $OUT"
