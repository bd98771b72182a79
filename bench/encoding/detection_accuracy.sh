#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# How often the file chooser's detection reads real Chinese text right:
# snippets of 40, 200 and 2000 bytes in GBK, GB18030, Big5 and Big5-HKSCS.
# The text comes from Debian packages: the zh_CN, zh_TW and zh_HK message
# catalogs of the installed packages, and the Chinese fortunes (simplified;
# turned into Taiwan and Hong Kong forms). iconv writes each encoding,
# leaving out what the encoding lacks.
#
# Usage: bench/encoding/detection_accuracy.sh [SNIPPETS]   (default 1000 a row)
# BUILD names the build folder (default build/release).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build/release}
snippets=${1:-1000}

"$root/tools/install-deps.sh"
need=()
for p in gettext fortunes-zh opencc; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" --target detection_accuracy >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The translations of every catalog of a locale, one message a paragraph.
catalogs() {
  for mo in /usr/share/locale/"$1"/LC_MESSAGES/*.mo; do
    [ -e "$mo" ] && msgunfmt "$mo" 2>/dev/null || true
  done | python3 -c '
import re, sys
parts, current = [], None
for line in sys.stdin:
    line = line.rstrip("\n")
    m = re.match(r"msgstr(\[\d+\])? \"(.*)\"$", line)
    if m:
        current = [m.group(2)]
        parts.append(current)
        continue
    m = re.match(r"\"(.*)\"$", line)
    if m and current is not None:
        current.append(m.group(1))
        continue
    current = None
for p in parts:
    s = "".join(p).replace("\\n", "\n").replace("\\t", "\t").replace("\\\"", "\"").replace("\\\\", "\\").strip()
    if s:
        print(s)
'
}

catalogs zh_CN > "$work/catalogs-zh_CN.utf8"
catalogs zh_TW > "$work/catalogs-zh_TW.utf8"
catalogs zh_HK > "$work/catalogs-zh_HK.utf8"
# Fortunes without their colour escapes and separators.
sed -e 's/\x1b\[[0-9;]*m//g' -e '/^%$/d' /usr/share/games/fortunes/{chinese,song100,tang300} > "$work/fortunes.utf8"
opencc -c s2tw.json -i "$work/fortunes.utf8" -o "$work/fortunes-tw.utf8"
opencc -c s2hk.json -i "$work/fortunes.utf8" -o "$work/fortunes-hk.utf8"

convert() {  # ENCODING SOURCE NAME
  iconv -c -f UTF-8 -t "$1" "$work/$2.utf8" > "$work/$3" || true
}
convert GBK catalogs-zh_CN catalogs-zh_CN.gbk
convert GBK fortunes fortunes.gbk
convert GB18030 catalogs-zh_CN catalogs-zh_CN.gb18030
convert GB18030 fortunes fortunes.gb18030
convert BIG5 catalogs-zh_TW catalogs-zh_TW.big5
convert BIG5 fortunes-tw fortunes-tw.big5
convert BIG5-HKSCS catalogs-zh_HK catalogs-zh_HK.big5-hkscs
convert BIG5-HKSCS fortunes-hk fortunes-hk.big5-hkscs

echo "Text: $(ls /usr/share/locale/zh_CN/LC_MESSAGES | wc -l) zh_CN, $(ls /usr/share/locale/zh_TW/LC_MESSAGES | wc -l) zh_TW and $(ls /usr/share/locale/zh_HK/LC_MESSAGES 2>/dev/null | wc -l) zh_HK catalogs; fortunes-zh."
"$build/bench/encoding/detection_accuracy" "$snippets" \
  GBK="$work/catalogs-zh_CN.gbk" GBK="$work/fortunes.gbk" \
  GB18030="$work/catalogs-zh_CN.gb18030" GB18030="$work/fortunes.gb18030" \
  Big5="$work/catalogs-zh_TW.big5" Big5="$work/fortunes-tw.big5" \
  Big5-HKSCS="$work/catalogs-zh_HK.big5-hkscs" Big5-HKSCS="$work/fortunes-hk.big5-hkscs"
