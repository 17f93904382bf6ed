#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the documentation's screenshots from the real program under Xvfb:
#   tools/screenshots.sh [build-dir [session-name-pattern]]
# Each picture is taken once its window is on screen (the X server reports
# it mapped) and has stopped changing, never after a fixed sleep; every wait
# has a time limit. Needs xvfb, xdotool and imagemagick; the printout also
# needs the test print queue (tests/print_queue.sh start) and poppler-utils.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
only=${2:-.}
program=$(realpath "$build/src/app/vistrane")
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What every session's steps can use; written to a file, since xvfb-run's
# shell passes no shell functions on.
cat >"$work/helpers.sh" <<'EOF'
# Waits up to 10 s for a visible window whose title matches, and prints its id.
window_named() {
  timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1
}

# Types keys $2... into window $1, as the user does: the window first gets
# the keyboard focus.
keys() {
  local window=$1
  shift
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key --delay 150 "$@"
}

# Takes window $1 into $2 once two captures a moment apart are the same.
capture() {
  local previous=""
  for _ in $(seq 40); do
    import -window "$1" "$HELPER_DIR/shot.png"
    local now
    now=$(md5sum <"$HELPER_DIR/shot.png")
    [ "$now" = "$previous" ] && break
    previous=$now
    sleep 0.1
  done
  cp "$HELPER_DIR/shot.png" "$2"
}

EOF
# Runs one session: a settings file of its own, the program under Xvfb, and
# the steps (shell commands, run with the main window's id in $main).
session() {
  local name=$1 settings=$2
  shift 2
  [[ $name =~ $only ]] || return 0
  mkdir -p "$work/$name" "$work/$name/runtime"
  chmod 700 "$work/$name/runtime"
  printf '%b' "$settings" >"$work/$name/Quellor.ini"
  XDG_CONFIG_HOME="$work/$name" XDG_RUNTIME_DIR="$work/$name/runtime" \
    HELPER_DIR="$work" timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
      set -euo pipefail
      source "$HELPER_DIR/helpers.sh"
      "$0" & pid=$!
      trap "kill $pid 2>/dev/null" EXIT
      main=$(window_named "^Ombrix  -  Vistrane\$")
      for step in "$@"; do eval "$step"; done' "$program" "$@"
}

startup() { printf '[STARTUP]\\nMetric=True\\nLanguage=%s\\n%s' "$1" "${2:-}"; }

for language in English:en Francais:fr Espanol:es Italiano:it Deutsch:de Portuguese:pt; do
  session "main-${language##*:}" "$(startup "${language%%:*}")" \
    "capture \$main $out/main-${language##*:}.png"
done

# Help, About from the keyboard: F10 to the bar, Left wraps to Help, Up to About.
session about "$(startup English)" \
  "keys \$main F10 Left Down Up Return" \
  "capture \$(window_named '^  About\$') $out/about.png"

# The help window at its contents, in English and in German.
for language in English:en:'Vistrane Help' Deutsch:de:'Vistrane-Hilfe'; do
  IFS=: read -r key code title <<<"$language"
  session "help-$code" "$(startup "$key")" \
    "keys \$main F10 Left Down Return" \
    "capture \$(window_named '^$title\$') $out/help-$code.png"
done

# The Pixel Density window beside the main window, in English and German.
for language in English:en Deutsch:de; do
  session "density-${language##*:}" "$(startup "${language%%:*}" '\n[PixelDensity]\nOpen=True\n')" \
    "capture \$(window_named '^(Pixel Density|Pixeldichte)\$') $out/density-${language##*:}.png"
done

# The preview of a wider camera: a number plate at about 90 px/m, and in
# German the test chart on pixels wider than high (720 x 576 shown 4:3).
session density-plate "$(startup English '\n[PixelDensity]\nOpen=True\nLens=angle\nAngle=30\nPreview=plate\n')" \
  "capture \$(window_named '^Pixel Density\$') $out/density-plate.png"
