#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Writes about SIZE megabytes (10^6 bytes) of real Chinese text to OUT: the
translated strings of the simplified-Chinese message catalogs that Debian
packages install (read as tools/table_coverage.py reads them), repeated.
Short runs of hanzi between ASCII words, punctuation and many line breaks,
unlike the generated input. Lines that code page 936 cannot hold are left
out, so iconv converts the whole text.

usage: make_real_input.py SIZE_MB OUT
"""
import glob
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "..", "tools")]
from make_input import write_repeated  # noqa: E402
from table_coverage import read_text  # noqa: E402

CATALOGS = "/usr/share/locale/zh_CN/LC_MESSAGES/*.mo"


def main():
    size = int(float(sys.argv[1]) * 1000 * 1000)
    lines = []
    for path in sorted(glob.glob(CATALOGS)):
        try:
            text = read_text(path)
        except Exception as e:  # a catalog msgunfmt cannot read is skipped
            print(f"skipped {path}: {e}", file=sys.stderr)
            continue
        for line in text.splitlines():
            try:
                line.encode("gbk")
            except UnicodeEncodeError:
                continue
            lines.append(line)
    corpus = ("\n".join(lines) + "\n").encode("utf-8")
    if not any(b >= 0x80 for b in corpus[:100000]):
        sys.exit("no Chinese text found: install zh_CN message catalogs (and gettext for msgunfmt)")
    write_repeated([corpus], size, sys.argv[2])


if __name__ == "__main__":
    main()
