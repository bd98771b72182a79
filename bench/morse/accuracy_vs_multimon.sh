#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# The Morse decoder's character error rate beside multimon-ng's, on the same
# files: bench_morse_decoder_accuracy writes each case as a WAV file with the
# sent text beside it and decodes it; multimon-ng (MORSE_CW) reads the same
# file converted by sox to what it takes (raw 16-bit mono at 22050 Hz); the
# table shows both error rates side by side.
#
# Usage: bench/morse/accuracy_vs_multimon.sh [CHARACTERS]   (default 500 a case)
# BUILD names the build folder (default build/release); OUT where the files go
# (default BUILD/morse-accuracy).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build/release}
out=${OUT:-$build/morse-accuracy}
characters=${1:-500}

"$root/tools/install-deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" --target bench_morse_decoder_accuracy >/dev/null
accuracy=$build/bench/morse/bench_morse_decoder_accuracy

rm -rf "$out"
echo "Ours, decoding each file:"
"$accuracy" --chars "$characters" "$out"
echo

raw=$(mktemp)
trap 'rm -f "$raw"' EXIT
for wav in "$out"/*.wav; do
  name=${wav%.wav}
  sox -q "$wav" -t raw -r 22050 -c 1 -b 16 -e signed-integer "$raw"
  multimon-ng -q -c -a MORSE_CW -t raw "$raw" > "$name.multimon.txt" 2>/dev/null || true
done

"$accuracy" --compare "$out"
