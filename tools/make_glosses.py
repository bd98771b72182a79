#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Builds data/glosses-en.tsv: each character's Mandarin reading and English
gloss, which brannic adds to the hanzi pane's hover text for readers of
English, so that someone who reads no Chinese can follow a telegram.

Inputs (Debian's unicode-data package)
  * Unihan_Readings.txt(.bz2): kMandarin (the customary pinyin reading; the
    first, mainland one where Unihan gives two) and kDefinition.
  * Unihan_OtherMappings.txt(.bz2) beside it: kMainlandTelegraph and
    kTaiwanTelegraph.

Characters: every one that a code book has a code for, and every one that
code page 936 holds (what the hanzi pane shows as typed), that has a reading
or a gloss.

Output format
  UTF-8, LF line breaks, tab-separated fields, a header line, then one line
  for each character in code point order; a field Unihan lacks is empty.
      char<TAB>mandarin<TAB>definition
      偷<TAB>tōu<TAB>to steal, burglar, thief

Same inputs, same bytes.

Usage: make_glosses.py [--unihan Unihan_Readings.txt.bz2] [-o FILE]
"""

import argparse
import bz2
import os
import sys
import tempfile

DEFAULT_READINGS = "/usr/share/unicode/Unihan_Readings.txt.bz2"
HEADER = "char\tmandarin\tdefinition\n"


def unihan_fields(path, fields):
    """{code point: {field: value}} for the given fields."""
    opener = bz2.open if path.endswith(".bz2") else open
    found = {}
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cp, field, value = line.rstrip("\n").split("\t", 2)
            if field in fields:
                found.setdefault(int(cp[2:], 16), {})[field] = value
    return found


def in_code_page_936(cp):
    try:
        chr(cp).encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def build(readings_path, mappings_path):
    readings = unihan_fields(readings_path, ("kMandarin", "kDefinition"))
    books = unihan_fields(mappings_path, ("kMainlandTelegraph", "kTaiwanTelegraph"))
    lines = [HEADER]
    for cp in sorted(readings):
        if cp not in books and not in_code_page_936(cp):
            continue
        r = readings[cp]
        mandarin = r.get("kMandarin", "").split(" ")[0]
        definition = r.get("kDefinition", "")
        if "\t" in definition or "\n" in definition:
            raise ValueError("U+%04X: a tab or line break in its definition" % cp)
        lines.append("%s\t%s\t%s\n" % (chr(cp), mandarin, definition))
    return "".join(lines).encode("utf-8")


def write_atomically(path, data):
    if path == "-":
        sys.stdout.buffer.write(data)
        return
    folder = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".glosses-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def main(argv):
    ap = argparse.ArgumentParser(description="Build glosses-en.tsv, the characters' readings and English glosses.")
    ap.add_argument("--unihan", default=DEFAULT_READINGS,
                    help="Unihan_Readings.txt or .txt.bz2 (default: %(default)s)")
    ap.add_argument("--mappings", help="Unihan_OtherMappings.txt(.bz2) (default: beside --unihan)")
    ap.add_argument("-o", "--output", default="-", help="output file, '-' for standard output")
    args = ap.parse_args(argv)
    mappings = args.mappings
    if mappings is None:
        suffix = ".bz2" if args.unihan.endswith(".bz2") else ""
        mappings = os.path.join(os.path.dirname(args.unihan), "Unihan_OtherMappings.txt" + suffix)
    try:
        data = build(args.unihan, mappings)
    except (OSError, ValueError) as e:
        print("make_glosses.py: %s" % e, file=sys.stderr)
        return 1
    write_atomically(args.output, data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
