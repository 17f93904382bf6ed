#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of Vistrane against a minimal Qt Widgets window of the same size,
# side by side under one Xvfb: time from process start to the first paint
# (hyperfine, each program quits right after painting) and peak resident
# memory (/usr/bin/time), medians of several runs, and the ratios.
#   bench/startup.sh [build-dir] [runs]
# Needs xvfb, hyperfine and GNU time (apt-get install xvfb hyperfine time).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
vistrane=$build/src/app/vistrane
baseline=$build/bench/baseline_window
for tool in Xvfb hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
mkdir -m 700 "$work/runtime" "$work/config"
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start within 10 s" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
export VISTRANE_QUIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=xcb

hyperfine --style none --warmup 3 --runs "$runs" --export-json "$work/times.json" \
  -n vistrane "timeout 30 $vistrane" -n baseline "timeout 30 $baseline" >/dev/null

median_rss() {
  for _ in $(seq "$runs"); do timeout 30 /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; done | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
rss_v=$(median_rss "$vistrane")
rss_b=$(median_rss "$baseline")

python3 - "$work/times.json" "$rss_v" "$rss_b" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
tv, tb = results["vistrane"]["median"], results["baseline"]["median"]
rv, rb = float(sys.argv[2]) / 1024, float(sys.argv[3]) / 1024
print(f"{'':10} {'first paint':>12} {'peak memory':>12}")
print(f"{'vistrane':10} {tv * 1000:9.1f} ms {rv:8.1f} MiB")
print(f"{'baseline':10} {tb * 1000:9.1f} ms {rb:8.1f} MiB")
print(f"{'ratio':10} {tv / tb:12.2f} {rv / rb:12.2f}")
PY
