// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "punctuation_map.h"

#include <array>

#include "find_multibyte.h"

namespace corvane {

// Each entry: a two-byte mark of code page 936, then its ASCII replacement.
// The order matters for a one-byte unit, which takes the first entry whose
// mark begins with that byte.
const std::string_view PunctuationMap =
    "\xA1\xA3."   // 。
    "\xA3\xAC,"   // ，
    "\xA1\xA2,"   // 、
    "\xA3\xBB;"   // ；
    "\xA3\xBA:"   // ：
    "\xA3\xBF?"   // ？
    "\xA3\xA1!"   // ！
    "\xA1\xAD-"   // …
    "\xA1\xAA-"   // —
    "\xA1\xA4."   // ·
    "\xA1\xA5-"   // ˉ
    "\xA1\xA6~"   // ˇ
    "\xA1\xA7\""  // ¨
    "\xA1\xAE'"   // ‘
    "\xA1\xAF'"   // ’
    "\xA1\xB0\""  // “
    "\xA1\xB1\""  // ”
    "\xA1\xA9?"   // 々
    "\xA1\xAB~"   // ～
    "\xA1\xAC|"   // ‖
    "\xA1\xC3:"   // ∶
    "\xA3\xA2\""  // ＂
    "\xA3\xA7'"   // ＇
    "\xA3\xE0'"   // ｀
    "\xA3\xFC|"   // ｜
    "\xA1\xA8\""  // 〃
    "\xA1\xB2("   // 〔
    "\xA1\xB3)"   // 〕
    "\xA1\xB4<"   // 〈
    "\xA1\xB5>"   // 〉
    "\xA1\xB6<"   // 《
    "\xA1\xB7>"   // 》
    "\xA1\xB8<"   // 「
    "\xA1\xB9>"   // 」
    "\xA1\xBA<"   // 『
    "\xA1\xBB>"   // 』
    "\xA3\xAE."   // ．
    "\xA1\xBC["   // 〖
    "\xA1\xBD]"   // 〗
    "\xA1\xBE["   // 【
    "\xA1\xBF]"   // 】
    "\xA3\xA8("   // （
    "\xA3\xA9)"   // ）
    "\xA3\xDB["   // ［
    "\xA3\xDD]"   // ］
    "\xA3\xFB{"   // ｛
    "\xA3\xFD}";  // ｝

namespace {

// The fold of every two-byte unit.
const std::array<char, 65536>& PairFolds() {
  static const std::array<char, 65536> folds = [] {
    std::array<char, 65536> f;
    f.fill('?');
    for (const PairFold& pair : PairFoldsOtherThanQuestionMark()) f[pair.key] = pair.fold;
    return f;
  }();
  return folds;
}

}  // namespace

// Found the way a search of the map from its start finds them: the first
// character start where the pair matches.
const std::vector<PairFold>& PairFoldsOtherThanQuestionMark() {
  static const std::vector<PairFold> folds = [] {
    std::vector<PairFold> first;
    const std::string_view map = PunctuationMap;
    std::size_t c = 0;
    while (c + 2 < map.size()) {
      const unsigned key = (static_cast<unsigned char>(map[c]) << 8) | static_cast<unsigned char>(map[c + 1]);
      bool seen = false;
      for (const PairFold& earlier : first) seen = seen || earlier.key == key;
      if (!seen) first.push_back(PairFold{key, map[c + 2]});
      c += IsLeadByte(static_cast<unsigned char>(map[c])) ? 2 : 1;
    }
    std::vector<PairFold> list;
    for (const PairFold& pair : first) {
      if (pair.fold != '?') list.push_back(pair);
    }
    return list;
  }();
  return folds;
}

char FoldPunctuation(std::string_view unit) {
  if (unit.size() == 2) {
    return PairFolds()[(static_cast<unsigned char>(unit[0]) << 8) | static_cast<unsigned char>(unit[1])];
  }
  const auto p = FindMultibyte(PunctuationMap, unit);
  if (!p || *p + 2 >= PunctuationMap.size()) return '?';
  return PunctuationMap[*p + 2];
}

}  // namespace corvane
