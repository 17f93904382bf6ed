#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the German locale de_DE.UTF-8 available, for running the tests in
# a locale whose decimal separator is a comma:
#   tools/german-locale.sh && LC_ALL=de_DE.UTF-8 ctest ...
set -euo pipefail
cd "$(dirname "$0")/.."
if locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then exit 0; fi
tools/install-packages.sh locales
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
as_root localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias de_DE.UTF-8
