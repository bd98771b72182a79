#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# End-to-end benchmark of telecode on UTF-8 Chinese texts: generated text
# that is nearly all hanzi, and three real texts from what Debian packages
# install (see make_real_input.py): the simplified-Chinese message catalogs
# (short hanzi runs, ASCII words, many line breaks), the traditional ones
# with fortunes-zh's fortunes in traditional forms, and whole catalogs with
# their English originals (mostly ASCII). Encoding is measured against
# `iconv -f UTF-8 -t GBK` on the text, decoding its codes against
# `iconv -f GBK -t UTF-8` on the text's GBK form, and both against `cat` of
# the same input, in one run, with wall time, throughput, peak RSS and the
# ratios to iconv and cat. telecode runs on as many threads as it has
# processors, up to eight; TELECODE_THREADS=N in the environment sets the
# number (1 keeps it to one).
#
# usage: bench/telecode/run.sh [SIZE_MB ...]          (default: 100 1000)
# environment:
#   TELECODE      the telecode to measure (default: built here, Release, in build/bench)
#   BEFORE        another telecode to measure beside it, e.g. one built from an older commit
#   BEFORE_MAX_MB largest input given to BEFORE (default 100: it held the whole text,
#                 several times over, in memory)
#   REPEAT        runs of each command; the median is shown (default 3)
#   WORK          where the inputs are made and kept (default ${TMPDIR:-/tmp}/corvane-telecode-bench)
#   SOURCES       which texts (default: generated simplified traditional mixed)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100 1000)
repeat=${REPEAT:-3}
work=${WORK:-${TMPDIR:-/tmp}/corvane-telecode-bench}
table="$root/data/telex.dat"
mkdir -p "$work"

if [ -z "${TELECODE:-}" ]; then
  cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=OFF >/dev/null
  cmake --build "$root/build/bench" -t telecode >/dev/null
  TELECODE="$root/build/bench/telecode/telecode"
fi

# Median wall seconds of REPEAT runs of a command reading $1 and writing to
# /dev/null, and its peak RSS (KiB) in one more run. The clock is read
# around the command's own process, to the microsecond: cat of 100 MB takes
# about 10 ms, which /usr/bin/time cuts to whole hundredths: 0.00 or 0.01. The
# peak comes from /usr/bin/time, a small process, since a child of Python
# counts Python's memory until it runs the command.
measure() {
  local input=$1
  shift
  local seconds out
  seconds=$(python3 - "$input" "$repeat" "$@" <<'PY'
import os, sys, time
path, repeat, command = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
times = []
for _ in range(repeat):
    with open(path, "rb") as source, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        pid = os.posix_spawnp(command[0], command, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, source.fileno(), 0),
                                            (os.POSIX_SPAWN_DUP2, sink.fileno(), 1)])
        os.waitpid(pid, 0)
        times.append(time.perf_counter() - start)
times.sort()
print(f"{times[(repeat + 1) // 2 - 1]:.4f}")
PY
)
  out=$(/usr/bin/time -f '%M' "$@" <"$input" 2>&1 >/dev/null | tail -n 1)
  printf '%s %s\n' "$seconds" "$out"
}

row() {  # name input-bytes seconds rss-kib iconv-seconds [cat-seconds]
  awk -v name="$1" -v bytes="$2" -v s="$3" -v rss="$4" -v base="$5" -v cat="${6:-}" 'BEGIN {
    mbs = s > 0 ? bytes / 1e6 / s : 0
    printf "  %-22s %8.3f s %9.1f MB/s %8.1f MiB", name, s, mbs, rss / 1024
    if (base != "") printf "   x%.2f of iconv'"'"'s time", s / base
    if (cat != "" && cat > 0) printf ", x%.2f of cat'"'"'s", s / cat
    printf "\n" }'
}

for size in "${sizes[@]}"; do
 for source in ${SOURCES:-generated simplified traditional mixed}; do
  text="$work/$source-text-${size}MB.txt"
  codes="$work/$source-codes-${size}MB.txt"
  gbk="$work/$source-gbk-${size}MB.txt"
  if [ ! -s "$text" ]; then
    if [ "$source" = generated ]; then
      python3 "$root/bench/telecode/make_input.py" "$size" "$text"
    else
      python3 "$root/bench/telecode/make_real_input.py" "$size" "$text" "$source"
    fi
  fi
  [ -s "$codes" ] || "$TELECODE" --table "$table" encode <"$text" >"$codes"
  [ -s "$gbk" ] || iconv -f UTF-8 -t GBK <"$text" >"$gbk"
  for kind in encode decode; do
    if [ "$kind" = encode ]; then
      input=$text yardstick=$text iconv_args=(-f UTF-8 -t GBK)
    else
      input=$codes yardstick=$gbk iconv_args=(-f GBK -t UTF-8)
    fi
    bytes=$(stat -c %s "$input")
    echo "$kind, $source text: $(awk -v b="$bytes" 'BEGIN { printf "%.0f MB", b / 1e6 }') of $([ "$kind" = encode ] && echo "UTF-8 Chinese text" || echo "codes"), median of $repeat runs"
    read -r t_cat r_cat < <(measure "$input" cat)
    read -r t_iconv r_iconv < <(measure "$yardstick" iconv "${iconv_args[@]}")
    read -r t_tc r_tc < <(measure "$input" "$TELECODE" --table "$table" "$kind")
    row "cat" "$bytes" "$t_cat" "$r_cat" "$t_iconv"
    row "iconv ${iconv_args[*]}" "$(stat -c %s "$yardstick")" "$t_iconv" "$r_iconv" ""
    row "telecode $kind" "$bytes" "$t_tc" "$r_tc" "$t_iconv" "$t_cat"
    if [ -n "${BEFORE:-}" ]; then
      if [ "$size" -le "${BEFORE_MAX_MB:-100}" ]; then
        read -r t_b r_b < <(measure "$input" "$BEFORE" --table "$table" "$kind")
        row "before: telecode $kind" "$bytes" "$t_b" "$r_b" "$t_iconv" "$t_cat"
      else
        echo "  before: skipped above ${BEFORE_MAX_MB:-100} MB"
      fi
    fi
  done
 done
done
