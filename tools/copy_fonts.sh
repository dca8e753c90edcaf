#!/usr/bin/env bash
# Copies the Quicksand text fonts and their licence into assets/fonts/.
# Needs: fonts-quicksand.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

SRC=/usr/share/fonts/truetype/quicksand
COPYRIGHT=/usr/share/doc/fonts-quicksand/copyright
OUT=assets/fonts
[ -f "$SRC/Quicksand-Bold.ttf" ] || { echo "fonts-quicksand missing" >&2; exit 1; }

mkdir -p "$OUT"
cp "$SRC/Quicksand-Bold.ttf" "$SRC/Quicksand-Regular.ttf" "$OUT/"

# The package ships the licence only inside its Debian copyright file:
# take the OFL-1.1 text of the "Files: *" paragraph and undo the
# deb822 indentation (" ." marks an empty line).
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
  awk '
    /^License: OFL-1.1/ { on = 1; next }
    on && /^[^ ]/       { exit }
    on && /^ \.$/       { print ""; next }
    on                  { sub(/^ /, ""); print }
  ' "$COPYRIGHT"
} >"$OUT/OFL.txt"

echo "fonts copied to $OUT"
