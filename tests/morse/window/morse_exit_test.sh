#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# Starts the real morse program on a private X server, presses Escape in its
# window and checks that the process ends with exit code 0.
# Usage: morse_exit_test.sh path/to/morse. Exit code 77 means skipped.
set -u
morse="$1"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=
morse_pid=
cleanup() {
  [ -n "$morse_pid" ] && kill "$morse_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display number, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

"$morse" &
morse_pid=$!
window="$(timeout 30 xdotool search --sync --name '^MORSE CODE$' | head -n1)"
[ -n "$window" ] || { echo "no window titled MORSE CODE appeared"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key Escape

for _ in $(seq 100); do
  kill -0 "$morse_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$morse_pid" 2>/dev/null; then
  echo "morse is still running ten seconds after Escape"
  exit 1
fi
wait "$morse_pid"
status=$?
morse_pid=
echo "morse exited with code $status"
[ "$status" -eq 0 ]
