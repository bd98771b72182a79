// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The wide ASCII copy against the byte-by-byte one: same stop, same bytes,
// wherever the stop falls in or between its sixteen-byte blocks.
#include "translate/ascii_run.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace corvane {
namespace {

TEST(CopyAsciiUntil, AgreesWithThePlainCopy) {
  std::mt19937 rng(19);
  // Mostly ASCII, so that runs are long enough to span blocks.
  const unsigned char rare[] = {'\n', '\r', 0x80, 0xB1, 0xFF, 0x00};
  for (int round = 0; round < 20000; ++round) {
    const std::size_t length = rng() % 80;
    std::string text(length, '\0');
    for (char& c : text) {
      c = static_cast<char>(rng() % 24 == 0 ? rare[rng() % std::size(rare)] : 'a' + rng() % 26);
    }
    const unsigned char stop = rare[rng() % 3];  // '\n', '\r' or kNoStop
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t from = length == 0 ? 0 : rng() % length;

    std::string wide(length + kAsciiCopySlack, '#'), plain(length, '#');
    char* w = wide.data();
    char* q = plain.data();
    const unsigned char* wideStop = CopyAsciiUntil(p + from, p + length, stop, w);
    const unsigned char* plainStop = CopyAsciiUntilPlain(p + from, p + length, stop, q);
    ASSERT_EQ(wideStop, plainStop) << "round " << round;
    ASSERT_EQ(w - wide.data(), q - plain.data()) << "round " << round;
    ASSERT_EQ(wide.substr(0, static_cast<std::size_t>(q - plain.data())),
              plain.substr(0, static_cast<std::size_t>(q - plain.data())))
        << "round " << round;
  }
}

}  // namespace
}  // namespace corvane
