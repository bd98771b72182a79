#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Builds data/telex.dat and data/telex-tw.dat, the telegraph code tables
that brannic and telecode read: one for each code book.

Inputs
  * Unihan_OtherMappings.txt(.bz2) from Debian's unicode-data package: the
    fields kMainlandTelegraph and kTaiwanTelegraph (one or more four-digit
    codes per character).
  * Unihan_Variants.txt(.bz2) and Unihan_IRGSources.txt(.bz2) beside it: the
    variant fields (kZVariant, kSemanticVariant, kSimplifiedVariant,
    kTraditionalVariant; kCompatibilityVariant from the IRG sources).
  * data/telegraph-codes-9701-9999-mainland.tsv: the code book's non-Hanzi
    block, one row per code: code, character, code point, and the text that
    stands for the code in code page 936 (months, hours and days written out).

Output format
  Code page 936 (GBK) bytes, no zero byte, no header. One entry to a line:
  the entry's text, directly followed by its four ASCII digits, then CR LF.
      <text><dddd>\\r\\n
  A code up to 9700 has one two-byte character as its text; a code from 9701
  has a text of 2 to 9 bytes, which starts right after the LF of the line
  before (the table's first line is never such an entry).

  Lines come in sections, each in ascending code order (ties by code point).
  The leading book is the one the table is for: a character it holds in any
  form, itself or a variant form, encodes to its code; only a character it
  holds in no form gets the other book's code.
  telex.dat (--book mainland, the default):
    1. mainland: every kMainlandTelegraph character that code page 936 can
       hold, and the non-Hanzi block 9701-9998;
    2. mainland variant forms: each character code page 936 holds that the
       mainland book files under a variant form (below), with that form's
       code;
    3. Taiwan: every (character, kTaiwanTelegraph code) pair that no earlier
       line holds;
    4. Taiwan variant forms: each character still without a line that the
       Taiwan book files under a variant form, with that form's code.
  telex-tw.dat (--book taiwan):
    1. Taiwan: every kTaiwanTelegraph character that code page 936 can hold;
    2. Taiwan variant forms;
    3. mainland: every (character, kMainlandTelegraph code) pair that no
       earlier line holds;
    4. the non-Hanzi block, after both books, so that the characters its
       texts are written with already have their entries;
    5. mainland variant forms, the non-Hanzi block's characters counting as
       the mainland book's.
  Readers take the first occurrence of a character or a code, searching
  character by character, so a character gets the leading book's code (its
  lowest one, if it has several), its own or its variant form's; else the
  other book's the same way; and a code gets the leading book's text; a
  code that the leading book does not use decodes as the other book (or the
  non-Hanzi block) has it. A variant line's code always occurs earlier, in
  its form's own line, so variant lines only encode: decoding is the same
  as without them.

  Variant forms: people type a character in whichever form their standard
  writes, and the books file many characters under one form only (the
  Taiwan book has 爲 and 説, Taiwan writing uses 為 and 說; the mainland
  book has 个, not 個). A book files a character that it lacks under a
  variant that it has and that code page 936 holds, taken from Unihan's
  variant fields in this order, and within a kind in Unihan's order:
    1. kCompatibilityVariant and kZVariant: the same character;
    2. kSemanticVariant where a source says they are the same character in
       another form (the Hong Kong glyph standard kHKGlyph, or a source
       tagged T, "the same as", or Z, "the preferred form"); a variant that
       is only a synonym in a dictionary (摁 and 恩) is left out;
    3. kSimplifiedVariant and kTraditionalVariant;
    4. when none of these is in the book, one step further: the
       same-character variants of the character's traditional forms and
       the simplified forms of its same-character variants (为 under 爲 and
       爲 under 为, both through 為; 倂 under 并, through 併).
  Specialized-semantic and spoofing variants are never used: they are other
  characters that only sometimes mean the same or merely look alike.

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

