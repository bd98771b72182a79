#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Counts how much of a real text the code tables can encode.

For each table, counts the CJK ideographs of the texts that code page 936
holds, and how many of them get a code: a character gets one when the
table holds it, found as the readers find it (the first occurrence, walking
character by character). Lists the commonest characters left without one.

Texts: gettext catalogs (.mo, read through msgunfmt, or .po), of which only
the translations (msgstr) count, or any other file as UTF-8 text.

Usage: table_coverage.py -t TABLE [-t TABLE ...] [--missing N] TEXT...
"""

import argparse
import collections
import subprocess
import sys


def is_ideograph(c):
    o = ord(c)
    return (0x3400 <= o <= 0x4DBF or 0x4E00 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF
            or 0x20000 <= o <= 0x3FFFF)


def gbk_pair(c):
    try:
        b = c.encode("gbk")
    except UnicodeEncodeError:
        return None
    return b if len(b) == 2 else None


def po_translations(po_text):
    """The msgstr strings of a catalog in .po form, joined by line breaks."""
    out, current, in_msgstr = [], [], False

    # Escapes are left as they stand: only ideographs are counted.
    def unquote(s):
        s = s.strip()
        return s[1:-1] if len(s) >= 2 and s[0] == s[-1] == '"' else ""

    for line in po_text.splitlines():
        if line.startswith("msgstr"):
            if current:
                out.append("".join(current))
            current, in_msgstr = [unquote(line.split(" ", 1)[1])], True
        elif line.startswith('"') and in_msgstr:
            current.append(unquote(line))
        else:
            in_msgstr = False
    if current:
        out.append("".join(current))
    return "\n".join(out)


def read_text(path):
    if path.endswith(".mo"):
        po = subprocess.run(["msgunfmt", path], check=True, capture_output=True).stdout
        return po_translations(po.decode("utf-8", "replace"))
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    return po_translations(text) if path.endswith(".po") else text


def table_chars(path):
    """The two-byte characters that the table gives a code: their first
    occurrence, walking character by character, is followed by four digits."""
    with open(path, "rb") as f:
        table = f.read()
    first, i = {}, 0
    while i < len(table):
        if 0x81 <= table[i] <= 0xFE:
            first.setdefault(table[i:i + 2], i)
            i += 2
        else:
            i += 1
    return {c for c, p in first.items() if table[p + 2:p + 6].isdigit() and len(table[p + 2:p + 6]) == 4}


def main(argv):
    ap = argparse.ArgumentParser(description="Count how much of a text the code tables encode.")
    ap.add_argument("-t", "--table", action="append", required=True, help="a code table file")
    ap.add_argument("--missing", type=int, default=15, help="how many missing characters to list")
    ap.add_argument("texts", nargs="+")
    args = ap.parse_args(argv)

    counts = collections.Counter()
    for path in args.texts:
        counts.update(c for c in read_text(path) if is_ideograph(c))
    total = sum(counts.values())
    held = {c: n for c, n in counts.items() if gbk_pair(c)}
    held_total = sum(held.values())
    print(f"{len(args.texts)} texts: {total} CJK ideographs ({len(counts)} distinct), "
          f"{held_total} of them in code page 936")
    for table in args.table:
        chars = table_chars(table)
        missing = collections.Counter({c: n for c, n in held.items() if gbk_pair(c) not in chars})
        coded = held_total - sum(missing.values())
        share = 100.0 * coded / held_total if held_total else 100.0
        listed = " ".join(f"{c}{n}" for c, n in missing.most_common(args.missing))
        print(f"  {table}: {coded} coded, {share:.3f}%; missing {sum(missing.values())} "
              f"({len(missing)} distinct): {listed}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
