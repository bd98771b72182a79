#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Writes, as UTF-8 text, every character that is only Simplified: one whose
Unihan kTraditionalVariant names other characters and not itself (汉, 码,
电; not 台 or 着, which Traditional text also uses). A Traditional Chinese
text that holds one of them was converted badly or not at all.

Usage: make_simplified_only.py OUT.txt UNIHAN_VARIANTS(.bz2)
"""
import bz2
import sys


def main():
    out, variants = sys.argv[1], sys.argv[2]
    opener = bz2.open if variants.endswith(".bz2") else open
    simplified = []
    with opener(variants, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] != "kTraditionalVariant":
                continue
            # Newer Unihan releases may annotate a variant with <sources.
            traditional = {v.split("<")[0] for v in parts[2].split()}
            if parts[0] not in traditional:
                simplified.append(chr(int(parts[0][2:], 16)))
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(sorted(simplified)) + "\n")


if __name__ == "__main__":
    main()
