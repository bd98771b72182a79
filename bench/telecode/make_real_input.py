#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Writes about SIZE megabytes (10^6 bytes) of real Chinese text to OUT: the
translated strings of the simplified-Chinese message catalogs that Debian
packages install (read as tools/table_coverage.py reads them), and any
Chinese fortunes, repeated. Short runs of hanzi between ASCII words,
punctuation and many line breaks, unlike the generated input. Lines that
code page 936 cannot hold are left out, so iconv converts the whole text.

usage: make_real_input.py SIZE_MB OUT
"""
import glob
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from table_coverage import read_text  # noqa: E402

SOURCES = ["/usr/share/locale/zh_CN/LC_MESSAGES/*.mo", "/usr/share/games/fortunes/zh/*"]


def main():
    size = int(float(sys.argv[1]) * 1000 * 1000)
    lines = []
    for pattern in SOURCES:
        for path in sorted(glob.glob(pattern)):
            if path.endswith((".dat", ".u8")) or os.path.isdir(path):
                continue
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
    written = 0
    with open(sys.argv[2], "wb") as out:
        while written < size:
            piece = corpus
            if len(piece) > size - written:
                # End on a whole line, so the text stays valid UTF-8.
                piece = piece[: piece.rfind(b"\n", 0, size - written) + 1]
                if not piece:
                    break
            out.write(piece)
            written += len(piece)


if __name__ == "__main__":
    main()
