#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots from the real program under Xvfb:
#   tools/screenshots.sh [build-dir]
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# One run: the settings file to start with, the picture, the window's title,
# and the clicks before the picture is taken.
shoot() {
  local language=$1 png=$2 title=$3
  shift 3
  mkdir -p "$work/$png"
  printf '[STARTUP]\nMetric=True\nLanguage=%s\n' "$language" > "$work/$png/Quellor.ini"
  XDG_CONFIG_HOME="$work/$png" XDG_RUNTIME_DIR="$work/runtime" \
    xvfb-run -a -s "-screen 0 800x600x24" bash -c '
      "$0" & pid=$!
      sleep 2
      for step in "${@:3}"; do eval "$step"; sleep 0.7; done
      import -window "$(xdotool search --name "^$2\$" | head -1)" "$1"
      kill $pid' "$build/src/app/vistrane" "$out/$png" "$title" "$@"
}

for language in English:en Francais:fr Espanol:es Italiano:it Deutsch:de Portuguese:pt; do
  shoot "${language%%:*}" "main-${language##*:}.png" "Ombrix  -  Vistrane"
done
# Help, About: the Help menu is the last on the bar of the centred window.
shoot English about.png "  About" \
  "xdotool mousemove 333 87 click 1" "xdotool mousemove 350 150 click 1"
echo "written to $out"
