#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: tools/build-package.sh [BUILD_DIR]
# Builds brannic, morse and telecode for /usr and makes the Debian package
# in BUILD_DIR (default build/package); prints the package's path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/package}"
"$root/tools/install-deps.sh" >&2
# Debian's hardening flags, as its own package builds get them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(cd "$root" && dpkg-buildflags --get CPPFLAGS) $(cd "$root" && dpkg-buildflags --get CXXFLAGS)"
ldflags=$(cd "$root" && dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=OFF >&2
cmake --build "$build" --target brannic morse telecode corvane_docs >&2
rm -f "$build"/corvane_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/corvane_*.deb
