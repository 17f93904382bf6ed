#!/bin/sh
# SPDX-License-Identifier: MIT
# Test print queue: a CUPS queue "VistraneTest" that prints to PDF files
# through cups-pdf.
#   tests/print_queue.sh start   start cupsd if needed and add the queue
# Quick when all is in place, and never fails: where CUPS cannot run, the
# queue test skips.
QUEUE=VistraneTest
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

note() { echo "print_queue: $*" >&2; }

start() {
  if ! command -v cupsd >/dev/null 2>&1 || ! command -v lpadmin >/dev/null 2>&1; then
    note "CUPS is not installed; the queue test will skip"
    return 0
  fi
  if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then SUDO="sudo -n"; else SUDO=""; fi
    $SUDO cupsd >/dev/null 2>&1 || { note "cupsd did not start; the queue test will skip"; return 0; }
    i=0
    while ! lpstat -r 2>/dev/null | grep -q "is running"; do
      i=$((i + 1))
      [ $i -gt 50 ] && { note "cupsd is not answering; the queue test will skip"; return 0; }
      sleep 0.1
    done
  fi
  if lpstat -p "$QUEUE" >/dev/null 2>&1; then
    return 0
  fi
  if [ ! -f "$PPD" ] || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
    note "cups-pdf is not installed; the queue test will skip"
    return 0
  fi
  lpadmin -p "$QUEUE" -v cups-pdf:/ -E -P "$PPD" >/dev/null 2>&1 \
    || note "could not add the queue $QUEUE; the queue test will skip"
  return 0
}

case "${1:-}" in
  start) start ;;
  *) echo "usage: $0 start" >&2 ;;
esac
exit 0
