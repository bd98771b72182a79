// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The signs beyond the 39 rows of MorseTable: the rest of the international
// alphabet (punctuation, the accented E, procedural signs written in angle
// brackets), the usual Latin extensions (encoding only, since several share
// a pattern), and the Cyrillic, Greek and Japanese (Wabun) alphabets. Texts
// are UTF-8.
//
// Encoding knows every alphabet's characters at once; decoding reads a
// pattern in the alphabet the user chose, falling back to the international
// one for figures and punctuation that alphabet does not reuse.

#include <string_view>

namespace corvane {

enum class MorseAlphabet { Latin, Cyrillic, Greek, Wabun };

// The pattern a Unicode character encodes as (capitals included), or empty.
// Latin letters, figures, '.', ',' and the space are MorseTable's, not here.
std::string_view MorsePatternForCodePoint(char32_t c);

// A procedural sign's pattern by its letters ("AR", "SOS"; any case), or empty.
std::string_view MorsePatternForSign(std::string_view letters);

// What a pattern decodes to in the alphabet, as UTF-8: a character or a
// sign in brackets ("<SK>"); empty when the pattern is none of them.
std::string_view MorseTextForPattern(std::string_view pattern, MorseAlphabet alphabet);

// Kana with a voicing mark are sent as their base kana and the mark; small
// kana and hiragana as full-size katakana. Writes up to two code points and
// gives their count, 0 when c is no kana.
int WabunParts(char32_t c, char32_t parts[2]);

// The voiced kana of base + mark (゛ or ゜), or 0 when there is none.
char32_t WabunVoiced(char32_t base, char32_t mark);

}  // namespace corvane
