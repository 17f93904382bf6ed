#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Developer entry point.
#   ./dev.sh run    install what is missing, build, start Vistrane
#   ./dev.sh test   install what is missing, build, run every test
#   ./dev.sh check  the format of every C++ file and the layers of the source
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  libchm-dev libxml2-dev fp-utils
  libgtest-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool imagemagick poppler-utils dbus at-spi2-core python3-pyatspi
  cups cups-bsd printer-driver-cups-pdf
  desktop-file-utils appstream dpkg-dev file
  clang-format
)
BUILD_DIR=${BUILD_DIR:-build}

install_missing() { tools/install-packages.sh "${PACKAGES[@]}"; }

# Configures once, then builds the targets given, or everything.
build() {
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD_DIR" ${1:+--target "$@"}
}

case "${1:-}" in
  run)
    install_missing
    # Only what the window needs: the program, its help and the design
    # sheet's companion; the tests and benchmarks wait for ./dev.sh test.
    build vistrane vistrane-sheet
    exec "$BUILD_DIR/src/app/vistrane"
    ;;
  test)
    install_missing
    build
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j2
    ;;
  check)
    tools/install-packages.sh clang-format
    # One style for every C++ file; the version Debian ships decides it.
    find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
      xargs -0 clang-format --dry-run --Werror
    echo "format: every C++ file as .clang-format has it"
    tools/check-layers.sh
    ;;
  *)
    echo "usage: $0 run|test|check" >&2
    exit 2
    ;;
esac
