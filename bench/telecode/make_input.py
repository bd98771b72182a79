#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Writes about SIZE megabytes (10^6 bytes) of UTF-8 Chinese text to OUT: lines of
common hanzi with Chinese punctuation, a few ASCII words and digits, LF line
breaks. Seeded, so every run makes the same bytes.

usage: make_input.py SIZE_MB OUT
"""
import random
import sys


def main():
    size = int(float(sys.argv[1]) * 1000 * 1000)
    rng = random.Random(12)
    # The first level of GB 2312: the commonest hanzi, all in the code book.
    hanzi = []
    for lead in range(0xB0, 0xD8):
        for trail in range(0xA1, 0xFF):
            try:
                hanzi.append(bytes([lead, trail]).decode("gbk"))
            except UnicodeDecodeError:
                pass
    marks = "，。、；：？！“”"
    words = ["Corvane", "2026", "OK", "telecode", "A1"]
    # A few distinct megabytes, repeated: enough variety for the branch
    # predictors, cheap to make at a gigabyte.
    pieces = []
    for _ in range(8):
        lines = []
        length = 0
        while length < 1_000_000:
            parts = []
            for _ in range(rng.randint(8, 40)):
                r = rng.random()
                if r < 0.85:
                    parts.append(rng.choice(hanzi))
                elif r < 0.95:
                    parts.append(rng.choice(marks))
                else:
                    parts.append(" " + rng.choice(words) + " ")
            line = "".join(parts) + "\n"
            lines.append(line)
            length += len(line.encode("utf-8"))
        pieces.append("".join(lines).encode("utf-8"))
    write_repeated(pieces, size, sys.argv[2])


def write_repeated(pieces, size, path):
    """Writes the pieces (bytes of whole lines) in turn, over and over, up to
    size bytes, ending on a whole line."""
    written = 0
    with open(path, "wb") as out:
        i = 0
        while written < size:
            piece = pieces[i % len(pieces)]
            if len(piece) > size - written:
                # End on a whole line, so the text stays valid UTF-8.
                piece = piece[: piece.rfind(b"\n", 0, size - written) + 1]
                if not piece:
                    break
            out.write(piece)
            written += len(piece)
            i += 1


if __name__ == "__main__":
    main()
