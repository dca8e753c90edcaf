#!/usr/bin/env bash
# Rasterises the game's pictures into assets/Sprites/NAME.png from vector
# sources: Noto emoji as SVG (npm package @iconify-json/noto, kept in a
# cache outside the repository) and our own drawings in tools/art/.
# Square RGBA, trimmed, centred on a transparent canvas with a small margin,
# quantised to a 256-colour palette; the same bytes on every run.
# Needs: nodejs, npm, librsvg2-bin, imagemagick, pngquant.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# ---------------------------------------------------------------- sets
# The kinds each game draws its pictures from, in the order the games use
# them. Every name here is also in PICTURES below.

# Collect: level L uses the first L kinds (levels 1-4 the first four), so
# the first four differ in colour, shape and family; look-alikes
# (apple/cherry/strawberry, cat/fox, chick/duck) are kept far apart.
COLLECT_KINDS=(
  apple banana grapes fish frog car teddy ball watermelon rabbit balloon
  carrot panda rocket strawberry duck kite orange dog truck cherry butterfly
  drum bear chick monkey cat fox
)

# Count-match: compact pictures that stay countable in rows of five.
COUNT_KINDS=(
  apple banana strawberry carrot fish duck chick butterfly ball balloon car
  flower cookie
)

# Puzzle: the slots show each picture's silhouette, so every outline must
# be told apart from the others by shape alone.
PUZZLE_KINDS=(
  banana fish butterfly rocket car kite duck tree umbrella guitar snail
  elephant airplane sailboat giraffe
)

# Road game: the car drives to the right along the road.
ROAD_PICTURES=(road_car key lock coin cone rock barrier finish question yes no)

