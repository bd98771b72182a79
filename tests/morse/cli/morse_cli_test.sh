#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# morse's command line, run for real: a WAV file written and read back, and
# each kind of error as one line on standard error with its exit status.
# Usage: morse_cli_test.sh path/to/morse
set -u
morse="$1"
name=$(basename "$morse")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The text given as arguments comes back from its sound.
"$morse" --wav "$work/cq.wav" --wpm 25 --farnsworth 15 --tone 700 --rate 22050 CQ CQ de corvane 73 2>"$work/err" ||
  fail "--wav: $(cat "$work/err")"
[ "$(head -c 4 "$work/cq.wav")" = RIFF ] || fail "--wav wrote no WAV file"
out=$("$morse" --decode "$work/cq.wav" 2>"$work/err")
[ "$out" = "cq cq de corvane 73" ] || fail "--decode gave '$out' ($(cat "$work/err"))"
"$morse" --wav "$work/ru.wav" мир >/dev/null 2>&1 || fail "--wav of Cyrillic"
out=$("$morse" --decode "$work/ru.wav" --alphabet cyrillic 2>&1)
[ "$out" = "мир" ] || fail "--alphabet cyrillic gave '$out'"
"$morse" --help | grep -q -- '--decode FILE' || fail "--help"

# Silence has no Morse in it: status 1.
"$morse" --wav "$work/quiet.wav" e >/dev/null 2>&1
sox -n -r 8000 -c 1 -b 16 "$work/silence.wav" trim 0 2 2>/dev/null || cp /dev/null "$work/silence.wav"
if [ -s "$work/silence.wav" ]; then
  "$morse" --decode "$work/silence.wav" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "silence: status $status"
  [ "$(cat "$work/err")" = "$name: no Morse code found in $work/silence.wav" ] || fail "silence: $(cat "$work/err")"
fi

# Each error: exit status and the start of its one line.
check() {
  local want_status=$1 want_start=$2
  shift 2
  "$morse" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ $status -eq "$want_status" ] || fail "$*: status $status, not $want_status"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$*: $(wc -l <"$work/err") lines on standard error"
  case "$(cat "$work/err")" in "$want_start"*) ;; *) fail "$*: said '$(cat "$work/err")'" ;; esac
  [ ! -s "$work/out" ] || fail "$*: wrote to standard output"
}
check 2 "$name: --wpm takes a number from 5 to 60" --wav "$work/x.wav" --wpm 61 text
check 2 "$name: --tone takes a number from 300 to 1200" --wav "$work/x.wav" --tone 2k text
check 2 "$name: --farnsworth cannot be faster than --wpm" --wav "$work/x.wav" --wpm 10 --farnsworth 20 text
check 2 "$name: unknown option --bogus" --wav "$work/x.wav" --bogus text
check 2 "$name: --wav needs the text to send" --wav "$work/x.wav"
check 2 "$name: --decode needs a value" --decode
check 2 "$name: --alphabet takes latin, cyrillic, greek or wabun" --decode "$work/cq.wav" --alphabet klingon
check 2 "$name: cannot read $work/missing.wav" --decode "$work/missing.wav"
check 2 "$name: cannot read $work/err" --decode "$work/err"
check 1 "$name: cannot write /dev/full: No space left on device" --wav /dev/full text
check 1 "$name: cannot write $work/no/such/folder.wav" --wav "$work/no/such/folder.wav" text
[ ! -e "$work/x.wav" ] || fail "a refused run wrote its file"

if [ $failures -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
