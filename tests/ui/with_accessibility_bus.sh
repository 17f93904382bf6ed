#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program as on a desktop where a screen reader listens: an X
# server, a private session bus with the accessibility bus started on it, and
# Qt's bridge to it switched on. Where any of that is missing, the program runs
# offscreen and skips what needs the bus.
#   tests/ui/with_accessibility_bus.sh program [arguments]
runtime=$(mktemp -d) || exit 1
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
if command -v dbus-run-session >/dev/null && command -v dbus-send >/dev/null && command -v xvfb-run >/dev/null; then
  dbus-run-session -- sh -c '
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec xvfb-run -a "$@"' sh "$@"
else
  QT_QPA_PLATFORM=offscreen "$@"
fi
