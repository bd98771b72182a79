#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Writes about SIZE megabytes (10^6 bytes) of real Chinese text to OUT,
repeated from texts Debian packages install. KIND chooses the text:

  simplified   the translated strings of the zh_CN message catalogs (read as
               tools/table_coverage.py reads them): short runs of hanzi between
               ASCII words, punctuation and many line breaks
  traditional  the translated strings of the zh_TW and zh_HK catalogs, and the
               fortunes of fortunes-zh in traditional forms (each character
               that Unihan gives a traditional variant takes it)
  mixed        whole zh_CN and zh_TW catalogs as msgunfmt writes them: the
               English originals, comments and keywords beside the
               translations, so most characters are ASCII

Lines that code page 936 cannot hold are left out, so iconv converts the
whole text.

usage: make_real_input.py SIZE_MB OUT [KIND]     (KIND: simplified by default)
"""
import bz2
import glob
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "..", "tools")]
from make_input import write_repeated  # noqa: E402
from table_coverage import read_text  # noqa: E402

LOCALE = "/usr/share/locale/{}/LC_MESSAGES/*.mo"
FORTUNES = ["/usr/share/games/fortunes/chinese", "/usr/share/games/fortunes/song100",
            "/usr/share/games/fortunes/tang300"]
VARIANTS = "/usr/share/unicode/Unihan_Variants.txt.bz2"


def catalogs(*locales):
    for locale in locales:
        yield from sorted(glob.glob(LOCALE.format(locale)))


def translations(*locales):
    for path in catalogs(*locales):
        try:
            yield read_text(path)
        except Exception as e:  # a catalog msgunfmt cannot read is skipped
            print(f"skipped {path}: {e}", file=sys.stderr)


def whole_catalogs(*locales):
    for path in catalogs(*locales):
        run = subprocess.run(["msgunfmt", path], capture_output=True)
        if run.returncode == 0:
            yield run.stdout.decode("utf-8", "replace")
        else:
            print(f"skipped {path}", file=sys.stderr)


def traditional_forms():
    """Simplified character -> its first traditional variant, from Unihan."""
    forms = {}
    with bz2.open(VARIANTS, "rt", encoding="utf-8") as f:
        for line in f:
            fields = line.split("\t")
            if len(fields) < 3 or fields[1] != "kTraditionalVariant":
                continue
            simplified = chr(int(fields[0][2:], 16))
            first = chr(int(fields[2].split()[0][2:], 16))
            if first != simplified:
                forms[simplified] = first
    return forms


def fortunes_traditional():
    forms = traditional_forms()
    for path in FORTUNES:
        with open(path, encoding="utf-8", errors="replace") as f:
            # The colour escapes of the fortunes are no text.
            text = f.read().replace("\x1b[32m", "").replace("\x1b[33m", "").replace("\x1b[m", "")
        yield "".join(forms.get(c, c) for c in text)


def texts(kind):
    if kind == "simplified":
        return translations("zh_CN")
    if kind == "traditional":
        if not all(os.path.exists(p) for p in FORTUNES):
            sys.exit("fortunes-zh is missing: apt-get install fortunes-zh")
        return [*translations("zh_TW", "zh_HK"), *fortunes_traditional()]
    if kind == "mixed":
        return whole_catalogs("zh_CN", "zh_TW")
    sys.exit(f"unknown kind {kind}")


def main():
    size = int(float(sys.argv[1]) * 1000 * 1000)
    kind = sys.argv[3] if len(sys.argv) > 3 else "simplified"
    lines = []
    for text in texts(kind):
        for line in text.splitlines():
            try:
                line.encode("gbk")
            except UnicodeEncodeError:
                continue
            lines.append(line)
    corpus = ("\n".join(lines) + "\n").encode("utf-8")
    if not any(b >= 0x80 for b in corpus[:100000]):
        sys.exit("no Chinese text found: install the zh message catalogs (and gettext for msgunfmt)")
    high = sum(1 for c in corpus.decode("utf-8") if ord(c) >= 0x80)
    print(f"{kind}: {len(corpus)} bytes of distinct text, {high} characters beyond ASCII", file=sys.stderr)
    write_repeated([corpus], size, sys.argv[2])


if __name__ == "__main__":
    main()
