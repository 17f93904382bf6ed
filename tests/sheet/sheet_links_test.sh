#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vistrane-sheet draws its sheets without a display: it must load neither
# Qt's widgets nor its printing. The libraries it names itself (readelf -d)
# and everything the loader brings in with them (ldd) are read; the window's
# program, which needs both, shows that the reading finds them.
#   tests/sheet/sheet_links_test.sh VISTRANE-SHEET VISTRANE
set -uo pipefail
sheet=$1
window=$2
refused='libQt6(Widgets|PrintSupport)\.so'
failures=0

named() { readelf -d "$1" | sed -n -E 's/.*\(NEEDED\).*\[(.*)\].*/\1/p'; }
loaded() { ldd "$1" | awk '{ print $1 }'; }

for list in named loaded; do
  found=$($list "$window")
  if ! grep -q -E "$refused" <<<"$found"; then
    echo "FAIL: $list: no Qt6Widgets nor Qt6PrintSupport found in $window, which needs them:"
    echo "$found"
    failures=$((failures + 1))
  fi
  found=$($list "$sheet")
  if [ -z "$found" ] || grep -E "$refused" <<<"$found"; then
    echo "FAIL: $list: $sheet needs the libraries above, or none could be read"
    failures=$((failures + 1))
  fi
done

if [ $failures -gt 0 ]; then
  exit 1
fi
echo "vistrane-sheet loads neither Qt6Widgets nor Qt6PrintSupport"
