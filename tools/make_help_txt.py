#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Builds data/HELP.TXT from its UTF-8 source data/HELP.utf8.txt.

HELP.TXT is what the help button loads into the hanzi pane, so it is stored
as the pane holds text: code page 936 (GBK) with CR LF line breaks. Every
character of the source must exist in code page 936; the script fails
otherwise rather than writing a '?'.

Usage: make_help_txt.py [SOURCE [OUTPUT]]   (OUTPUT '-' is standard output)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")


def main(argv):
    source = argv[0] if len(argv) > 0 else os.path.join(DATA, "HELP.utf8.txt")
    output = argv[1] if len(argv) > 1 else os.path.join(DATA, "HELP.TXT")
    try:
        with open(source, encoding="utf-8", newline="") as f:
            text = f.read()
        data = text.replace("\r\n", "\n").replace("\n", "\r\n").encode("gbk")
    except (OSError, UnicodeError) as e:
        print(f"make_help_txt: {source}: {e}", file=sys.stderr)
        return 1
    if output == "-":
        sys.stdout.buffer.write(data)
    else:
        with open(output, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
