// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Seeded random tables and texts, full of the malformed and borderline bytes
// that the documented examples do not reach. Shared by the randomized
// comparison with the reference and the block-size tests of the streams.

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tests/reference/reference_translate.h"

namespace corvane::testing {

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {
    const int characters = Range(3, 30);
    for (int i = 0; i < characters; ++i) chars_.push_back(Hanzi());
    const int codes = Range(3, 30);
    for (int i = 0; i < codes; ++i) codes_.push_back(Code(Chance(4) ? Range(9701, 9999) : Range(0, 9999)));
  }

  std::string Table() {
    std::string t;
    if (Chance(6)) t += Pick(codes_) + LineEnd();
    const int lines = Range(0, 25);
    for (int i = 0; i < lines; ++i) {
      switch (Range(0, 9)) {
        case 0: case 1: case 2: case 3:  // an ordinary entry
          t += Pick(chars_) + Pick(codes_) + LineEnd();
          break;
        case 4:  // a code from 9701 with a line text of 0 to 12 bytes
          t += Bytes(Range(0, 12)) + Code(Range(9701, 9999)) + LineEnd();
          break;
        case 5:  // a run of digits that may hide codes
          for (int k = Range(1, 12); k > 0; --k) t += static_cast<char>('0' + Range(0, 9));
          t += LineEnd();
          break;
        case 6:  // malformed bytes
          t += Odd();
          break;
        case 7:
          t += LineEnd();
          break;
        default:
          t += Bytes(Range(1, 8));
          break;
      }
    }
    if (Chance(20)) {
      t += '\0';
      t += Bytes(4);
    }
    if (Chance(5)) t += Odd();
    return t;
  }

  // Text as a user would type into the hanzi pane, with stray bytes.
  std::string HanziText() {
    std::string s;
    for (int n = Range(0, 80); n > 0; --n) {
      switch (Range(0, 9)) {
        case 0: case 1: case 2: s += Pick(chars_); break;
        case 3: s += Hanzi(); break;
        case 4: s += Mark(); break;
        case 5: s += Separator(); break;
        case 6: s += Odd(); break;
        default: s += Bytes(1); break;
      }
    }
    if (Chance(4)) s += static_cast<char>(Range(0x80, 0xFF));
    return s;
  }

  // Text as in the code pane: codes with all sorts of prefixes and
  // separators.
  std::string CodeText() {
    static const std::string kPrefixBytes = "#$%&(+-/=0123456789)*,.:;<>\"'aZ\t\x80\xFF\xBC";
    std::string s;
    for (int n = Range(0, 40); n > 0; --n) {
      switch (Range(0, 7)) {
        case 0: case 1: case 2: s += Pick(codes_); break;
        case 3:
          s += kPrefixBytes[Range(0, static_cast<int>(kPrefixBytes.size()) - 1)];
          s += Pick(codes_);
          break;
        case 4: s += Pick(chars_) + Pick(codes_); break;
        case 5: s += Bytes(Range(1, 3)); break;
        default: s += Odd(); break;
      }
      if (!Chance(8)) s += Separator();
      if (Chance(6)) s += Separator();
    }
    if (Chance(4)) s += static_cast<char>(Range(0x81, 0xFE));
    return s;
  }

  int Range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(int oneIn) { return Range(1, oneIn) == 1; }

 private:
  template <typename T>
  const T& Pick(const std::vector<T>& v) { return v[Range(0, static_cast<int>(v.size()) - 1)]; }

  static std::string Code(int value) {
    char code[5];
    std::snprintf(code, sizeof code, "%04d", value);
    return std::string(code, 4);
  }

  // Mostly common hanzi rows, sometimes any lead and trail byte.
  std::string Hanzi() {
    std::string s;
    if (Chance(4)) {
      s += static_cast<char>(Range(0x81, 0xFE));
      s += static_cast<char>(Range(0x40, 0xFE));
    } else {
      s += static_cast<char>(Range(0xB0, 0xB4));
      s += static_cast<char>(Range(0xA1, 0xA6));
    }
    return s;
  }

  std::string Mark() {
    const std::string& map = reference::PunctuationMap;
    return map.substr(3 * Range(0, 46), 2);
  }

  std::string Separator() {
    static const char* const kSeparators[] = {" ", " ", " ", "\r\n", "\r\n", "\r", "\n", "  ", "\n\r"};
    return kSeparators[Range(0, 8)];
  }

  std::string LineEnd() {
    static const char* const kEnds[] = {"\r\n", "\r\n", "\r\n", "\r\n", "\n", "\r", "", "\r\n\r\n"};
    return kEnds[Range(0, 7)];
  }

  std::string Odd() {
    switch (Range(0, 5)) {
      case 0: return "\x80";
      case 1: return "\xFF";
      case 2: return std::string(1, static_cast<char>(Range(0x81, 0xFE)));  // lone lead byte
      case 3: return std::string(1, static_cast<char>(Range(0x81, 0xFE))) + static_cast<char>(Range(0x20, 0x3F));
      case 4: return std::string(1, static_cast<char>(Range(0x81, 0xFE))) + "\r\n";
      default: return std::string(1, static_cast<char>(Range(0x01, 0x1F)));
    }
  }

  std::string Bytes(int n) {
    static const std::string kAscii = "abcxyz0123456789 #-.,()";
    std::string s;
    while (static_cast<int>(s.size()) < n) {
      if (Chance(3))
        s += Hanzi();
      else
        s += kAscii[Range(0, static_cast<int>(kAscii.size()) - 1)];
    }
    return s;
  }

  std::mt19937 rng_;
  std::vector<std::string> chars_;
  std::vector<std::string> codes_;
};

}  // namespace corvane::testing
