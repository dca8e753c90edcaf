#!/usr/bin/env bash
# Draws the application icon: four toy blocks with +, −, × and ÷, written as SVG to
# packaging/icons/numzo.svg and rasterised to numzo-SIZE.png at every size the desktop installs,
# and the web app's icons into tools/web/icons/: 192 and 512 px, and a maskable 512 px one (the
# blocks inside the middle 80 % on a full sky square, so a phone's round or squircle mask keeps them).
# Needs: librsvg2-bin.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

OUT=packaging/icons
SIZES="48 64 128 256 512"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing (librsvg2-bin)" >&2; exit 1; }
mkdir -p "$OUT"

# block X Y FACE SIDE: a rounded block whose darker side shows below it, like a wooden toy.
block() {
  cat <<SVG
  <rect x="$1" y="$(($2 + 18))" width="220" height="220" rx="52" fill="$4"/>
  <rect x="$1" y="$2" width="220" height="220" rx="52" fill="$3"/>
  <rect x="$(($1 + 24))" y="$(($2 + 16))" width="72" height="18" rx="9" fill="#ffffff" opacity="0.28"/>
SVG
}

# The symbols are drawn strokes, not font glyphs, so the icon looks the same on every machine;
# they are thick enough to stay readable at 48 px (about 4 px).
{
  cat <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
SVG
  block 24 16 "#ef476f" "#b8304f"
  block 268 16 "#f8961e" "#c26c0a"
  block 24 262 "#43aa8b" "#2d7a63"
  block 268 262 "#277da1" "#1a5673"
  cat <<'SVG'
  <g stroke="#ffffff" stroke-width="38" stroke-linecap="round" fill="none">
    <path d="M134 70 V182 M78 126 H190"/>
    <path d="M322 126 H434"/>
    <path d="M94 332 L174 412 M174 332 L94 412"/>
    <path d="M322 372 H434"/>
  </g>
  <g fill="#ffffff">
    <circle cx="378" cy="316" r="22"/>
    <circle cx="378" cy="428" r="22"/>
  </g>
</svg>
SVG
} >"$OUT/numzo.svg"

for size in $SIZES; do
  rsvg-convert -w "$size" -h "$size" "$OUT/numzo.svg" -o "$OUT/numzo-$size.png"
done
WEB=tools/web/icons
mkdir -p "$WEB"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$OUT/numzo.svg" -o "$WEB/icon-$size.png"
done
# The mask's safe zone is a circle of 40 % of the side around the middle: the blocks, scaled to 70 %,
# fit inside it.
sed -e 's|<svg \([^>]*\)>|<svg \1><rect width="512" height="512" fill="#8FD6FF"/><g transform="translate(76.8 76.8) scale(0.7)">|' \
  -e 's|</svg>|</g></svg>|' "$OUT/numzo.svg" | rsvg-convert -w 512 -h 512 -o "$WEB/icon-maskable-512.png"
echo "made $OUT/numzo.svg, numzo-{${SIZES// /,}}.png and $WEB/icon-{192,512,maskable-512}.png"
