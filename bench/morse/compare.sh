#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# The Morse decoder beside fldigi and multimon-ng, on the same files: band
# conditions made by bench_morse_decoder_accuracy, sound from two other
# generators (unixcw's cw through a sound server, ebook2cw's MP3), both clean
# and with noise at +6 dB, and the real recordings with transcripts. Ours is
# given no hint; fldigi is given the pitch and the speed (see
# fldigi_decode.py); multimon-ng reads raw 16-bit mono at 22,050 Hz.
#
# Usage: bench/morse/compare.sh [--chars N] [--only TEXT] [--no-fldigi] [--jobs N]
# BUILD names the build folder (default build/release), OUT where the files
# go (default BUILD/morse-compare), REAL the folder of real recordings
# (default ../shared/data/cw-real beside the repository). fldigi decodes in
# real time, so its text is kept beside each file with the file's checksum,
# and only files that changed are run again, JOBS at a time (default 8), each
# with a sound server of its own.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build/release}
out=${OUT:-$build/morse-compare}
real=${REAL:-$root/../shared/data/cw-real}
chars=200 only= fldigi=1 jobs=8
while [ $# -gt 0 ]; do
  case $1 in
    --chars) chars=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --no-fldigi) fldigi=0; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: $0 [--chars N] [--only TEXT] [--no-fldigi] [--jobs N]" >&2; exit 2 ;;
  esac
done

