// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Fuzz target: the Morse decoder at any sample rate from 1 Hz to 4 MHz, fed
// blocks of any size whose samples may be NaN, infinite, huge, subnormal, a
// constant, keyed tone or raw bytes. It must not crash, read out of bounds or
// hit undefined behaviour, and what it gives out must have the shape
// EncodeMorse writes: dots, dashes and spaces.
//
// Layout of an input: four bytes choose the rate; then blocks, each three
// bytes (its kind, and its length in samples, little-endian) followed by the
// bytes the kind takes. The samples of one input are bounded, so that each
// run stays short at any rate.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "morse/sound/morse_decoder.h"

namespace {

constexpr std::size_t kMostSamples = 1 << 16;
constexpr int kMostRate = 4'000'000;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t Word(int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return v;
  }
  float Float() {
    const std::uint32_t bits = Word(4);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The rates a recording has, their edges, and any other.
int Rate(Bytes& in) {
  static constexpr int kRates[] = {1, 2, 3, 7, 100, 1000, 4000, 7999, 8000, 11025, 15999, 16000, 16001,
                                   22050, 44100, 48000, 96000, 192000, 1'000'000, 3'999'999, kMostRate};
  const std::uint32_t v = in.Word(4);
  if (v & 0x80000000u) return kRates[(v & 0xffff) % (sizeof kRates / sizeof kRates[0])];
  return 1 + static_cast<int>(v % kMostRate);
}

float Special(std::uint8_t which) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max(), 1e18f, std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::min() / 2, 0.0f, -0.0f, 1.0f, -1.0f};
  return values[which % (sizeof values / sizeof values[0])];
}

// One block's samples, of the kind the first byte names.
void Block(Bytes& in, int rate, std::uint64_t& clock, std::vector<float>& out) {
  const std::uint8_t kind = in.Byte();
  const std::size_t n = in.Word(2);
  out.resize(n);
  switch (kind % 6) {
    case 0:  // raw floats
      for (float& v : out) v = in.Float();
      break;
    case 1:  // one special value throughout, or dotted among raw bytes
      for (std::size_t i = 0; i < n; ++i) out[i] = (kind & 8) ? Special(kind >> 4) : Special(in.Byte());
      break;
    case 2: {  // a constant level (DC), at any scale
      const float level = in.Float();
      for (float& v : out) v = level;
      break;
    }
    case 3: {  // a tone keyed on and off, at a pitch and level of its own
      const double pitch = 200 + in.Word(2) % 2000;
      const double level = std::ldexp(1.0, static_cast<int>(in.Byte() % 128) - 64);
      const std::size_t on = 1 + in.Word(2), off = 1 + in.Word(2);
      for (std::size_t i = 0; i < n; ++i, ++clock) {
        const bool key = clock % (on + off) < on;
        out[i] = key ? static_cast<float>(level * std::sin(2 * 3.141592653589793 * pitch * static_cast<double>(clock) / rate)) : 0;
      }
      break;
    }
    case 4:  // bytes as 16-bit samples, as a sound card gives them
      for (float& v : out) v = static_cast<std::int16_t>(in.Word(2)) / 32768.0f;
      break;
    default:  // an empty block, or one sample
      out.resize(kind & 1);
      if (!out.empty()) out[0] = in.Float();
      break;
  }
}

// Dots, dashes, the gaps, and '*' for a sign that cannot be read.
bool MorseShaped(const std::string& morse) {
  for (char c : morse)
    if (c != '.' && c != '-' && c != ' ' && c != '*') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const int rate = Rate(in);
  corvane::MorseDecoder decoder(rate);
  std::vector<float> block;
  std::uint64_t clock = 0;
  std::size_t fed = 0;
  std::string morse;
  while (!in.Empty() && fed < kMostSamples) {
    Block(in, rate, clock, block);
    if (block.size() > kMostSamples - fed) block.resize(kMostSamples - fed);
    // An exact copy, so that the sanitizers see a read past the block.
    const std::vector<float> exact(block.begin(), block.end());
    decoder.Feed(exact.data(), exact.size());
    fed += exact.size();
    morse += decoder.TakeMorse();
  }
  decoder.Finish();
  morse += decoder.TakeMorse();
  if (!MorseShaped(morse) || !std::isfinite(decoder.PitchHz()) || !std::isfinite(decoder.Wpm())) {
    std::fprintf(stderr, "rate %d: decoder gave '%s', pitch %g, %g WPM\n", rate, morse.c_str(), decoder.PitchHz(),
                 decoder.Wpm());
    std::abort();
  }
  return 0;
}
