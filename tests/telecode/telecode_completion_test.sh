#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: telecode_completion_test.sh [COMPLETION_FILE]
# Completes telecode command lines as bash does when Tab is pressed, with the
# given completion file, or with the installed one found by bash-completion's
# own loader. Exit code 77 means skipped.
set -u
framework=/usr/share/bash-completion/bash_completion
[ -r "$framework" ] || { echo "skipped: bash-completion is missing"; exit 77; }
file=${1:-}

exec bash --norc --noprofile -s "$framework" "$file" <<'EOS'
framework=$1 file=$2
source "$framework"
if [ -n "$file" ]; then source "$file"; else __load_completion telecode; fi
function=$(complete -p telecode 2>/dev/null | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || { echo "FAIL: no completion for telecode"; exit 1; }

failures=0
# expect LINE WORDS...: the completions of LINE, which ends where Tab is.
expect() {
  local line=$1
  shift
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<< "$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$function" telecode "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got="${COMPREPLY[*]}"
  if [ "$got" = "$*" ]; then
    echo "ok: '$line' -> $got"
  else
    echo "FAIL: '$line' completes to '$got', expected '$*'"
    failures=$((failures + 1))
  fi
}
expect 'telecode --book ' mainland taiwan
expect 'telecode --book t' taiwan
expect 'telecode --charset ' utf-8 gbk gb18030 big5 big5-hkscs utf-16 auto
expect 'telecode --charset a' auto
expect 'telecode --f' --field
expect 'telecode --d' --delimiter
expect 'telecode --delimiter t' tab
expect 'telecode --field 2 --delimiter , e' encode
expect 'telecode lookup --r' --readings
expect 'telecode --charset big5' big5 big5-hkscs
expect 'telecode ' encode decode lookup
expect 'telecode --book taiwan d' decode
expect 'telecode --strict --v' --version
expect 'telecode --s' --strict
exit $((failures > 0))
EOS
