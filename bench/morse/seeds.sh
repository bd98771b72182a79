#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# Ours alone on generated cases made again with several seeds, for figures
# steadier than one file gives: each case's error rate per seed, their mean,
# and the characters out against those sent.
#
# Usage: bench/morse/seeds.sh [--chars N] [--seeds N] [--only TEXT]
# (defaults: 500 characters, seeds 1..3, the -10 and -13 dB white rows)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build/release}
out=${OUT:-$build/morse-seeds}
chars=500 seeds=3 only=white_-1
while [ $# -gt 0 ]; do
  case $1 in
    --chars) chars=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) echo "usage: $0 [--chars N] [--seeds N] [--only TEXT]" >&2; exit 2 ;;
  esac
done
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" --target bench_morse_decoder_accuracy >/dev/null
accuracy=$build/bench/morse/bench_morse_decoder_accuracy

mkdir -p "$out"
for seed in $(seq "$seeds"); do
  dir=$out/$chars-$seed
  if [ ! -f "$dir/cases.tsv" ] || ! grep -q -- "$only" "$dir/cases.tsv"; then
    rm -rf "$dir"
    "$accuracy" generate "$dir" --chars "$chars" --seed $((seed * 1000)) --only "$only"
  fi
  "$accuracy" decode "$dir" "$only" | awk -v s="$seed" 'NR > 1 { print s, $1, $2 }' >"$dir/results.txt" &
done
wait
for seed in $(seq "$seeds"); do cat "$out/$chars-$seed/results.txt"; done >"$out/results.txt"
for seed in $(seq "$seeds"); do
  dir=$out/$chars-$seed
  while IFS=$'\t' read -r name _; do
    [[ $name == *"$only"* ]] || continue
    printf '%s %s %s %s\n' "$seed" "$name" "$(wc -c <"$dir/$name.ours.txt")" "$(wc -c <"$dir/$name.sent.txt")"
  done <"$dir/cases.tsv"
done | sort -k2,2 -k1,1n >"$out/lengths.txt"
join -j1 <(awk '{ print $2 "/" $1, $3 }' "$out/results.txt" | sort) <(awk '{ print $2 "/" $1, $3, $4 }' "$out/lengths.txt" | sort) |
  awk '{ split($1, k, "/"); cer[k[1]] = cer[k[1]] sprintf(" %6.2f", $2); sum[k[1]] += $2; n[k[1]]++;
         if ($3 > $4) over[k[1]]++; outc[k[1]] += $3; sent[k[1]] += $4 }
       END { printf "%-20s %-24s %8s %14s\n", "case", "CER % by seed", "mean", "chars out/sent";
             for (c in cer) printf "%-20s %-24s %8.2f %8d/%d\n", c, cer[c], sum[c] / n[c], outc[c], sent[c] }' | sort