"$root/tools/install-deps.sh"
if [ "$fldigi" = 1 ] || ! command -v cw >/dev/null || ! command -v ebook2cw >/dev/null; then
  need=()
  for p in fldigi cw ebook2cw xvfb; do dpkg-query -W -f='${Status}' $p 2>/dev/null | grep -q 'ok installed' || need+=($p); done
  if [ ${#need[@]} -gt 0 ]; then
    SUDO=; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
  fi
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" --target bench_morse_decoder_accuracy >/dev/null
accuracy=$build/bench/morse/bench_morse_decoder_accuracy
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The generated cases, written afresh (the same seeds give the same files,
# so fldigi's kept text stays valid).
find "$out" -maxdepth 1 -name cases.tsv -delete
"$accuracy" generate "$out" --chars "$chars" ${only:+--only "$only"}

# Random text for the other generators, as the generated cases have it.
text_for() {  # seed
  python3 -c "
import random, sys
r = random.Random($1)
a = 'abcdefghijklmnopqrstuvwxyz0123456789.,?/='
words = []
while sum(len(w) + 1 for w in words) < $chars:
    words.append(''.join(r.choice(a) for _ in range(r.randint(1, 7))))
print(' '.join(words))"
}

want() { [ -z "$only" ] || [[ $1 == *"$only"* ]]; }

if want unixcw; then
  # unixcw's cw keys through PulseAudio: played into a null sink, recorded from its monitor.
  text_for 901 >"$work/cw.txt"
  if [ ! -f "$out/.unixcw.src.wav" ] || ! cmp -s "$work/cw.txt" "$out/.unixcw.txt"; then
    mkdir -p "$work/pa/run"
    (
      export HOME="$work/pa" XDG_RUNTIME_DIR="$work/pa/run" PULSE_RUNTIME_PATH="$work/pa/run"
      pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disable-shm=yes \
        --load="module-null-sink sink_name=air rate=48000 channels=1" \
        --load="module-native-protocol-unix socket=$work/pa/native auth-anonymous=1" >/dev/null 2>&1 &
      pa=$!
      export PULSE_SERVER="unix:$work/pa/native"
      for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
      pactl set-default-sink air
      parecord -d air.monitor --rate=8000 --channels=1 --format=s16le --file-format=wav "$work/cw.wav" &
      rec=$!
      sleep 1
      cw -s p -w 15 -t 600 -v 70 -e -m -c -o <"$work/cw.txt"
      sleep 1.5
      kill $rec; wait $rec 2>/dev/null || true
      kill $pa; wait $pa 2>/dev/null || true
    )
    cp "$work/cw.wav" "$out/.unixcw.src.wav"
    cp "$work/cw.txt" "$out/.unixcw.txt"
  fi
  "$accuracy" import "$out" unixcw_clean "unixcw cw, 15 WPM, via PulseAudio" "$out/.unixcw.src.wav" "$out/.unixcw.txt" 600 15
  "$accuracy" import "$out" unixcw_+6dB "unixcw cw, 15 WPM, via PulseAudio" "$out/.unixcw.src.wav" "$out/.unixcw.txt" 600 15 6 902
fi

if want ebook2cw; then
  text_for 903 >"$work/e2.txt"
  (cd "$work" && HOME="$work" ebook2cw -w 20 -f 700 -s 11025 -o e2 e2.txt >/dev/null 2>&1)
  "$accuracy" import "$out" ebook2cw_clean "ebook2cw, 20 WPM, 700 Hz, MP3" "$work/e20000.mp3" "$work/e2.txt" 700 20
  "$accuracy" import "$out" ebook2cw_+6dB "ebook2cw, 20 WPM, 700 Hz, MP3" "$work/e20000.mp3" "$work/e2.txt" 700 20 6 904
fi

# Real recordings with a transcript; hints.tsv holds the pitch and speed for fldigi.
if [ -f "$real/transcripts.tsv" ]; then
  # (awk keeps the empty fields that read would fold together)
  awk -F'\t' 'NR > 1 && $2 != "" { print $1 "\t" $2 }' "$real/transcripts.tsv" | while IFS=$'\t' read -r file transcript; do
    name=real_${file%.wav}
    want "$name" || continue
    read -r tone wpm < <(awk -F'\t' -v f="$file" '$1 == f { print $2, $3 }' "$real/hints.tsv")
    printf '%s\n' "$transcript" >"$work/sent.txt"
    "$accuracy" import "$out" "$name" "real: $file" "$real/$file" "$work/sent.txt" "$tone" "$wpm"
  done
fi

echo "Ours (no hint):"
"$accuracy" decode "$out" "$only"

for wav in "$out"/*.wav; do
  name=${wav%.wav}
  want "$(basename "$name")" || continue
  sox -q -G "$wav" -t raw -r 22050 -c 1 -b 16 -e signed-integer "$work/raw"
  multimon-ng -q -c -a MORSE_CW -t raw "$work/raw" >"$name.multimon.txt" 2>/dev/null || true
done

if [ "$fldigi" = 1 ]; then
  # Files whose kept fldigi text is missing or older than the file.
  : >"$work/todo"
  slot=0
  while IFS=$'\t' read -r name _ _ tone wpm noise; do
    want "$name" || continue
    sum=$(sha1sum "$out/$name.wav" | cut -c1-40)
    [ -f "$out/$name.fldigi.txt" ] && [ "$(cat "$out/$name.fldigi.sum" 2>/dev/null)" = "$sum" ] && continue
    printf '%s %s %s %s %s\n' "$name" "$tone" "$wpm" "$noise" "$sum" >>"$work/todo"
  done <"$out/cases.tsv"
  count=$(wc -l <"$work/todo")
  echo "fldigi: $count files to decode, $jobs at a time, in real time"
  i=0
  while read -r name tone wpm noise sum; do
    # Slots 0..jobs-1 keep the parallel runs' displays and ports apart.
    # A second try where fldigi was slow to start under load.
    ( if python3 "$here/fldigi_decode.py" "$out/$name.wav" "$tone" "$wpm" "$noise" $((i % jobs)) >"$out/$name.fldigi.tmp" 2>"$out/$name.fldigi.log" ||
         python3 "$here/fldigi_decode.py" "$out/$name.wav" "$tone" "$wpm" "$noise" $((i % jobs)) >"$out/$name.fldigi.tmp" 2>"$out/$name.fldigi.log"; then
        mv "$out/$name.fldigi.tmp" "$out/$name.fldigi.txt" && echo "$sum" >"$out/$name.fldigi.sum"
      else echo "fldigi failed on $name (see $out/$name.fldigi.log)" >&2; fi ) &
    i=$((i + 1))
    if [ $((i % jobs)) -eq 0 ]; then wait; fi
  done <"$work/todo"
  wait
fi

echo
"$accuracy" table "$out"
