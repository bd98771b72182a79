#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: run_on_x_server.sh PROGRAM [ARGS...]
# Runs PROGRAM on a private X server of its own, where no other client runs:
# nothing owns the clipboard or the selection. Exit code 77 means skipped.
set -u
command -v Xvfb > /dev/null || { echo "skipped: Xvfb is missing"; exit 77; }
work="$(mktemp -d)"
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display number, so parallel runs do not collide;
# -noreset keeps the server from resetting between the program's clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
"$@"
