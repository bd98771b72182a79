#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# The real brannic on a private X server: text typed into it comes back at
# the next start after the process is killed with SIGKILL once its recovery
# copy is written, and after SIGTERM at once. The copies are 0600 in a 0700
# folder. The restarted window proves it holds the text by keeping it again
# when Escape closes it (an empty window keeps nothing).
# Usage: keep_exit_test.sh path/to/brannic data-folder. Exit code 77 means skipped.
set -u
brannic="$1"
data="$2"
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/brannic.log" ] && cat "$work/brannic.log"; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config"
export XDG_STATE_HOME="$work/state"
copies="$XDG_STATE_HOME/corvane"

start() {
  (cd "$data" && exec "$brannic") >"$work/brannic.log" 2>&1 &
  pid=$!
  window="$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '^Corvane( - .+)?$' | head -n1)"
  [ -n "$window" ] || fail "no window of brannic appeared"
  xdotool windowfocus --sync "$window"
}

# Types into the code pane (Tab from the hanzi pane, which has the focus).
type_codes() {
  xdotool key --delay 50 Tab
  xdotool type --delay 50 "$1"
}

wait_exit() {
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "brannic still runs"
  wait "$pid"
  status=$?
  pid=
}

the_copy() { ls "$copies"/brannic-*.state 2>/dev/null; }

# The copy holds the text (UTF-16, as the pane's text is kept).
holds() {
  python3 -c 'import sys; sys.exit(0 if sys.argv[2].encode("utf-16-be") in open(sys.argv[1], "rb").read() else 1)' "$1" "$2"
}

check_modes() {
  [ "$(stat -c %a "$copies")" = 700 ] || fail "folder mode $(stat -c %a "$copies")"
  [ "$(stat -c %a "$1")" = 600 ] || fail "copy mode $(stat -c %a "$1")"
}

# Starts again, closes with Escape, and checks the text was kept again.
comes_back() {
  local before="$1" text="$2"
  start
  xdotool key Escape
  wait_exit
  [ "$status" -eq 0 ] || fail "the restarted brannic ended with $status"
  after="$(the_copy)"
  [ -n "$after" ] && [ "$after" != "$before" ] || fail "the restarted window kept nothing of its own"
  holds "$after" "$text" || fail "the restarted window did not hold '$text'"
  rm -f "$copies"/*
}

# SIGKILL once the recovery copy is there.
start
type_codes "0022 0001"
for _ in $(seq 100); do
  [ -n "$(the_copy)" ] && break
  sleep 0.1
done
copy="$(the_copy)"
[ -n "$copy" ] || fail "no recovery copy ten seconds after typing"
holds "$copy" "0022 0001" || fail "the recovery copy lacks the typed text"
check_modes "$copy"
kill -9 "$pid"
wait "$pid" 2>/dev/null
pid=
comes_back "$copy" "0022 0001"
echo "text came back after SIGKILL"

# SIGTERM right after typing, before any recovery copy.
start
type_codes "0003"
kill -TERM "$pid"
wait_exit
[ "$status" -eq 0 ] || fail "brannic ended with $status after SIGTERM"
copy="$(the_copy)"
[ -n "$copy" ] || fail "nothing kept at SIGTERM"
holds "$copy" "0003" || fail "the copy kept at SIGTERM lacks the typed text"
check_modes "$copy"
comes_back "$copy" "0003"
echo "text came back after SIGTERM"

# Two windows killed with SIGKILL once both copies are written. Typed into
# whichever pane has the focus once the new window has settled beside the
# other.
start
first=$pid
sleep 1
xdotool type --delay 50 "0001"
start
second=$pid
sleep 1
xdotool type --delay 50 "0002"
for _ in $(seq 100); do
  [ "$(the_copy | wc -l)" -eq 2 ] && break
  sleep 0.1
done
[ "$(the_copy | wc -l)" -eq 2 ] || fail "no two recovery copies ten seconds after typing"
kill -9 "$first" "$second"
wait "$first" "$second" 2>/dev/null
pid=
start
windows=
for _ in $(seq 300); do
  windows="$(xdotool search --onlyvisible --name '^Corvane( - .+)?$' 2>/dev/null)"
  [ "$(echo "$windows" | wc -w)" -eq 2 ] && break
  sleep 0.1
done
[ "$(echo "$windows" | wc -w)" -eq 2 ] || fail "one start brought back $(echo "$windows" | wc -w) windows, not two"
others=
for w in $windows; do
  p="$(xdotool getwindowpid "$w")"
  [ "$p" = "$pid" ] || others="$others $p"
  xdotool windowfocus --sync "$w" key Escape
done
wait_exit
for p in $others; do
  for _ in $(seq 200); do
    kill -0 "$p" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$p" 2>/dev/null && { kill -9 "$p"; fail "the second window did not close"; }
done
copies_now="$(the_copy)"
[ "$(echo "$copies_now" | wc -w)" -eq 2 ] || fail "the two windows kept $(echo "$copies_now" | wc -w) copies"
for text in 0001 0002; do
  found=
  for c in $copies_now; do holds "$c" "$text" && found=1; done
  [ -n "$found" ] || fail "no window brought back '$text'"
done
echo "two windows killed together both came back"