session density-chart "$(startup Deutsch '\n[PixelDensity]\nOpen=True\nResolution=720x576\nLens=angle\nAngle=20\nPreview=chart\n')" \
  "capture \$(window_named '^Pixeldichte\$') $out/density-chart.png"

# The Mounting tab in English and German: a camera 4 m high, a face at 1.6 m,
# 5 m away on the ground. The levels' Standard list takes the keyboard focus
# (Alt and its access key); Shift+Tab leads back to the tabs, Right to the next one.
mounting='\n[PixelDensity]\nOpen=True\n\n[Mounting]\nCameraHeight=4\nPoint=face\nPointHeight=1.6\nDistance=ground\nGroundDistance=5\n'
for language in English:en:'Pixel Density':s Deutsch:de:Pixeldichte:n; do
  IFS=: read -r key code title access <<<"$language"
  session "mounting-$code" "$(startup "$key" "$mounting")" \
    "keys \$(window_named '^$title\$') alt+$access shift+Tab Right" \
    "capture \$(window_named '^$title\$') $out/mounting-$code.png"
done

# The Solve tab in English and German: the trial camera (1/2.8", 2.8-12 mm)
# 4 m high, a face at 1.6 m, 6 m away on the ground, asked for Validate.
# From the Standard list Shift+Tab leads back to the tabs, Right twice to
# Solve; Tab to its level list, V picks Validate.
solve='\n[PixelDensity]\nOpen=True\nSensor=1/2.8\nLens=varifocal\nVarifocal=2.8-12\n\n[Mounting]\nCameraHeight=4\nPoint=face\nPointHeight=1.6\nDistance=ground\nGroundDistance=6\n'
for language in English:en:'Pixel Density':s Deutsch:de:Pixeldichte:n; do
  IFS=: read -r key code title access <<<"$language"
  session "solve-$code" "$(startup "$key" "$solve")" \
    "keys \$(window_named '^$title\$') alt+$access shift+Tab Right Right Tab v" \
    "capture \$(window_named '^$title\$') $out/solve-$code.png"
done

# A dark desktop: the KDE palette of Breeze Dark, read as Qt reads it there.
mkdir -p "$work/dark-home/.config"
cat >"$work/dark-home/.config/kdeglobals" <<'EOF'
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
ForegroundLink=41,128,185
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241
EOF
HOME="$work/dark-home" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true \
  session dark "$(startup English)" "capture \$main $out/main-dark.png"

# Print Screen through the test queue (cups-pdf), its first page as a picture.
if lpstat -p VistraneTest >/dev/null 2>&1; then
  spool=/var/spool/cups-pdf/ANONYMOUS
  before=$(ls "$spool"/*.pdf "$HOME"/PDF/*.pdf 2>/dev/null | wc -l || true)
  PRINTER=VistraneTest session print "$(startup English)" \
    "keys \$main F10 Right Right Return" \
    "keys \$(window_named 'Print') Return"
  # The queue writes the file a moment after the job is sent: wait until a
  # new one is there and reads as a whole PDF.
  for _ in $(seq 100); do
    pdf=$(ls -t "$spool"/*.pdf "$HOME"/PDF/*.pdf 2>/dev/null | head -1 || true)
    [ "$(ls "$spool"/*.pdf "$HOME"/PDF/*.pdf 2>/dev/null | wc -l)" -gt "$before" ] \
      && pdfinfo "$pdf" >/dev/null 2>&1 && break
    sleep 0.1
  done
  pdf=$(ls -t "$spool"/*.pdf "$HOME"/PDF/*.pdf 2>/dev/null | head -1 || true)
  if [ -n "$pdf" ] && [ "$(ls "$spool"/*.pdf "$HOME"/PDF/*.pdf 2>/dev/null | wc -l)" -gt "$before" ]; then
    pdftoppm -r 100 -png -singlefile -f 1 -l 1 "$pdf" "$out/printout"
  else
    echo "no printout came out of the queue" >&2
  fi
else
  echo "no test print queue: tests/print_queue.sh start" >&2
fi
echo "written to $out"
