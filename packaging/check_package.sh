#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, installs it as a user would, starts the program
# from its menu entry's command, checks that its help file lies beside it,
# and removes the package again. Needs root (or sudo) and xvfb.
#   packaging/check_package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

rm -f "$build"/vistrane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vistrane_*_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
trap 'as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq vistrane >/dev/null' EXIT

desktop=/usr/share/applications/vistrane.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net /usr/share/metainfo/example.ombrix.vistrane.metainfo.xml >/dev/null
test -s /usr/share/icons/hicolor/48x48/apps/vistrane.png
test -s /usr/share/icons/hicolor/scalable/apps/vistrane.svg

command=$(sed -n 's/^Exec=//p' "$desktop")
program=$(readlink -f "$(command -v "$command")")
test -s "$(dirname "$program")/Help.chm" || { echo "no Help.chm beside $program" >&2; exit 1; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime VISTRANE_QUIT_AFTER_FIRST_PAINT=1 \
  timeout 60 xvfb-run -a "$command"
rm -rf "$runtime"
echo "package installs, starts from its menu entry and has its help beside it"
