#!/usr/bin/env bash
# Copies the Quicksand text fonts, the Font Awesome 4.7 icon font and their
# licences into assets/fonts/.
# Needs: fonts-quicksand, fonts-font-awesome.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

SRC=/usr/share/fonts/truetype/quicksand
COPYRIGHT=/usr/share/doc/fonts-quicksand/copyright
ICON_SRC=/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf
ICON_COPYRIGHT=/usr/share/doc/fonts-font-awesome/copyright
OUT=assets/fonts
[ -f "$SRC/Quicksand-Bold.ttf" ] || { echo "fonts-quicksand missing" >&2; exit 1; }
[ -f "$ICON_SRC" ] || { echo "fonts-font-awesome missing" >&2; exit 1; }

# ofl_text COPYRIGHT_FILE: the text of the first "License: OFL-1.1" field
# that has one (a files paragraph may name the licence without its text),
# with the deb822 indentation undone (" ." is an empty line).
ofl_text() {
  awk '
    on && /^[^ ]/       { if (n) exit; on = 0 }
    /^License: OFL-1.1/ { on = 1; next }
    on && /^ \.$/       { print ""; n++; next }
    on                  { sub(/^ /, ""); print; n++ }
  ' "$1"
}

mkdir -p "$OUT"
cp "$SRC/Quicksand-Bold.ttf" "$SRC/Quicksand-Regular.ttf" "$OUT/"

# The package ships the licence only inside its Debian copyright file.
{
  echo "Copyright 2011 The Quicksand Project Authors"
  echo
  echo "This Font Software is licensed under the SIL Open Font License, Version 1.1."
  echo "This license is copied below, and is also available with a FAQ at:"
  echo "https://openfontlicense.org"
  echo
  echo "-----------------------------------------------------------"
  echo "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007"
  echo "-----------------------------------------------------------"
  echo
  ofl_text "$COPYRIGHT"
} >"$OUT/OFL.txt"

# The icon font: the glyphs are drawn as text in the colour of the button
# they sit on. Debian ships the OFL text (re-wrapped to short lines) in the
# package's copyright file, under "Files: fonts/*".
cp "$ICON_SRC" "$OUT/FontAwesome.ttf"
{
  echo "Font Awesome 4.7.0 (icon font), copyright 2012-2018 Dave Gandy"
  echo "http://fontawesome.io"
  echo
  echo "This Font Software is licensed under the SIL Open Font License, Version 1.1."
  echo "This license is copied below, and is also available with a FAQ at:"
  echo "https://openfontlicense.org"
  echo
  echo "-----------------------------------------------------------"
  echo "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007"
  echo "-----------------------------------------------------------"
  echo
  ofl_text "$ICON_COPYRIGHT"
} >"$OUT/FontAwesome-OFL.txt"

echo "fonts copied to $OUT"
