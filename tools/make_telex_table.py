#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Builds data/telex.dat, the telegraph code table that brannic and telecode read.

Inputs
  * Unihan_OtherMappings.txt(.bz2) from Debian's unicode-data package: the
    fields kMainlandTelegraph and kTaiwanTelegraph (one or more four-digit
    codes per character).
  * data/telegraph-codes-9701-9999-mainland.tsv: the code book's non-Hanzi
    block, one row per code: code, character, code point, and the text that
    stands for the code in code page 936 (months, hours and days written out).

Output format (telex.dat)
  Code page 936 (GBK) bytes, no zero byte, no header. One entry to a line:
  the entry's text, directly followed by its four ASCII digits, then CR LF.
      <text><dddd>\\r\\n
  A code up to 9700 has one two-byte character as its text; a code from 9701
  has a text of 2 to 9 bytes, which starts right after the LF of the line
  before (the table's first line is never such an entry).

  Lines come in two sections, each in ascending code order (ties by code
  point):
    1. mainland: every kMainlandTelegraph character that code page 936 can
       hold, and the non-Hanzi block 9701-9998;
    2. Taiwan: every (character, kTaiwanTelegraph code) pair that section 1
       does not already hold.
  Readers take the first occurrence of a character or a code, searching
  character by character, so a character of both books gets its mainland
  code, a character only Taiwan's book has gets its Taiwan code (its lowest
  one, if it has several), and a code gets its mainland text; a Taiwan code
  that no mainland entry uses still decodes to its Taiwan character.

  What the readers rely on, checked here before anything is written:
    1. each character's first occurrence is its own entry's text, directly
       followed by its code;
    2. each code's first occurrence as four bytes at a character start is
       its own entry's code;
    3. for each code from 9701, the ten bytes before that occurrence hold
       exactly one LF, the one ending the line before;
    4. nothing else in the file breaks 1 to 3.
  The lookups are then simulated for every character and code and compared
  with what the entries say.

Same inputs, same bytes.

