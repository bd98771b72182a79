#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Writes, as UTF-8 text, every character that only the Simplified script
uses: one whose Unihan kTraditionalVariant names other characters and
either not itself (汉, 码) or, naming itself too, lies outside Big5 (电,
发: Unihan keeps them as rare traditional characters, yet no Traditional
text uses them). 台, 里 and 范 stay out: they are in Big5 and in use in
Taiwan. A Traditional Chinese text holding one of the characters was
converted badly or not at all.

Usage: make_simplified_only.py OUT.txt UNIHAN_VARIANTS(.bz2) UNIHAN_OTHERMAPPINGS(.bz2)
"""
import bz2
import sys


def fields(path, name):
    opener = bz2.open if path.endswith(".bz2") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[1] == name:
                yield parts[0], parts[2]


def main():
    out, variants, mappings = sys.argv[1:4]
    big5 = {point for point, _ in fields(mappings, "kBigFive")}
    simplified = []
    for point, value in fields(variants, "kTraditionalVariant"):
        # Newer Unihan releases may annotate a variant with <sources.
        traditional = {v.split("<")[0] for v in value.split()}
        if point not in traditional or (traditional - {point} and point not in big5):
            simplified.append(chr(int(point[2:], 16)))
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(sorted(simplified)) + "\n")


if __name__ == "__main__":
    main()
