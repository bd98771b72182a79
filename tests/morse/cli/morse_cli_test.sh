#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# morse's command line, run for real: a WAV file written and read back, and
# each kind of error as one line on standard error with its exit status.
# Usage: morse_cli_test.sh path/to/morse fixtures-folder
set -u
morse="$1"
fixtures="$2"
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
# Beside the text, one line says what was found; --quiet leaves it out.
[ "$(wc -l <"$work/err")" -eq 1 ] &&
  grep -Eq "^$name: $work/cq.wav: pitch 70[0-9] Hz, 2[45]\.[0-9] WPM, SNR (over )?[0-9]+ dB in 2,500 Hz\$" "$work/err" ||
  fail "--decode said '$(cat "$work/err")'"
out=$("$morse" --decode "$work/cq.wav" --quiet 2>"$work/err")
[ "$out" = "cq cq de corvane 73" ] && [ ! -s "$work/err" ] || fail "--quiet gave '$out' and said '$(cat "$work/err")'"
"$morse" --wav "$work/ru.wav" мир >/dev/null 2>&1 || fail "--wav of Cyrillic"
out=$("$morse" --decode "$work/ru.wav" --alphabet cyrillic --quiet 2>&1)
[ "$out" = "мир" ] || fail "--alphabet cyrillic gave '$out'"
"$morse" --help | grep -q -- '--decode FILE' || fail "--help"

# Every signal of the band: the sound written here and a real recording are
# one station each, with all of their text. Their spurs (quantization, the
# sender's distortion), keyed with them, were stations of their own, and a
# sound that ends on its last mark lost that character.
for case in "$work/cq.wav|cq cq de corvane 73" "$fixtures/machine-cq-18wpm.wav|cq cq de m0zjo m0zjo pse k"; do
  file=${case%%|*} text=${case#*|}
  out=$("$morse" --decode "$file" --all 2>"$work/err")
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "--all on $file gave $(printf '%s\n' "$out" | wc -l) lines: $out"
  case "$out" in *" WPM "*" dB: $text") ;; *) fail "--all on $file gave '$out' ($(cat "$work/err"))" ;; esac
done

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
  timeout 60 "$morse" "$@" >"$work/out" 2>"$work/err"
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

# What is no recording is said so at once: a folder, a named pipe (whose open
# waited for a writer), a header claiming 2,147,483,647 samples a second.
mkdir "$work/folder"
mkfifo "$work/pipe"
python3 -c 'import struct, sys
data = bytes(2000)
fmt = struct.pack("<HHIIHH", 1, 1, 2147483647, 4294967294, 2, 16)
body = b"WAVEfmt " + struct.pack("<I", 16) + fmt + b"data" + struct.pack("<I", len(data)) + data
open(sys.argv[1], "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)' "$work/absurd.wav"
check 2 "$name: cannot read $work/folder: it is a folder" --decode "$work/folder"
check 2 "$name: cannot read $work/pipe: it is a named pipe, not a file" --decode "$work/pipe"
check 2 "$name: cannot read $work/absurd.wav: its header claims a sample rate of 2147483647 Hz" --decode "$work/absurd.wav"

# A damaged MP3: the decoding library's line for each damaged frame is
# counted into one line, then the text.
timeout 60 "$morse" --decode "$fixtures/damaged.mp3" --quiet >"$work/out" 2>"$work/err"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "damaged MP3: $(wc -l <"$work/err") lines on standard error"
grep -q "^$name: $fixtures/damaged.mp3 is damaged in places" "$work/err" || fail "damaged MP3 said '$(cat "$work/err")'"
grep -q '^cq cq' "$work/out" || fail "damaged MP3 gave '$(cat "$work/out")'"

# --wav writes the sound as it is made: a long one costs little more memory
# than a short one (it was built whole, twice over), and one longer than a
# WAV file holds is refused before anything is written.
peak_kb() {
  python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}
short=$(peak_kb "$morse" --wav /dev/null --rate 8000 --wpm 60 paris)
# 40 MB of sound.
long=$(peak_kb "$morse" --wav /dev/null --rate 8000 --wpm 60 $(yes paris | head -n 2500))
[ $((long - short)) -lt 40000 ] || fail "--wav of 40 MB took $(((long - short) / 1024)) MB more than of one word"
check 1 "$name: cannot write $work/long.wav: the sound would last 200.0 hours; a WAV file holds at most 12.4 hours at 48000 Hz" \
  --wav "$work/long.wav" --wpm 5 $(yes paris | head -n 60000)
[ ! -e "$work/long.wav" ] || fail "a refused --wav wrote its file"

if [ $failures -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
