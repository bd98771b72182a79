#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: debian_path_clashes.sh [--update] PACKAGE.deb...
# Looks up every file and symlink the packages install in Debian's contents
# (apt-file, origin Debian) and prints each one that a Debian package also
# ships, with that package: dpkg refuses to install two packages that ship
# the same path. Directories are shared by design and are not looked up.
# --update runs apt-file update first when apt-file knows no Debian contents.
# Exit status: 0 no clash, 1 a clash, 2 no Debian contents to look in.
set -euo pipefail

update=
if [ "${1:-}" = --update ]; then update=1; shift; fi
[ $# -gt 0 ] || { echo "usage: $0 [--update] PACKAGE.deb..." >&2; exit 2; }

# dpkg is in every Debian release: without it the cache is missing or stale
# and an empty answer would pass every package.
known() { apt-file search -F --filter-origins Debian /usr/bin/dpkg 2> /dev/null | grep -q '^dpkg: '; }
if ! known && [ -n "$update" ]; then
  apt-file update > /dev/null || true
fi
known || { echo "apt-file knows no Debian contents; run apt-file update" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# tar lists directories with a trailing slash; everything else is a file, a
# symlink or a hard link, each one a path that dpkg owns.
for deb in "$@"; do
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|; /\/$/!p'
done | sort -u > "$work/paths"

# On a merged /usr, /bin/x and /usr/bin/x are one file, and Debian 12 still
# ships many programs and libraries under the old names: look both up.
sed -n -E 's#^/usr/(bin|sbin|lib[^/]*)/#/\1/#p' "$work/paths" > "$work/aliases"
cat "$work/paths" "$work/aliases" | sort -u > "$work/patterns"

apt-file search -F --filter-origins Debian -f "$work/patterns" > "$work/found" || true
if [ ! -s "$work/found" ]; then
  echo "checked $(wc -l < "$work/paths") paths: none is in a Debian package"
  exit 0
fi
# "package: path" lines, gathered per path; an old name is reported as the
# package's own path.
while IFS= read -r path; do
  alias=$(printf '%s\n' "$path" | sed -E 's#^/usr/(bin|sbin|lib[^/]*)/#/\1/#')
  owners=$(awk -v p="$path" -v a="$alias" '{ f = substr($0, index($0, ": ") + 2) }
    f == p || f == a { sub(/: .*/, ""); print }' "$work/found" | sort -u | paste -sd, - | sed 's/,/, /g')
  [ -z "$owners" ] || echo "clash: $path is also shipped by Debian's $owners"
done < "$work/paths"
exit 1
