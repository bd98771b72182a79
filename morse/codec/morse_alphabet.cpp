// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/codec/morse_alphabet.h"

#include <array>
#include <string>
#include <unordered_map>

#include "morse/codec/morse_table.h"

namespace corvane {
namespace {

// Keeps the signs beyond MorseTable's rows in constant tables and looks them up in both
// directions. Encoding uses one map for all alphabets, keyed by code point; decoding needs a map
// for each alphabet, since the same pattern stands for different characters in them. The maps are
// built on first use and kept, so the views handed out need no copying. WabunParts and WabunVoiced
// split and join marked kana by code point arithmetic, because kWabun has no rows for voiced or
// small kana.
struct Sign {
  char32_t c;
  std::string_view pattern;
};

// Recommendation ITU-R M.1677-1, beyond MorseTable's rows.
constexpr Sign kInternational[] = {
    {U':', "---..."}, {U'?', "..--.."}, {U'\'', ".----."}, {U'-', "-....-"}, {U'/', "-..-."},
    {U'(', "-.--."},  {U')', "-.--.-"}, {U'"', ".-..-."},  {U'=', "-...-"},  {U'+', ".-.-."},
    {U'@', ".--.-."}, {U'é', "..-.."},  {U'É', "..-.."},
};

// Sent by many operators, but not in the Recommendation; several share a
// pattern, so they are read back as nothing.
constexpr Sign kLatinExtensions[] = {
    {U'×', "-..-"},  {U'à', ".--.-"}, {U'À', ".--.-"}, {U'å', ".--.-"}, {U'Å', ".--.-"}, {U'ä', ".-.-"},
    {U'Ä', ".-.-"},  {U'æ', ".-.-"},  {U'Æ', ".-.-"},  {U'ç', "-.-.."}, {U'Ç', "-.-.."}, {U'è', ".-..-"},
    {U'È', ".-..-"}, {U'ñ', "--.--"}, {U'Ñ', "--.--"}, {U'ö', "---."},  {U'Ö', "---."},  {U'ø', "---."},
    {U'Ø', "---."},  {U'ü', "..--"},  {U'Ü', "..--"},
};

// Russian; decoded in lower case. Ё is sent as Е.
constexpr Sign kCyrillic[] = {
    {U'а', ".-"},   {U'б', "-..."},  {U'в', ".--"},  {U'г', "--."},  {U'д', "-.."},   {U'е', "."},
    {U'ж', "...-"}, {U'з', "--.."},  {U'и', ".."},   {U'й', ".---"}, {U'к', "-.-"},   {U'л', ".-.."},
    {U'м', "--"},   {U'н', "-."},    {U'о', "---"},  {U'п', ".--."}, {U'р', ".-."},   {U'с', "..."},
    {U'т', "-"},    {U'у', "..-"},   {U'ф', "..-."}, {U'х', "...."}, {U'ц', "-.-."},  {U'ч', "---."},
    {U'ш', "----"}, {U'щ', "--.-"},  {U'ъ', "--.--"}, {U'ы', "-.--"}, {U'ь', "-..-"}, {U'э', "..-.."},
    {U'ю', "..--"}, {U'я', ".-.-"},
};

// Decoded in lower case; final sigma and the accented vowels are sent as
// their plain letters.
constexpr Sign kGreek[] = {
    {U'α', ".-"},   {U'β', "-..."}, {U'γ', "--."},  {U'δ', "-.."},  {U'ε', "."},   {U'ζ', "--.."},
    {U'η', "...."}, {U'θ', "-.-."}, {U'ι', ".."},   {U'κ', "-.-"},  {U'λ', ".-.."}, {U'μ', "--"},
    {U'ν', "-."},   {U'ξ', "-..-"}, {U'ο', "---"},  {U'π', ".--."}, {U'ρ', ".-."},  {U'σ', "..."},
    {U'τ', "-"},    {U'υ', "-.--"}, {U'φ', "..-."}, {U'χ', "----"}, {U'ψ', "--.-"}, {U'ω', ".--"},
};
// Kept apart from kGreek because MakeDecodeMap reads only that table: "..." decodes to σ, never to
// ς.
constexpr Sign kGreekVariants[] = {
    {U'ς', "..."}, {U'ά', ".-"}, {U'έ', "."}, {U'ή', "...."}, {U'ί', ".."}, {U'ό', "---"}, {U'ύ', "-.--"}, {U'ώ', ".--"},
    {U'ϊ', ".."},  {U'ϋ', "-.--"},
};

// Wabun, in katakana; the voicing marks are signs of their own.
constexpr Sign kWabun[] = {
    {U'ア', "--.--"}, {U'イ', ".-"},    {U'ウ', "..-"},   {U'エ', "-.---"}, {U'オ', ".-..."}, {U'カ', ".-.."},
    {U'キ', "-.-.."}, {U'ク', "...-"},  {U'ケ', "-.--"},  {U'コ', "----"},  {U'サ', "-.-.-"}, {U'シ', "--.-."},
    {U'ス', "---.-"}, {U'セ', ".---."}, {U'ソ', "---."},  {U'タ', "-."},    {U'チ', "..-."},  {U'ツ', ".--."},
    {U'テ', ".-.--"}, {U'ト', "..-.."}, {U'ナ', ".-."},   {U'ニ', "-.-."},  {U'ヌ', "...."},  {U'ネ', "--.-"},
    {U'ノ', "..--"},  {U'ハ', "-..."},  {U'ヒ', "--..-"}, {U'フ', "--.."},  {U'ヘ', "."},     {U'ホ', "-.."},
    {U'マ', "-..-"},  {U'ミ', "..-.-"}, {U'ム', "-"},     {U'メ', "-...-"}, {U'モ', "-..-."}, {U'ヤ', ".--"},
    {U'ユ', "-..--"}, {U'ヨ', "--"},    {U'ラ', "..."},   {U'リ', "--."},   {U'ル', "-.--."}, {U'レ', "---"},
    {U'ロ', ".-.-"},  {U'ワ', "-.-"},   {U'ヰ', ".-..-"}, {U'ヱ', ".--.."}, {U'ヲ', ".---"},  {U'ン', ".-.-."},
    {U'゛', ".."},    {U'゜', "..--."}, {U'ー', ".--.-"}, {U'、', ".-.-.-"}, {U'。', ".-.-.."}, {U'（', "-.--.-"},
    {U'）', ".-..-."},
};

// The letters are stored in upper case and without brackets: MorsePatternForSign folds its input
// to match them, and MakeDecodeMap adds the brackets.
struct ProceduralSign {
  std::string_view letters;
  std::string_view pattern;
};
// In the order decoding prefers them; AR, BT and KN read back as '+', '='
// and '(' where the alphabet has those characters.
constexpr ProceduralSign kProceduralSigns[] = {
    {"SK", "...-.-"}, {"SN", "...-."}, {"HH", "........"}, {"SOS", "...---..."}, {"AS", ".-..."},
    {"KA", "-.-.-"},  {"AR", ".-.-."}, {"BT", "-...-"},    {"KN", "-.--."},      {"CT", "-.-.-"},
    {"VE", "...-."},
};

// Packs six bits into each continuation byte and the rest into the lead byte: U+00E9 gives C3 A9,
// U+30A2 gives E3 82 A2. It does not check for surrogates or values past U+10FFFF, so c must be a
// valid code point.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Both alphabets have their capitals 0x20 below the small letters, as with U+0430 and U+0410.
// Final sigma is left out because no letter stands 0x20 below it; ё lies outside the range, so
// EncodeMap adds it by hand.
char32_t Upper(char32_t c) {
  if ((c >= U'а' && c <= U'я') || (c >= U'α' && c <= U'ω' && c != U'ς')) return c - 0x20;
  return c;
}

// Built once and never freed, so it stays usable even while other statics are destroyed. The
// patterns are views of string literals. A code point added twice keeps its first pattern, which
// also makes adding an unchanged Upper result harmless.
const std::unordered_map<char32_t, std::string_view>& EncodeMap() {
  static const auto* map = [] {
    auto* m = new std::unordered_map<char32_t, std::string_view>;
    auto add = [m](const auto& signs, bool withCapitals) {
      for (const Sign& s : signs) {
        m->emplace(s.c, s.pattern);
        if (withCapitals) m->emplace(Upper(s.c), s.pattern);
      }
    };
    add(kInternational, false);
    add(kLatinExtensions, false);
    add(kCyrillic, true);
    m->emplace(U'ё', "."); m->emplace(U'Ё', ".");
    add(kGreek, true);
    add(kGreekVariants, false);
    // Accented capitals take the pattern of their plain small letter. This must follow
    // add(kGreek), since at() throws when the letter is not in the map yet.
    for (char32_t c : {U'Ά', U'Έ', U'Ή', U'Ί', U'Ό', U'Ύ', U'Ώ'}) {
      static constexpr std::array<std::pair<char32_t, char32_t>, 7> kPlain = {{
          {U'Ά', U'α'}, {U'Έ', U'ε'}, {U'Ή', U'η'}, {U'Ί', U'ι'}, {U'Ό', U'ο'}, {U'Ύ', U'υ'}, {U'Ώ', U'ω'}}};
      for (const auto& [accented, plain] : kPlain) {
        if (accented == c) m->emplace(c, m->at(plain));
      }
    }
    add(kWabun, false);
    return m;
  }();
  return *map;
}

using DecodeMap = std::unordered_map<std::string_view, std::string>;

// Each emplace leaves a pattern already present alone, so the order of the calls sets the
// priority: the chosen alphabet, then figures, punctuation and procedural signs. For example,
// "..-.." reads as é in Latin but as э in Cyrillic, and ".-.-.-" is '.' except in Wabun, where 、
// took it first. The keys are views, so patterns must come from storage that outlives the map, as
// MorseTable and the literals do.
DecodeMap MakeDecodeMap(MorseAlphabet alphabet) {
  DecodeMap m;
  auto add = [&m](const auto& signs) {
    for (const Sign& s : signs) m.emplace(s.pattern, Utf8(s.c));  // the first one given wins
  };
  // MorseTable's rows: its letters, or its figures, '.' and ','.
  auto addRows = [&m](bool letters) {
    for (int row = 0; row < kMorseDecodableRows; ++row) {
      const char c = MorseCharForRow(row);
      if ((c >= 'a' && c <= 'z') == letters) m.emplace(MorseTable[row], std::string(1, c));
    }
  };
  switch (alphabet) {
    case MorseAlphabet::Latin: addRows(true); break;
    case MorseAlphabet::Cyrillic: add(kCyrillic); break;
    case MorseAlphabet::Greek: add(kGreek); break;
    case MorseAlphabet::Wabun: add(kWabun); break;
  }
  // Figures and the international punctuation, where the alphabet left them.
  addRows(false);
  add(kInternational);
  for (const ProceduralSign& s : kProceduralSigns) m.emplace(s.pattern, "<" + std::string(s.letters) + ">");
  return m;
}

}  // namespace

std::string_view MorsePatternForCodePoint(char32_t c) {
  const auto& map = EncodeMap();
  const auto it = map.find(c);
  return it == map.end() ? std::string_view() : it->second;
}

// No sign has more than three letters, so longer input is turned away before it is copied.
std::string_view MorsePatternForSign(std::string_view letters) {
  if (letters.size() > 3) return {};
  std::string upper(letters);
  for (char& ch : upper) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 0x20);
  }
  for (const ProceduralSign& s : kProceduralSigns) {
    if (s.letters == upper) return s.pattern;
  }
  return {};
}

