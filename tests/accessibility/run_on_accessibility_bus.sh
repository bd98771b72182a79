#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: run_on_accessibility_bus.sh WORK_DIR PROGRAM READER [ARGS...]
# Starts PROGRAM on a private X server with its own session D-Bus and the
# desktop's accessibility bus, then runs READER ARGS..., which reads
# the program's tree over that bus as a screen reader does. Exit code 77
# means skipped.
set -u
if [ -z "${CORVANE_A11Y_SESSION:-}" ]; then
  for tool in Xvfb dbus-run-session; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is missing"; exit 77; }
  # Debian's own Python, which holds pyatspi (not one first on the PATH).
  /usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "skipped: pyatspi is missing"; exit 77; }
  CORVANE_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

work=$1 program=$2
shift 2
rm -rf "$work"
mkdir -p "$work/config"
xvfb_pid= bus_pid= program_pid=
cleanup() {
  for pid in $program_pid $bus_pid $xvfb_pid; do kill "$pid" 2> /dev/null; done
}
trap cleanup EXIT

# -displayfd picks a free display number, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# The accessibility bus; its registry starts on demand. Qt exposes its tree
# only to a desktop that asks for it: ALWAYS_ON stands in for a running
# screen reader.
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/bus.log" 2>&1 &
bus_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"

"$program" > "$work/program.log" 2>&1 &
program_pid=$!
/usr/bin/python3 "$@"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program output"; cat "$work/program.log"
  echo "--- bus output"; cat "$work/bus.log"
fi
exit "$status"
