#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The layer check catches an include that crosses a layer: for each case a
# small source tree with one such include, which the check must refuse by
# naming the file and line, and the same tree without it, which it passes.
#   tests/tools/layers_test.sh CHECK_SCRIPT
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tree() {
  rm -rf "$work/src"
  mkdir -p "$work/src"/{core/calc,core/texts,cli,settings,pictures,print,sheet,help,ui/widgets,app}
  echo '#pragma once' > "$work/src/ui/widgets/utf8.h"
  echo '#pragma once' > "$work/src/settings/replace_file.h"
  echo '#pragma once' > "$work/src/core/texts/language.h"
  echo '#pragma once' > "$work/src/core/calc/camera.h"
  echo '#pragma once' > "$work/src/print/print_drawing.h"
  echo '#pragma once' > "$work/src/sheet/design_sheet_files.h"
  printf '#include "core/calc/camera.h"\n#include <QPainter>\n' > "$work/src/print/sheet.cpp"
  printf '#include "core/calc/camera.h"\n#include <vector>\n' > "$work/src/core/texts/text.cpp"
  printf '#include "settings/replace_file.h"\n' > "$work/src/cli/command.cpp"
}

expect() { # expect pass|fail FILE LINE-TO-ADD
  local want=$1 file=$2 line=$3 out status
  tree
  [ -n "$line" ] && echo "$line" >> "$work/src/$file"
  out=$(bash "$check" "$work/src" 2>&1)
  status=$?
  if [ "$want" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $file with '$line' was refused: $out"
    failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ $status -eq 0 ] || ! grep -q "src/$file:" <<<"$out"; }; then
    echo "FAIL: $file with '$line' passed or was not named: $out"
    failures=$((failures + 1))
  fi
}

expect pass print/sheet.cpp ''
expect fail print/sheet.cpp '#include "ui/widgets/utf8.h"'
expect fail pictures/view.cpp '#include "ui/widgets/utf8.h"'
expect fail help/viewer.cpp '#include "ui/widgets/utf8.h"'
expect fail sheet/main.cpp '#include "ui/widgets/utf8.h"'
expect fail sheet/main.cpp '#include "print/print_drawing.h"'
expect fail sheet/camera_sheet.h '#include "print/print_drawing.h"'
expect pass sheet/main.cpp '#include "sheet/design_sheet_files.h"'
expect pass print/sheet.cpp '#include "sheet/design_sheet_files.h"'
expect fail core/calc/lens.cpp '#include <QString>'
expect fail core/calc/lens.cpp '#include "core/texts/language.h"'
expect fail cli/command.cpp '#include <QString>'
expect fail settings/store.cpp '#include "ui/widgets/utf8.h"'
expect pass cli/command.cpp '#include "core/texts/language.h"'
expect pass ui/widgets/x.cpp '#include "print/sheet.h"'

if [ $failures -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "the layer check refuses every crossing include tried and passes the rest"