Usage: make_telex_table.py [--unihan FILE] [--nonhanzi FILE] [-o FILE] [-v]
"""

import argparse
import bz2
import os
import sys
import tempfile

DEFAULT_UNIHAN = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2"
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_NONHANZI = os.path.join(HERE, "..", "data", "telegraph-codes-9701-9999-mainland.tsv")
FIRST_WRITTEN_OUT_CODE = 9701


class TableError(Exception):
    pass


def read_unihan(path):
    opener = bz2.open if path.endswith(".bz2") else open
    mainland, taiwan = {}, {}
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cp, field, value = line.rstrip("\n").split("\t")
            if field not in ("kMainlandTelegraph", "kTaiwanTelegraph"):
                continue
            char = chr(int(cp[2:], 16))
            codes = value.split()
            for code in codes:
                if len(code) != 4 or not code.isdigit():
                    raise TableError(f"{path}: {cp} {field}: bad code {code!r}")
            (mainland if field == "kMainlandTelegraph" else taiwan)[char] = codes
    if not mainland or not taiwan:
        raise TableError(f"{path}: no telegraph fields found")
    return mainland, taiwan


def read_nonhanzi(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        if header[:4] != ["code", "char", "unicode", "gbk_text"]:
            raise TableError(f"{path}: unexpected header {header}")
        for n, line in enumerate(f, start=2):
            if not line.strip():
                continue
            code, _char, _cp, text = line.rstrip("\n").split("\t")
            if len(code) != 4 or not code.isdigit() or int(code) < FIRST_WRITTEN_OUT_CODE:
                raise TableError(f"{path}:{n}: bad code {code!r}")
            rows.append((code, text))
    return rows


def gbk(text):
    """The code page 936 bytes of text, or None if it cannot hold them all."""
    try:
        return text.encode("gbk")
    except UnicodeEncodeError:
        return None


def build_entries(mainland, taiwan, nonhanzi, stats):
    """The (code, text bytes, kind) entries in file order."""
    first = []
    dropped = []
    for char, codes in mainland.items():
        b = gbk(char)
        if b is None or len(b) != 2:
            dropped.append((char, codes))
            continue
        for code in codes:
            first.append((code, ord(char), b, "mainland"))
    stats["mainland chars dropped (not in code page 936)"] = dropped
    for code, text in nonhanzi:
        b = gbk(text)
        if b is None or not 2 <= len(b) <= 9:
            raise TableError(f"non-Hanzi code {code}: text {text!r} does not fit")
        first.append((code, 0, b, "nonhanzi"))
    first.sort(key=lambda e: (int(e[0]), e[1]))

    present_pairs = {(e[0], e[2]) for e in first}
    present_chars = {e[2] for e in first}
    second = []
    taiwan_dropped = []
    for char, codes in taiwan.items():
        b = gbk(char)
        if b is None or len(b) != 2:
            taiwan_dropped.append((char, codes))
            continue
        for code in codes:
            if (code, b) not in present_pairs:
                second.append((code, ord(char), b, "taiwan-new" if b not in present_chars else "taiwan-extra"))
    second.sort(key=lambda e: (int(e[0]), e[1]))
    stats["taiwan chars dropped (not in code page 936)"] = taiwan_dropped
    return [(code, b, kind) for code, _, b, kind in first + second]


def render(entries):
    return b"".join(b + code.encode("ascii") + b"\r\n" for code, b, _ in entries)


def first_occurrences(table):
    """First match position of every two-byte character and every four-byte
    run that starts at a character start, walking as the readers do (a byte
    of 0x81 to 0xFE begins a two-byte character)."""
    chars, quads = {}, {}
    i, n = 0, len(table)
    while i < n:
        if 0x81 <= table[i] <= 0xFE:
            if i + 2 <= n:
                chars.setdefault(table[i:i + 2], i)
            step = 2
        else:
            step = 1
        if i + 4 <= n:
            quads.setdefault(table[i:i + 4], i)
        i += step
    return chars, quads


def text_for_code(table, quads, code):
    """The lookup as the readers perform it."""
    p = quads.get(code)
    if p is None:
        return None
    if int(code) <= 9700:
        start = max(p - 2, 0)
        return table[start:start + 2]
    start = max(p - 10, 0)
    window = table[start:start + 10]
    j = 0
    while j < len(window):
        if window[j] == 0x0A:
            return window[j + 1:]
        j += 2 if 0x81 <= window[j] <= 0xFE else 1
    return code


def check(table, entries):
    """Raises TableError unless every entry is found as the readers find it."""
    if b"\0" in table:
        raise TableError("table holds a zero byte")
    chars, quads = first_occurrences(table)
    own_code = {}
    own_text = {}
    offset = 0
    for code, b, _ in entries:
        code_pos = offset + len(b)
        if len(b) == 2:
            own_code.setdefault(b, (code, offset))
        own_text.setdefault(code.encode("ascii"), (b, code_pos))
        offset = code_pos + 6
    for b, (code, pos) in own_code.items():
        if chars.get(b) != pos:
            raise TableError(f"character {b.decode('gbk')} ({code}) first occurs at "
                             f"{chars.get(b)}, not at its entry ({pos})")
        if table[pos + 2:pos + 6] != code.encode("ascii"):
            raise TableError(f"character {b.decode('gbk')} not followed by {code}")
    for code, (b, pos) in own_text.items():
        if quads.get(code) != pos:
            raise TableError(f"code {code.decode()} first occurs at {quads.get(code)}, "
                             f"not at its entry ({pos})")
        if int(code) >= FIRST_WRITTEN_OUT_CODE:
            window = table[max(pos - 10, 0):pos]
            if pos < 10 or window.count(b"\n") != 1:
                raise TableError(f"code {code.decode()}: the ten bytes before it do not "
                                 f"hold exactly one LF")
        got = text_for_code(table, quads, code)
        if got != b:
            raise TableError(f"code {code.decode()} reads back as {got!r}, not {b!r}")


def write_atomically(path, data):
    directory = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(dir=directory, prefix=".telex-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def main(argv):
    ap = argparse.ArgumentParser(description="Build the telegraph code table telex.dat.")
    ap.add_argument("--unihan", default=DEFAULT_UNIHAN,
                    help="Unihan_OtherMappings.txt or .txt.bz2 (default: %(default)s)")
    ap.add_argument("--nonhanzi", default=DEFAULT_NONHANZI,
                    help="the non-Hanzi block, a TSV (default: data/telegraph-codes-9701-9999-mainland.tsv)")
    ap.add_argument("-o", "--output", default="-", help="output file, '-' for standard output")
    ap.add_argument("-v", "--verbose", action="store_true", help="print counts to standard error")
    args = ap.parse_args(argv)

    try:
        mainland, taiwan = read_unihan(args.unihan)
        nonhanzi = read_nonhanzi(args.nonhanzi)
        stats = {}
        entries = build_entries(mainland, taiwan, nonhanzi, stats)
        table = render(entries)
        check(table, entries)
    except (OSError, TableError, ValueError) as e:
        print(f"make_telex_table: {e}", file=sys.stderr)
        return 1

    if args.verbose:
        kinds = {}
        for _, b, kind in entries:
            kinds.setdefault(kind, set()).add(b)
        counts = {k: sum(1 for e in entries if e[2] == k) for k in kinds}
        codes = {e[0] for e in entries}
        print(f"entries {len(entries)}, bytes {len(table)}, distinct codes {len(codes)}", file=sys.stderr)
        print(f"mainland characters {len(kinds.get('mainland', ()))}", file=sys.stderr)
        print(f"non-Hanzi codes {counts.get('nonhanzi', 0)}", file=sys.stderr)
        print(f"Taiwan characters added {len(kinds.get('taiwan-new', ()))} "
              f"({counts.get('taiwan-new', 0)} entries)", file=sys.stderr)
        print(f"Taiwan codes for characters already present {counts.get('taiwan-extra', 0)}",
              file=sys.stderr)
        for what, items in stats.items():
            listed = " ".join(f"U+{ord(c):04X}:{'/'.join(v)}" for c, v in items)
            print(f"{what}: {len(items)} {listed}", file=sys.stderr)

    if args.output == "-":
        sys.stdout.buffer.write(table)
    else:
        write_atomically(args.output, table)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
