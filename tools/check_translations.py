#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Fails when a translation file is unfinished: a text without its
translation, one lrelease would leave in the source language, or one that
drops a %1-style place holder. With --lupdate, the files are first brought
up to date with the sources in a scratch copy, so that a text the code has
and a file lacks fails too.

Usage: check_translations.py [--lupdate LUPDATE --root DIR --dir DIR...]
                             [--stamp FILE] TS...
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACE_HOLDER = re.compile(r"%(\d+)")


def problems(path, shown_as):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            if kind in ("obsolete", "vanished"):
                continue  # no longer in the code, and lrelease leaves it out
            where = f"{shown_as}: {name}: {source!r}"
            forms = [] if translation is None else (
                [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""])
            if kind == "unfinished" or not forms or any(not f.strip() for f in forms):
                found.append(f"{where}: not translated")
                continue
            wanted = set(PLACE_HOLDER.findall(source))
            for form in forms:
                lost = wanted - set(PLACE_HOLDER.findall(form))
                if lost:
                    found.append(f"{where}: the translation lacks %{', %'.join(sorted(lost))}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--root", default=".")
    parser.add_argument("--dir", dest="dirs", action="append", default=[])
    parser.add_argument("--stamp")
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        checked = []
        for ts in args.ts:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            checked.append((copy, ts))
        if args.lupdate:
            dirs = [os.path.join(args.root, d) for d in args.dirs if os.path.isdir(os.path.join(args.root, d))]
            subprocess.run([args.lupdate, "-silent", "-locations", "none", "-no-obsolete", "-I", args.root,
                            *dirs, "-ts", *(copy for copy, _ in checked)], check=True)
        found = [p for copy, ts in checked for p in problems(copy, ts)]

    if found:
        print("Unfinished translations (refresh the files with lupdate as README.md says, then translate):",
              file=sys.stderr)
        for p in found:
            print("  " + p, file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="ascii") as f:
            f.write("complete\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
