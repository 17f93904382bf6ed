#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds with the address and undefined-behaviour sanitizers and runs tests
# in that build: those of the test folders named (core, cli, settings, ...),
# or every test when none is named.
#   tools/sanitize.sh [test-folder...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-sanitize
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVISTRANE_SANITIZE=ON \
  -DVISTRANE_BENCHMARKS=OFF >/dev/null
# Qt keeps some allocations until the process ends; leaks are not checked.
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
if [ "$#" -eq 0 ]; then
  cmake --build "$build" >/dev/null
  ctest --test-dir "$build" --output-on-failure -j2 --timeout 600
  exit
fi
# The programs the tests run come with them: vistrane-calc for the command
# line's tests.
targets=(vistrane-calc)
for folder in "$@"; do targets+=("tests/$folder/all"); done
cmake --build "$build" --target "${targets[@]}" >/dev/null
for folder in "$@"; do
  ctest --test-dir "$build/tests/$folder" --output-on-failure -j2 --timeout 600
done
