#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: package_install_test.sh SOURCE_DIR WORK_DIR
# Needs root: the package is installed with apt-get and purged afterwards.
set -euo pipefail
src=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "needs root to install a package; skipped"
  exit 77
fi
if dpkg-query -W -f='${Status}' corvane 2>/dev/null | grep -q 'install ok installed'; then
  fail "corvane is already installed on this machine; remove it first"
fi

rm -rf "$work"
mkdir -p "$work"
deb=$("$src/tools/build-package.sh" "$work/build" 2> "$work/build.log") || { tail -n 30 "$work/build.log"; fail "the package did not build"; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-arphic-uming' || fail "Depends lacks the CJK font"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries"
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "Depends lacks Qt's Chinese texts"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6sql6-sqlite' || fail "Depends lacks the SQLite driver that practice keeps its rounds with"

# Debian's own checks of the package: any error or warning fails.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log"; fail "lintian reports errors or warnings"; }
echo "lintian: no error and no warning"
cat "$work/lintian.log"

# Every file and symlink of ours is a path no Debian 12 package ships, so the
# package installs beside any of them.
"$src/tests/install/debian_path_clashes.sh" --update "$deb" \
  || fail "the package ships paths that Debian's own packages ship"

cleanup() {
  [ -e /usr/share/corvane/telex.dat.away ] && mv /usr/share/corvane/telex.dat.away /usr/share/corvane/telex.dat
  apt-get purge -y -q corvane > "$work/purge.log" 2>&1 || true
  [ -n "${morse_pid:-}" ] && kill "$morse_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" > "$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "apt-get install of the package failed"; }

# Installed files.
for f in /usr/bin/brannic /usr/bin/corvane-morse /usr/bin/telecode \
         /usr/share/corvane/telex.dat /usr/share/corvane/telex-tw.dat /usr/share/corvane/HELP.TXT \
         /usr/share/corvane/HELP-zh_TW.TXT /usr/share/corvane/HELP-en.TXT \
         /usr/share/corvane/translations/corvane_zh_TW.qm /usr/share/corvane/translations/corvane_en.qm \
         /usr/share/applications/org.corvane.brannic.desktop /usr/share/applications/org.corvane.morse.desktop \
         /usr/share/metainfo/org.corvane.brannic.metainfo.xml /usr/share/metainfo/org.corvane.morse.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/brannic.svg /usr/share/icons/hicolor/scalable/apps/corvane-morse.svg \
         /usr/share/icons/hicolor/48x48/apps/brannic.png /usr/share/icons/hicolor/48x48/apps/corvane-morse.png \
         /usr/share/doc/corvane/copyright /usr/share/doc/corvane/changelog.gz \
         /usr/share/bash-completion/completions/telecode /usr/share/bash-completion/completions/corvane-morse; do
  [ -f "$f" ] || fail "missing $f"
done
for table in telex.dat telex-tw.dat telex-books.tsv glosses-en.tsv HELP.TXT HELP-zh_TW.TXT HELP-en.TXT; do
  cmp -s "/usr/share/corvane/$table" "$src/data/$table" || fail "installed $table differs"
done

for d in /usr/share/applications/org.corvane.brannic.desktop /usr/share/applications/org.corvane.morse.desktop; do
  desktop-file-validate "$d" || fail "$d does not validate"
done
grep -qx 'Name=Corvane' /usr/share/applications/org.corvane.brannic.desktop || fail "brannic entry name"
grep -qx 'Name=MORSE CODE' /usr/share/applications/org.corvane.morse.desktop || fail "morse entry name"
# Each entry starts an installed program and shows an installed icon.
for d in /usr/share/applications/org.corvane.brannic.desktop /usr/share/applications/org.corvane.morse.desktop; do
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$d")
  icon=$(sed -n 's/^Icon=//p' "$d")
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$d starts '$program', which is not installed"
  [ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$d shows icon '$icon', which is not installed"
done
for m in /usr/share/metainfo/*.corvane.*.metainfo.xml; do
  appstreamcli validate --no-net "$m" > "$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "$m does not validate"; }
done

# The manual pages render, each with its sections.
for page in brannic corvane-morse telecode; do
  installed=/usr/share/man/man1/$page.1.gz
  [ -f "$installed" ] || fail "missing $installed"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$installed" > "$work/$page.man" 2> "$work/$page.man.err" \
    || { cat "$work/$page.man.err"; fail "man -l $installed failed"; }
  [ ! -s "$work/$page.man.err" ] || { cat "$work/$page.man.err"; fail "man -l $installed warns"; }
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES EXAMPLES 'SEE ALSO'; do
    grep -qx "$section" "$work/$page.man" || fail "the $page page lacks $section"
  done
done

# The same pages in Simplified and Traditional Chinese, found for a reader
# of that language, rendered with their sections in its words.
declare -A sections=([zh_CN]='名称 用法 描述 选项 退出状态 文件 示例 参见'
                     [zh_TW]='名稱 用法 說明 選項 結束狀態 檔案 範例 參見')
for lang in zh_CN zh_TW; do
  for page in brannic corvane-morse telecode; do
    installed=/usr/share/man/$lang/man1/$page.1.gz
    found=$(man -L "$lang" -w "$page") || fail "man -L $lang finds no $page page"
    [ "$found" = "$installed" ] || fail "man -L $lang finds $found for $page"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$installed" > "$work/$lang-$page.man" \
      2> "$work/$lang-$page.man.err" || { cat "$work/$lang-$page.man.err"; fail "man -l $installed failed"; }
    [ ! -s "$work/$lang-$page.man.err" ] || { cat "$work/$lang-$page.man.err"; fail "man -l $installed warns"; }
    for section in ${sections[$lang]}; do
      grep -qx "$section" "$work/$lang-$page.man" || fail "the $lang $page page lacks $section"
    done
  done
done

version=$(telecode --version) || fail "telecode --version failed"
[ "$version" = "telecode $(dpkg-deb -f "$deb" Version)" ] || fail "telecode --version gave '$version'"
echo "$version"
# Tab after telecode's options, with the completion bash-completion loads.
"$src/tests/telecode/telecode_completion_test.sh" || fail "the installed completion"

# The programs find the installed data folder from any working folder.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
got=$(cd "$elsewhere" && printf '中文电报\n' | telecode encode)
back=$(cd "$elsewhere" && printf '%s\n' "$got" | telecode decode)
echo "telecode: 中文电报 -> $got -> $back"
[[ "$got" =~ ^[0-9]{4}\ [0-9]{4}\ [0-9]{4}\ [0-9]{4}\ $ ]] || fail "telecode encode gave '$got'"
[ "$back" = "中文电报" ] || fail "telecode decode gave '$back'"
looked=$(cd "$elsewhere" && telecode lookup 0262)
[ "$looked" = "$(printf '0262\t偷\t傔\tdifferent')" ] || fail "telecode lookup gave '$looked'"
# The other charsets, on the tables built into telecode; and no run of the
# installed telecode needs or loads Qt.
big5=$(cd "$elsewhere" && printf '\xa4\xa4\xa4\xe5\n' | telecode --book taiwan --charset big5 encode)
[ "$big5" = "0022 2429 " ] || fail "telecode --charset big5 encode gave '$big5'"
looked=$(cd "$elsewhere" && printf '\xa4\xa4\n' | telecode --charset big5 lookup | od -An -tx1 | tr -d ' \n')
[ "$looked" = "a4a4093030323209303032320973616d650a" ] || fail "telecode --charset big5 lookup gave $looked"
"$src/tests/telecode/telecode_loads_no_qt_test.sh" /usr/bin/telecode /usr/share/corvane \
  || fail "the installed telecode needs or loads Qt"

# brannic started as the menu starts it (Exec=), from a working folder that is
# not the data folder. -displayfd picks a free display number, so no other X
# server is in the way; -noreset keeps the server up between the starts
# below, which a reset after the last client left could refuse.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
display=":$(head -n1 "$work/display")"
exec_cmd=$(sed -n 's/^Exec=//p' /usr/share/applications/org.corvane.brannic.desktop)

# Starts brannic in the given folder and tells what it shows first: "box" for
# the table-load box (captioned brannic), which comes before the window, or
# "window" for the main window. The code book is the first start's (mainland):
# a book chosen in this machine's own settings stays out.
first_shown() {
  (cd "$1" && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" exec $exec_cmd) > "$work/brannic.log" 2>&1 &
  local pid=$! seen=
  for _ in $(seq 100); do
    if DISPLAY=$display xdotool search --onlyvisible --name '^brannic$' > /dev/null 2>&1; then seen=box; break; fi
    if DISPLAY=$display xdotool search --onlyvisible --name '^Corvane( - .+)?$' > /dev/null 2>&1; then seen=window; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$seen"
}

shown=$(first_shown "$elsewhere")
[ "$shown" = window ] || { cat "$work/brannic.log" "$work/xvfb.log"; fail "the installed brannic showed '$shown', not its window"; }
# The same start without the installed table shows the box: the window above
# came from the table found in the data folder.
mv /usr/share/corvane/telex.dat /usr/share/corvane/telex.dat.away
shown=$(first_shown "$elsewhere")
mv /usr/share/corvane/telex.dat.away /usr/share/corvane/telex.dat
[ "$shown" = box ] || { cat "$work/brannic.log"; fail "without its table the installed brannic showed '$shown', not the box"; }
echo "installed brannic found its table from $elsewhere"

# MORSE CODE started as the menu starts it.
morse_cmd=$(sed -n 's/^Exec=//p' /usr/share/applications/org.corvane.morse.desktop)
(cd "$elsewhere" && DISPLAY=$display QT_QPA_PLATFORM=xcb exec $morse_cmd) > "$work/morse.log" 2>&1 &
morse_pid=$!
DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^MORSE CODE$' > /dev/null 2>&1 \
  || { cat "$work/morse.log"; fail "the menu's MORSE CODE ($morse_cmd) showed no window"; }
kill "$morse_pid" 2>/dev/null || true
wait "$morse_pid" 2>/dev/null || true
echo "the menu's MORSE CODE starts $morse_cmd"

# Removal leaves nothing behind.
apt-get purge -y -q corvane > "$work/purge.log" 2>&1 || fail "purge failed"
trap - EXIT
kill "$xvfb_pid" 2>/dev/null || true
for f in /usr/bin/brannic /usr/bin/corvane-morse /usr/bin/telecode /usr/share/corvane /usr/share/doc/corvane \
         /usr/share/man/man1/telecode.1.gz /usr/share/man/man1/corvane-morse.1.gz /usr/share/bash-completion/completions/telecode \
         /usr/share/man/zh_CN/man1/brannic.1.gz /usr/share/man/zh_TW/man1/corvane-morse.1.gz \
         /usr/share/applications/org.corvane.brannic.desktop /usr/share/metainfo/org.corvane.brannic.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/brannic.svg /usr/share/icons/hicolor/scalable/apps/corvane-morse.svg; do
  [ ! -e "$f" ] || fail "$f left behind after removal"
done
echo "package installed, checked and removed"
