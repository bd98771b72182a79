// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The wide ASCII copies against the byte-by-byte ones: same stop, same
// bytes, wherever the stop falls in or between their sixteen-byte blocks.
#include "translate/ascii_run.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace corvane {
namespace {

using Copy = const unsigned char* (*)(const unsigned char*, const unsigned char*, char*&);

// Random texts of mostly `common` bytes, so that runs span blocks, with
// now and then one of `rare`, copied from a random start both ways.
void ExpectSameCopies(std::uint32_t seed, std::string_view common, std::string_view rare, Copy wideCopy,
                      Copy plainCopy) {
  std::mt19937 rng(seed);
  for (int round = 0; round < 20000; ++round) {
    const std::size_t length = rng() % 80;
    std::string text(length, '\0');
    for (char& c : text) c = rng() % 24 == 0 ? rare[rng() % rare.size()] : common[rng() % common.size()];
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t from = length == 0 ? 0 : rng() % length;

    std::string wide(length + kAsciiCopySlack, '#'), plain(length, '#');
    char* w = wide.data();
    char* q = plain.data();
    const unsigned char* wideStop = wideCopy(p + from, p + length, w);
    const unsigned char* plainStop = plainCopy(p + from, p + length, q);
    ASSERT_EQ(wideStop, plainStop) << "seed " << seed << " round " << round;
    ASSERT_EQ(w - wide.data(), q - plain.data()) << "seed " << seed << " round " << round;
    ASSERT_EQ(wide.substr(0, static_cast<std::size_t>(q - plain.data())),
              plain.substr(0, static_cast<std::size_t>(q - plain.data())))
        << "seed " << seed << " round " << round;
  }
}

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

template <unsigned char Stop>
const unsigned char* UntilWide(const unsigned char* p, const unsigned char* end, char*& o) {
  return CopyAsciiUntil(p, end, Stop, o);
}
template <unsigned char Stop>
const unsigned char* UntilPlain(const unsigned char* p, const unsigned char* end, char*& o) {
  return CopyAsciiUntilPlain(p, end, Stop, o);
}

TEST(CopyAsciiUntil, AgreesWithThePlainCopy) {
  constexpr std::string_view rare("\n\r\x80\xB1\xFF\0", 6);
  ExpectSameCopies(19, kLetters, rare, UntilWide<'\n'>, UntilPlain<'\n'>);
  ExpectSameCopies(20, kLetters, rare, UntilWide<'\r'>, UntilPlain<'\r'>);
  ExpectSameCopies(21, kLetters, rare, UntilWide<kNoStop>, UntilPlain<kNoStop>);
}

TEST(CopyAsciiWord, AgreesWithThePlainCopy) {
  // Every kind of byte that ends a word, and the printable ones at the
  // range's ends.
  constexpr std::string_view rare(" \n\r\t\0\x1F\x21\x7F\x80\xB1\xFF", 11);
  ExpectSameCopies(22, "0123456789#%-/abcXYZ", rare, CopyAsciiWord, CopyAsciiWordPlain);
}

}  // namespace
}  // namespace corvane
