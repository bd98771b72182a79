#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# Runs a test program in a mount namespace of its own with two mounts that
# file errors need: a 64 KiB tmpfs that fills up (CORVANE_FULL_DIR) and a
# read-only tmpfs holding existing.txt (CORVANE_RO_DIR). Both vanish with the
# namespace. Where no namespace can be made (not root), the test runs as it
# is and skips the rows that need the mounts.
set -eu
if ! unshare -m true 2>/dev/null; then
  echo "run_with_mounts.sh: no mount namespace here; mount rows will be skipped" >&2
  exec "$@"
fi
exec unshare -m --propagation private sh -eu -c '
  base=$(mktemp -d)
  mkdir "$base/full" "$base/ro"
  mount -t tmpfs -o size=64k tmpfs "$base/full"
  mount -t tmpfs -o size=64k tmpfs "$base/ro"
  printf "old content" > "$base/ro/existing.txt"
  mount -o remount,ro "$base/ro"
  export CORVANE_FULL_DIR="$base/full" CORVANE_RO_DIR="$base/ro"
  rc=0
  "$@" || rc=$?
  umount "$base/full" "$base/ro"
  rmdir "$base/full" "$base/ro" "$base"
  exit $rc
' run_with_mounts "$@"
