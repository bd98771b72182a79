#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# The same real recordings at 8, 11.025, 16, 22.05, 44.1, 48 and 96 kHz, mono
# and stereo (both channels, and the left alone with the right silent),
# resampled by sox, decoded with no hint: the character error rates should
# lie within a point of each other.
#
# Usage: bench/morse/rate_sweep.sh [RECORDING.wav ...]   (default: the
# transcribed recordings in REAL, ../shared/data/cw-real beside the repository)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build/release}
out=${OUT:-$build/morse-rate-sweep}
real=${REAL:-$root/../shared/data/cw-real}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" --target bench_morse_decoder_accuracy >/dev/null
accuracy=$build/bench/morse/bench_morse_decoder_accuracy

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(awk -F'\t' -v d="$real" 'NR > 1 && $2 != "" { print d "/" $1 }' "$real/transcripts.tsv")
fi
rm -rf "$out"
mkdir -p "$out"
for file in "${files[@]}"; do
  base=$(basename "$file" .wav)
  transcript=$(awk -F'\t' -v f="$base.wav" '$1 == f { print $2 }' "$real/transcripts.tsv")
  for rate in 8000 11025 16000 22050 44100 48000 96000; do
    for layout in mono stereo left; do
      name=${base}_${rate}_$layout
      case $layout in
        mono) remix=(remix 1) ;;
        stereo) remix=(remix 1 1) ;;
        left) remix=(remix 1 0) ;;
      esac
      sox -q -G "$file" -b 16 "$out/$name.wav" "${remix[@]}" rate -v "$rate"
      printf '%s\n' "$transcript" >"$out/$name.sent.txt"
      printf '%s\t%s\tinf\t0\t0\t0\n' "$name" "$base, $rate Hz, $layout" >>"$out/cases.tsv"
    done
  done
done
"$accuracy" decode "$out" >/dev/null
"$accuracy" table "$out" | cut -d'|' -f2,3,6
