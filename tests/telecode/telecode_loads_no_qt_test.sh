#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: telecode_loads_no_qt_test.sh TELECODE DATA_DIR
# telecode starts without Qt or ICU, whose loading cost it more than its own
# start: neither is in its dynamic section, and no run loads either, on any
# way through it (the loader's own log tells what a run loads).
set -euo pipefail
telecode=$(realpath "$1")
data=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

needed=$(readelf -d "$telecode" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -qx 'libc.so.6' <<< "$needed" || fail "readelf shows no libc.so.6 among what $telecode needs: $needed"
! grep -E '^lib(Qt|icu)' <<< "$needed" || fail "$telecode needs the libraries above"

cd "$data"
# Each run: its arguments, then its input as printf's format, in the charset.
runs=(
  "--version|"
  "--table telex.dat encode|\xe4\xb8\xad\xe6\x96\x87\n"
  "--table telex.dat decode|0022 2429\n"
  "--book taiwan --charset gbk encode|\xd6\xd0\xce\xc4\r\n"
  "--charset gb18030 decode|0022 \x81\x30\x84\x36\n"
  "--charset big5 --book taiwan encode|\xa4\xa4\xa4\xe5\n"
  "--charset big5-hkscs decode|0022\n"
  "--charset utf-16 encode|\xff\xfe\x2d\x4e\x0a\x00"
  "lookup 0262|"
  "--charset big5 lookup|\xa4\xa4\n"
)
for run in "${runs[@]}"; do
  args=${run%%|*}
  # shellcheck disable=SC2086,SC2059  # each run is its words; its input a format
  log=$(printf "${run#*|}" | LD_DEBUG=files "$telecode" $args 2>&1 >/dev/null) || fail "telecode $args failed: $log"
  grep -q 'file=libc.so.6' <<< "$log" || fail "the loader's log of telecode $args names no libc.so.6: $log"
  if grep -E 'file=[^ ]*lib(Qt|icu)' <<< "$log"; then fail "telecode $args loads the above"; fi
done
echo "telecode needs and loads neither Qt nor ICU, in ${#runs[@]} kinds of run"