The two books side by side (--facts, data/telex-books.tsv)
  What each book says, for the hover texts, the marks and telecode lookup:
  UTF-8 (the books hold characters that code page 936 lacks), LF line
  breaks, tab-separated fields, two sections, each with a header line.
      code<TAB>mainland<TAB>taiwan<TAB>relation
  One line for each code that a book uses, in code order: the code's text in
  each book (the mainland book's non-Hanzi block as the table writes it, "1月"),
  empty where the book does not use the code.
      char<TAB>mainland<TAB>mainland_via<TAB>taiwan<TAB>taiwan_via<TAB>relation
  One line for each character that a book has a code for, in code point
  order: each book's codes (ascending, apart by spaces; empty for none) and,
  where the book files the character only under a variant form, that form
  (as for the tables' variant lines; only for characters code page 936
  holds, as in the tables). So the first code of the leading book, else the
  other book's first, is the code a table gives a character.
  Relations:
    same       a code: one text in both books; a character: both books give
               it the same codes, each its own;
    variant    a code: the two texts are forms of one character: linked by a
               variant field (compatibility, Z, semantic, simplified or
               traditional; a semantic variant from any source counts here,
               since the books filing the two under one code confirm it), or
               one is the simplified form of a character that the other is a
               compatibility, Z or same-character semantic variant of (为
               and 爲 at 3634, through 為);
               a character: the same codes, at least one through a variant;
    different  a code: any other two texts (偷 and 傔 at 0262); a character:
               the books give it different codes;
    none       one of the books has no text or no code for it.

Same inputs, same bytes.

Usage: make_telex_table.py [--book mainland|taiwan | --facts] [--unihan FILE]
                           [--variants FILE] [--irg-sources FILE]
                           [--nonhanzi FILE] [-o FILE] [-v]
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
BOOK_FIELDS = {"mainland": "kMainlandTelegraph", "taiwan": "kTaiwanTelegraph"}

# Variant fields in the order they are tried; a character takes its first
# variant with a code. Each field's list of characters is counted in -v.
VARIANT_TIERS = (
    ("kCompatibilityVariant", "kZVariant"),
    ("kSemanticVariant",),
    ("kSimplifiedVariant", "kTraditionalVariant"),
)
VARIANT_FIELDS = tuple(f for tier in VARIANT_TIERS for f in tier)


class TableError(Exception):
    pass


def unihan_lines(path, fields):
    """(character, field, value) for every line of a Unihan file whose field
    is one of fields."""
    opener = bz2.open if path.endswith(".bz2") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cp, field, value = line.rstrip("\n").split("\t")
            if field in fields:
                yield chr(int(cp[2:], 16)), field, value


def read_unihan(path):
    books = {"mainland": {}, "taiwan": {}}
    by_field = {field: book for book, field in BOOK_FIELDS.items()}
    for char, field, value in unihan_lines(path, by_field):
        codes = value.split()
        for code in codes:
            if len(code) != 4 or not code.isdigit():
                raise TableError(f"{path}: U+{ord(char):04X} {field}: bad code {code!r}")
        books[by_field[field]][char] = codes
    if not books["mainland"] or not books["taiwan"]:
        raise TableError(f"{path}: no telegraph fields found")
    return books


def same_character_source(source):
    """Whether a kSemanticVariant source says the two are one character in
    another form: the Hong Kong glyph standard, or a source tagged T (the
    same as) or Z (the preferred form)."""
    for tag in source.split(","):
        name, _, kinds = tag.partition(":")
        if name == "kHKGlyph" or "T" in kinds or "Z" in kinds:
            return True
    return False


def read_variants(paths):
    """{character: [(field, variant), ...]} in file order; semantic variants
    only where same_character_source allows them."""
    variants = {}
    left_out = set()
    for path in paths:
        for char, field, value in unihan_lines(path, VARIANT_FIELDS):
            for item in value.split():
                cp, _, source = item.partition("<")
                variant = chr(int(cp[2:], 16))
                if variant == char:
                    continue
                if field == "kSemanticVariant" and not same_character_source(source):
                    left_out.add((char, variant))
                    continue
                variants.setdefault(char, []).append((field, variant))
    if not variants:
        raise TableError(f"{', '.join(paths)}: no variant fields found")
    return variants, left_out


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


def book_entries(book, kind, stats):
    """(code, code point, bytes, kind) for every code of every character of
    a book that code page 936 holds."""
    entries, dropped = [], []
    for char, codes in book.items():
        b = gbk(char)
        if b is None or len(b) != 2:
            dropped.append((char, codes))
            continue
        for code in codes:
            entries.append((code, ord(char), b, kind))
    stats[f"{kind} characters dropped (not in code page 936)"] = dropped
    return entries


def in_code_order(entries):
    return sorted(entries, key=lambda e: (int(e[0]), e[1]))


def is_table_character(char):
    """Whether a table can hold char: one two-byte character in code page 936."""
    b = gbk(char)
    return b is not None and len(b) == 2


def variant_lines(forms, held, kind):
    """The encode-only lines for the characters a book files under a variant
    form (forms, as book_forms gives them) that no earlier line holds (held:
    their bytes): each with its form's lowest code, which the form's own
    line already holds."""
    entries = []
    for char, (codes, via) in forms.items():
        b = gbk(char)
        if via and b not in held:
            entries.append((codes[0], ord(char), b, kind))
    return in_code_order(entries)


def build_entries(books, lead, nonhanzi, variants, stats):
    """The (code, text bytes, kind) entries in file order, the lead book
    ("mainland" or "taiwan") first."""
    other = "taiwan" if lead == "mainland" else "mainland"
    written_out = []
    for code, text in nonhanzi:
        b = gbk(text)
        if b is None or not 2 <= len(b) <= 9:
            raise TableError(f"non-Hanzi code {code}: text {text!r} does not fit")
        written_out.append((code, 0, b, "nonhanzi"))
    same_char = same_character_links(variants)
    forms = {name: book_forms(book_with_block(books, name, nonhanzi), variants, same_char)
             for name in BOOK_FIELDS}

    first = book_entries(books[lead], lead, stats)
    if lead == "mainland":
        first += written_out
    sections = [in_code_order(first)]
    held = {e[2] for e in first}
    sections.append(variant_lines(forms[lead], held, f"{lead} variant"))
    held |= {e[2] for e in sections[-1]}

    present_pairs = {(e[0], e[2]) for section in sections for e in section}
    second = [(code, cp, b, f"{other}-new" if b not in held else f"{other}-extra")
              for code, cp, b, _ in book_entries(books[other], other, stats)
              if (code, b) not in present_pairs]
    sections.append(in_code_order(second))
    held |= {e[2] for e in second}
    if lead != "mainland":
        sections.append(in_code_order(written_out))
    sections.append(variant_lines(forms[other], held, f"{other} variant"))
    return [(code, b, kind) for section in sections for code, _, b, kind in section]


def render(entries):
    return b"".join(e[-2] + e[0].encode("ascii") + b"\r\n" for e in entries)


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


SAME_CHARACTER_FIELDS = ("kCompatibilityVariant", "kZVariant", "kSemanticVariant")


def same_character_links(variants):
    """{character: its same-character variants}, both ways."""
    links = {}
    for char, items in variants.items():
        for field, variant in items:
            if field in SAME_CHARACTER_FIELDS:
                links.setdefault(char, set()).add(variant)
                links.setdefault(variant, set()).add(char)
    return links


def traditional_forms(char, variants):
    return [v for f, v in variants.get(char, ()) if f == "kTraditionalVariant"]


def simplified_forms(char, variants):
    return [v for f, v in variants.get(char, ()) if f == "kSimplifiedVariant"]


def second_variants(char, variants, same_char):
    """The forms one step past a variant: the same-character variants of the
    character's traditional forms, and the simplified forms of its
    same-character variants (为 and 爲 both reach each other through 為)."""
    found = [v for form in traditional_forms(char, variants) for v in sorted(same_char.get(form, ()))]
    found += [v for form in sorted(same_char.get(char, ())) for v in simplified_forms(form, variants)]
    return [v for v in found if v != char]


def code_relation(a, b, variants, left_out, same_char):
    """same, variant or different for the texts a and b of one code."""
    if a == b:
        return "same"
    linked = {(c, v) for c in (a, b) for _, v in variants.get(c, ())} | left_out
    if (a, b) in linked or (b, a) in linked:
        return "variant"
    if b in second_variants(a, variants, same_char) or a in second_variants(b, variants, same_char):
        return "variant"
    return "different"


def book_with_block(books, name, nonhanzi):
    """A book's {character: codes}; the mainland book's non-Hanzi block
    counts as its characters where a code's text is one character."""
    if name != "mainland":
        return books[name]
    return {**{text: [code] for code, text in nonhanzi if len(text) == 1}, **books[name]}


def book_forms(book, variants, same_char):
    """{character: (codes, via)} for one book: its own characters, then each
    character code page 936 holds that the book files under a variant form
    that code page 936 holds too (so that a table can give it that form's
    code): a variant of it, else a second variant (为 under 爲)."""
    tier_of = {field: n for n, tier in enumerate(VARIANT_TIERS) for field in tier}
    result = {char: (sorted(codes, key=int), "") for char, codes in book.items()}
    for char in variants:
        if char in result or not is_table_character(char):
            continue
        candidates = [(tier_of[field], order, variant)
                      for order, (field, variant) in enumerate(variants[char])
                      if variant in book and is_table_character(variant)]
        if not candidates:
            candidates = [(0, order, variant)
                          for order, variant in enumerate(second_variants(char, variants, same_char))
                          if variant in book and is_table_character(variant)]
        if candidates:
            variant = min(candidates)[2]
            result[char] = (sorted(book[variant], key=int), variant)
    return result


def build_facts(books, nonhanzi, variants, left_out, stats):
    """The text of data/telex-books.tsv."""
    texts = {"mainland": {}, "taiwan": {}}
    for name, book in books.items():
        for char, codes in sorted(book.items()):
            for code in codes:
                texts[name].setdefault(code, char)
    for code, text in nonhanzi:
        texts["mainland"].setdefault(code, text)
    same_char = same_character_links(variants)
    lines = ["code\tmainland\ttaiwan\trelation"]
    counts = {}
    for code in sorted(set(texts["mainland"]) | set(texts["taiwan"]), key=int):
        m, t = texts["mainland"].get(code, ""), texts["taiwan"].get(code, "")
        relation = code_relation(m, t, variants, left_out, same_char) if m and t else "none"
        counts[relation] = counts.get(relation, 0) + 1
        lines.append(f"{code}\t{m}\t{t}\t{relation}")
    stats["codes by relation"] = counts

    mainland = book_forms(book_with_block(books, "mainland", nonhanzi), variants, same_char)
    taiwan = book_forms(books["taiwan"], variants, same_char)
    lines.append("char\tmainland\tmainland_via\ttaiwan\ttaiwan_via\trelation")
    counts = {}
    for char in sorted(set(mainland) | set(taiwan)):
        (mc, mv), (tc, tv) = mainland.get(char, ([], "")), taiwan.get(char, ([], ""))
        if not mc or not tc:
            relation = "none"
        elif mc != tc:
            relation = "different"
        else:
            relation = "variant" if mv or tv else "same"
        counts[relation] = counts.get(relation, 0) + 1
        lines.append(f"{char}\t{' '.join(mc)}\t{mv}\t{' '.join(tc)}\t{tv}\t{relation}")
    stats["characters by relation"] = counts
    return ("\n".join(lines) + "\n").encode("utf-8")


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


def sibling(path, name):
    """The Unihan file name beside path, compressed as path is."""
    suffix = ".bz2" if path.endswith(".bz2") else ""
    return os.path.join(os.path.dirname(path), name + ".txt" + suffix)


def main(argv):
    ap = argparse.ArgumentParser(description="Build a telegraph code table, telex.dat or telex-tw.dat.")
    ap.add_argument("--book", choices=sorted(BOOK_FIELDS), default="mainland",
                    help="the code book that comes first: mainland makes telex.dat, "
                         "taiwan makes telex-tw.dat (default: %(default)s)")
    ap.add_argument("--facts", action="store_true",
                    help="write the two books side by side (data/telex-books.tsv) instead of a table")
    ap.add_argument("--unihan", default=DEFAULT_UNIHAN,
                    help="Unihan_OtherMappings.txt or .txt.bz2 (default: %(default)s)")
    ap.add_argument("--variants", help="Unihan_Variants.txt(.bz2) (default: beside --unihan)")
    ap.add_argument("--irg-sources", help="Unihan_IRGSources.txt(.bz2) (default: beside --unihan)")
    ap.add_argument("--nonhanzi", default=DEFAULT_NONHANZI,
                    help="the non-Hanzi block, a TSV (default: data/telegraph-codes-9701-9999-mainland.tsv)")
    ap.add_argument("-o", "--output", default="-", help="output file, '-' for standard output")
    ap.add_argument("-v", "--verbose", action="store_true", help="print counts to standard error")
    args = ap.parse_args(argv)
    variant_files = [args.variants or sibling(args.unihan, "Unihan_Variants"),
                     args.irg_sources or sibling(args.unihan, "Unihan_IRGSources")]

    try:
        books = read_unihan(args.unihan)
        variants, left_out = read_variants(variant_files)
        nonhanzi = read_nonhanzi(args.nonhanzi)
        stats = {}
        if args.facts:
            table = build_facts(books, nonhanzi, variants, left_out, stats)
        else:
            entries = build_entries(books, args.book, nonhanzi, variants, stats)
            table = render(entries)
            check(table, entries)
    except (OSError, TableError, ValueError) as e:
        print(f"make_telex_table: {e}", file=sys.stderr)
        return 1

    if args.verbose:
        if args.facts:
            for what, counts in stats.items():
                print(f"{what}: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())), file=sys.stderr)
        else:
            print_counts(args.book, entries, table, stats, left_out)

    if args.output == "-":
        sys.stdout.buffer.write(table)
    else:
        write_atomically(args.output, table)
    return 0


def print_counts(lead, entries, table, stats, left_out):
    other = "taiwan" if lead == "mainland" else "mainland"
    kinds = {}
    for _, b, kind in entries:
        kinds.setdefault(kind, []).append(b)
    codes = {e[0] for e in entries}

    def say(text):
        print(text, file=sys.stderr)

    say(f"entries {len(entries)}, bytes {len(table)}, distinct codes {len(codes)}")
    say(f"{lead} characters {len(set(kinds.get(lead, ())))}")
    say(f"non-Hanzi codes {len(kinds.get('nonhanzi', ()))}")
    added = kinds.get(f"{other}-new", ())
    say(f"{other} characters added {len(set(added))} ({len(added)} entries)")
    say(f"{other} codes for characters already present {len(kinds.get(f'{other}-extra', ()))}")
    for book in (lead, other):
        say(f"variant forms filed under a form of the {book} book: {len(kinds.get(f'{book} variant', ()))}")
    with_code = {b for _, b, _ in entries if len(b) == 2}
    synonyms = sorted({char for char, variant in left_out
                       if gbk(char) not in with_code and gbk(variant) in with_code})
    say(f"characters left without a code whose only coded variant is a dictionary synonym: "
        f"{len(synonyms)}, such as {''.join(synonyms[:20])}")
    for what, items in stats.items():
        listed = " ".join(f"U+{ord(c):04X}:{'/'.join(v)}" for c, v in items)
        say(f"{what}: {len(items)} {listed}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