# ---------------------------------------------------------------- pictures
# name  size  source  [flags]
#   source: an emoji (looked up in the Noto SVG set) or art:FILE for
#   tools/art/FILE.svg. flags, comma-separated: flop mirrors left to right;
#   warm turns the blue-grey of the button emoji orange, as these pictures
#   have always been in the game.
#   size 512 for pictures shown larger than 256 canvas px, else 256.
PICTURES='
hero          512 🦸
enemy_1       256 👾
enemy_2       256 🤖
enemy_3       256 🐙
enemy_4       256 🦕
weapon_1      256 🔫
weapon_2      256 🪄
weapon_3      256 🏹
weapon_4      256 🧪
bullet_1      256 ⭐
bullet_2      256 💧
bullet_3      256 🫧
bullet_4      256 🍬
bullet_5      256 ⚡
bullet_6      256 🟡
impact        256 💥
sparkle       256 ✨
heart         256 ❤️
coin          256 🪙
star          512 ⭐
lock          256 🔒
home          256 🏠
pause         256 ⏸️ warm
settings      256 ⚙️
play          256 ▶️ warm
again         256 🔁 warm
map           256 🗺️
video         256 🎬
speaker       512 🔊
music         256 🎵
trophy        256 🏆
gift          256 🎁
cloud         512 ☁️
sun           256 🌞
rainbow       256 🌈
tree          512 🌳
flower        512 🌼
apple         256 🍎
banana        512 🍌
grapes        256 🍇
strawberry    256 🍓
orange        256 🍊
watermelon    256 🍉
cherry        256 🍒
carrot        256 🥕
dog           256 🐶
cat           256 🐱
rabbit        256 🐰
bear          256 🐻
fox           256 🦊
panda         256 🐼
frog          256 🐸
monkey        256 🐵
chick         256 🐥
duck          512 🦆
fish          512 🐟
butterfly     512 🦋
ball          256 ⚽
teddy         256 🧸
balloon       256 🎈
kite          512 🪁
car           512 🚗
truck         256 🚚
rocket        512 🚀
drum          256 🥁
cookie        256 🍪
umbrella      512 ☂️
guitar        512 🎸
snail         512 🐌
elephant      512 🐘
airplane      512 ✈️
sailboat      512 ⛵
giraffe       512 🦒
basket        256 🧺
road_car      256 🚗 flop
key           256 🔑
cone          256 art:cone
rock          256 🪨
barrier       256 🚧
finish        256 🏁
question      256 ❓
yes           256 ✅
no            256 ❌
'
# A game lists the pictures it adds (its menu card) in its own folder, in the same form.
for list in src/games/*/pictures.txt; do
  PICTURES+=$(grep -v '^#' "$list")$'\n'
done

# ---------------------------------------------------------------- tools
PKG=@iconify-json/noto
VERSION=1.2.9
INTEGRITY=sha512-DQiuXENbun41ch+XPSV55H9FaWKpHTyz46YIKtSaKYD4fIDDzL1tR6H4np/T38jfrTAeI3rcKF0mqHYeZVAuaw==
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/numzo-assets
OUT=assets/Sprites
ART=tools/art

for tool in node npm tar rsvg-convert convert pngquant; do
  command -v "$tool" >/dev/null || { echo "$tool missing" >&2; exit 1; }
done

# ---------------------------------------------------------------- source
# Fetch the package once, check it is the exact archive we expect, and
# unpack its icon data (every emoji's SVG body by name) and the
# code point -> name table.
TARBALL=$CACHE/iconify-json-noto-$VERSION.tgz
SRCDIR=$CACHE/noto-$VERSION
mkdir -p "$CACHE"
if [ ! -f "$TARBALL" ]; then
  (cd "$CACHE" && npm pack --silent "$PKG@$VERSION" >/dev/null)
fi
got="sha512-$(node -e 'const c=require("crypto"),f=require("fs");
  process.stdout.write(c.createHash("sha512").update(f.readFileSync(process.argv[1])).digest("base64"))' "$TARBALL")"
[ "$got" = "$INTEGRITY" ] || { echo "$TARBALL is not $PKG@$VERSION (checksum differs)" >&2; exit 1; }
if [ ! -f "$SRCDIR/icons.json" ]; then
  rm -rf "$SRCDIR.part" && mkdir -p "$SRCDIR.part"
  tar -xzf "$TARBALL" -C "$SRCDIR.part" --strip-components=1 package/icons.json package/chars.json
  rm -rf "$SRCDIR" && mv "$SRCDIR.part" "$SRCDIR"
fi

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Every set name must have a picture.
declare -A SIZE
while read -r name size _; do
  [ -n "$name" ] || continue
  SIZE[$name]=$size
done <<<"$PICTURES"
for name in "${COLLECT_KINDS[@]}" "${COUNT_KINDS[@]}" "${PUZZLE_KINDS[@]}" "${ROAD_PICTURES[@]}"; do
  [ -n "${SIZE[$name]:-}" ] || { echo "set name '$name' has no picture" >&2; exit 1; }
done

# Write each wanted emoji as a standalone SVG file: code points (lower-case
# hex joined by '-', the FE0F variation selector dropped) -> icon name ->
# body, following aliases.
awk 'NF >= 3 && $3 !~ /^art:/ { print $1 "\t" $3 }' <<<"$PICTURES" >"$TMP/wanted.tsv"
node - "$SRCDIR" "$TMP/wanted.tsv" "$TMP" <<'JS'
const fs = require("fs");
const [srcDir, wantedPath, outDir] = process.argv.slice(2);
const set = JSON.parse(fs.readFileSync(`${srcDir}/icons.json`, "utf8"));
const chars = JSON.parse(fs.readFileSync(`${srcDir}/chars.json`, "utf8"));
const hex = (s) => [...s].map((c) => c.codePointAt(0).toString(16)).filter((c) => c !== "fe0f").join("-");
const resolve = (name) => {
  for (let n = name, hops = 0; hops < 8; hops++) {
    if (set.icons[n]) return set.icons[n];
    const alias = set.aliases && set.aliases[n];
    if (!alias) break;
    if (Object.keys(alias).some((k) => k !== "parent")) return null; // a transformed alias: not used here
    n = alias.parent;
  }
  return null;
};
let missing = 0;
for (const line of fs.readFileSync(wantedPath, "utf8").split("\n")) {
  if (!line) continue;
  const [name, pic] = line.split("\t");
  const icon = resolve(chars[hex(pic)] || "");
  if (!icon) { console.error(`no SVG for ${name} (${hex(pic)})`); missing++; continue; }
  const w = icon.width || set.width || 16, h = icon.height || set.height || 16;
  const x = icon.left || 0, y = icon.top || 0;
  fs.writeFileSync(`${outDir}/${name}.svg`,
    '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ' +
    `width="${w}" height="${h}" viewBox="${x} ${y} ${w} ${h}">${icon.body}</svg>`);
}
process.exit(missing ? 1 : 0);
JS

# ---------------------------------------------------------------- render
mkdir -p "$OUT"
count=0
while read -r name size src flags; do
  [ -n "$name" ] || continue
  svg=$TMP/$name.svg
  case $src in art:*) svg=$ART/${src#art:}.svg ;; esac
  fit=$((size * 31 / 32))                # a margin of 1/64 of the side all round
  ops=()
  for flag in ${flags//,/ }; do
    case $flag in
      flop) ops+=(-flop) ;;
      # hue 34 degrees at full saturation; lightness^1.5 darkens the
      # mid-tones to a strong orange and keeps white close to white
      warm) ops+=(-colorspace HSL -channel R -evaluate set 9.5% -channel G -evaluate set 100%
                  -channel B -evaluate pow 1.5 +channel -colorspace sRGB) ;;
      *) echo "$name: unknown flag $flag" >&2; exit 1 ;;
    esac
  done
  # Render at twice the size, trim to the drawing, then scale down into
  # the box: the edges come out smooth whatever the drawing's own margin.
  rsvg-convert -w $((size * 2)) -h $((size * 2)) -f png -o "$TMP/big.png" "$svg"
  convert "$TMP/big.png" -bordercolor none -border 1 -trim +repage "${ops[@]}" \
    -filter Lanczos -resize "${fit}x${fit}" \
    -gravity center -background none -extent "${size}x${size}" \
    -depth 8 -strip -define png:exclude-chunks=date,time "PNG32:$TMP/full.png"
  pngquant --speed 1 --strip --force --output "$OUT/$name.png" 256 "$TMP/full.png"
  count=$((count + 1))
done <<<"$PICTURES"

# The Apache licence asks that its text travel with the pictures.
cp /usr/share/common-licenses/Apache-2.0 assets/Apache-2.0.txt

echo "made $count pictures in $OUT"