std::string_view MorseTextForPattern(std::string_view pattern, MorseAlphabet alphabet) {
  // The maps stand in the order of MorseAlphabet's values, which index them on the next line; a
  // new alphabet needs its place in both. All four are built on the first call, and the view
  // returned points into a map that does not change afterwards.
  static const std::array<DecodeMap, 4> maps = {MakeDecodeMap(MorseAlphabet::Latin), MakeDecodeMap(MorseAlphabet::Cyrillic),
                                                MakeDecodeMap(MorseAlphabet::Greek), MakeDecodeMap(MorseAlphabet::Wabun)};
  const DecodeMap& map = maps[static_cast<std::size_t>(alphabet)];
  const auto it = map.find(pattern);
  return it == map.end() ? std::string_view() : std::string_view(it->second);
}

namespace {

// Voiced kana follow their base kana in the code chart: +1 for the mark ゛,
// +2 for ゜.
constexpr std::u32string_view kVoicedBases = U"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u32string_view kSemiVoicedBases = U"ハヒフヘホ";
constexpr std::u32string_view kSmallKana = U"ァィゥェォッャュョヮ";

}  // namespace

// Undoes the split made by WabunParts, and expects a full-size katakana base. From ハ (U+30CF), ゛
// gives バ (U+30D0) and ゜ gives パ (U+30D1).
char32_t WabunVoiced(char32_t base, char32_t mark) {
  if (mark == U'゛') {
    // The code after ウ is the small ェ, so ヴ cannot be reached by adding 1.
    if (base == U'ウ') return U'ヴ';
    if (kVoicedBases.find(base) != std::u32string_view::npos) return base + 1;
  }
  if (mark == U'゜' && kSemiVoicedBases.find(base) != std::u32string_view::npos) return base + 2;
  return 0;
}

int WabunParts(char32_t c, char32_t parts[2]) {
  if (c >= 0x3041 && c <= 0x3096) c += 0x60;  // hiragana to katakana
  // The long vowel mark, the voicing marks and the Japanese punctuation fall outside this range.
  // They give 0 with parts unwritten, and EncodeMorse then looks them up directly.
  if (c < 0x30A1 || c > 0x30FA) return 0;
  // Each small kana listed comes right before its full-size form: ッ (U+30C3) becomes ツ (U+30C4).
  if (kSmallKana.find(c) != std::u32string_view::npos) c += 1;
  if (c == U'ヴ') {
    parts[0] = U'ウ';
    parts[1] = U'゛';
    return 2;
  }
  for (char32_t base : kVoicedBases) {
    if (c == base + 1) {
      parts[0] = base;
      parts[1] = U'゛';
      return 2;
    }
  }
  for (char32_t base : kSemiVoicedBases) {
    if (c == base + 2) {
      parts[0] = base;
      parts[1] = U'゜';
      return 2;
    }
  }
  parts[0] = c;
  return 1;
}

}  // namespace corvane
