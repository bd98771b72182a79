#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# Undoes cups_start.sh: removes the test queue, gives back the previous
# default printer and stops the scheduler only if cups_start.sh started it.
# Usage: cups_stop.sh STATE_DIR
set -uo pipefail

state_dir=${1:?state directory}
queue=corvane-test

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

if lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
  $SUDO cancel -a "$queue" 2>/dev/null
  $SUDO lpadmin -x "$queue" 2>/dev/null
  if [ -s "$state_dir/previous-default" ]; then
    $SUDO lpadmin -d "$(cat "$state_dir/previous-default")" 2>/dev/null
  fi
fi
$SUDO rm -f "/etc/cups/cups-pdf-$queue.conf"

if [ -s "$state_dir/cupsd.pid" ]; then
  pid=$(cat "$state_dir/cupsd.pid")
  $SUDO kill "$pid" 2>/dev/null
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$state_dir/cupsd.pid"
fi
exit 0
