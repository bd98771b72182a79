#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: debian_path_clashes_test.sh CHECKER WORK_DIR
# Shows that the path check finds Debian's own paths in a package: a file
# and a symlink that Debian 12 ships, a program under /usr/bin that Debian
# ships as /bin, beside shared folders and a path of our own that must pass.
set -euo pipefail
checker=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# Without Debian's contents only root can fetch them (apt-file update).
if ! apt-file search -F --filter-origins Debian /usr/bin/dpkg 2> /dev/null | grep -q '^dpkg: ' \
    && [ "$(id -u)" -ne 0 ]; then
  echo "apt-file knows no Debian contents and only root can update it; skipped"
  exit 77
fi

rm -rf "$work"
# make_deb NAME PATH... : a package holding each PATH; a PATH ending in @ is
# a symlink, one ending in / a folder.
make_deb() {
  local name=$1 root=$work/$1; shift
  mkdir -p "$root/DEBIAN"
  printf 'Package: %s\nVersion: 1\nArchitecture: all\nMaintainer: nobody <nobody@corvane.invalid>\nDescription: fixture\n' \
    "$name" > "$root/DEBIAN/control"
  for p in "$@"; do
    case $p in
      */) mkdir -p "$root$p" ;;
      *@) mkdir -p "$(dirname "$root${p%@}")"; ln -s elsewhere "$root${p%@}" ;;
      *) mkdir -p "$(dirname "$root$p")"; : > "$root$p" ;;
    esac
  done
  dpkg-deb --root-owner-group -b "$root" "$work/$name.deb" > /dev/null
}

make_deb clean /usr/bin/ /usr/share/man/man1/ /usr/share/corvane-fixture/only-here
make_deb clashing /usr/bin/morse /usr/share/man/man1/morse.1.gz@ /usr/bin/bash \
  /usr/share/corvane-fixture/only-here

out=$("$checker" --update "$work/clean.deb") || fail "a package of folders and our own path was refused: $out"
echo "$out"

status=0
out=$("$checker" --update "$work/clean.deb" "$work/clashing.deb") || status=$?
echo "$out"
[ "$status" -eq 1 ] || fail "the check ended with $status, not 1, on Debian's paths"
for want in "clash: /usr/bin/morse is also shipped by Debian's morse, morse-simulator" \
            "clash: /usr/share/man/man1/morse.1.gz is also shipped by Debian's morse, morse-simulator" \
            "clash: /usr/bin/bash is also shipped by Debian's bash"; do
  grep -qxF "$want" <<< "$out" || fail "not reported: $want"
done
[ "$(grep -c '^clash: ' <<< "$out")" -eq 3 ] || fail "more than the three clashes reported"
echo "the check reports Debian's paths with their packages"
