#!/usr/bin/env bash
# Prints a practice sheet the way a teacher would: numzo-worksheet --html, then Chromium
# headless to PDF, and every page of the PDF to PNG to look at.
#   tools/print_sheet.sh OUT_DIR [numzo-worksheet options]
#   tools/print_sheet.sh out/sheet --operation Minus --level 12 --count 20 --seed 1
# Installs chromium and poppler-utils when missing (as tools/deps.sh does); needs a build
# (build/release or build/asan).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ $# -ge 1 ] || { sed -n '2,7p' "$0" >&2; exit 2; }
"$root/tools/deps.sh" chromium poppler-utils
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
sheet=""
for candidate in "$root/build/release/numzo-worksheet" "$root/build/asan/numzo-worksheet"; do
  [ -x "$candidate" ] && { sheet=$candidate; break; }
done
[ -n "$sheet" ] || { echo "no numzo-worksheet built: run ./play.sh or ./test.sh first" >&2; exit 1; }

"$sheet" --html "$@" >"$out/sheet.html"
flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
  --disable-sync --no-pdf-header-footer)
# Chromium's sandbox refuses to start as root; as anyone else it stays on.
[ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
chromium "${flags[@]}" --print-to-pdf="$out/sheet.pdf" "file://$out/sheet.html" 2>"$out/chromium.log" ||
  { tail -n 20 "$out/chromium.log" >&2; exit 1; }
pdftoppm -r 100 -png "$out/sheet.pdf" "$out/sheet"
pages=("$out"/sheet-*.png)
echo "made $out/sheet.html, sheet.pdf and ${#pages[@]} pages as PNG: ${pages[*]##*/}"
