// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Samples as a sound device delivers them: in its own format, and in
// deliveries of any byte count.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/morse_decoder.h"
#include "morse/sound/pcm_unpacker.h"
#include "morse/sound/tone_generator.h"

namespace corvane {
namespace {

using Format = PcmUnpacker::Format;

template <typename T>
void Put(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Mono samples as a device of this format and channel count gives them:
// every channel carries the sample, the second and later ones scaled so
// that the mix-down is heard.
std::string Deliver(const std::vector<float>& mono, Format format, int channels) {
  std::string bytes;
  for (float v : mono) {
    for (int c = 0; c < channels; ++c) {
      const float s = c == 0 ? v : v * 0.5f;
      switch (format) {
        case Format::UInt8:
          bytes += static_cast<char>(static_cast<std::uint8_t>(128 + static_cast<int>(s * 127)));
          break;
        case Format::Int16:
          Put(bytes, static_cast<std::int16_t>(s * 32767));
          break;
        case Format::Int32:
          Put(bytes, static_cast<std::int32_t>(static_cast<double>(s) * 2147483647.0));
          break;
        case Format::Float:
          Put(bytes, s);
          break;
      }
    }
  }
  return bytes;
}

// Deliveries of random byte counts, odd ones among them, give the samples
// that one delivery of everything gives, in every format.
TEST(PcmUnpackerTest, DeliveriesOfAnyByteCountGiveTheWholeSamples) {
  std::mt19937 random(9);
  std::uniform_real_distribution<float> level(-1, 1);
  std::vector<float> mono(3001);
  for (float& v : mono) v = level(random);
  for (const Format format : {Format::UInt8, Format::Int16, Format::Int32, Format::Float}) {
    for (const int channels : {1, 2, 6}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(format)) + ", " + std::to_string(channels) + " channels");
      const std::string bytes = Deliver(mono, format, channels);
      std::vector<float> whole;
      PcmUnpacker(format, channels).Take(bytes.data(), bytes.size(), whole);
      ASSERT_EQ(whole.size(), mono.size());
      const float step = format == Format::UInt8 ? 2.0f / 127 : 1e-4f;
      const float mix = (1 + 0.5f * static_cast<float>(channels - 1)) / static_cast<float>(channels);
      for (std::size_t i = 0; i < mono.size(); ++i) ASSERT_NEAR(whole[i], mono[i] * mix, step) << i;

      PcmUnpacker unpacker(format, channels);
      std::vector<float> pieces;
      for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = std::min(bytes.size() - at, std::uniform_int_distribution<std::size_t>(0, 23)(random));
        const std::string delivery = bytes.substr(at, n);  // exactly sized
        unpacker.Take(delivery.data(), delivery.size(), pieces);
        at += n;
      }
      ASSERT_EQ(pieces, whole);
    }
  }
}

// Live listening dropped a delivery's odd last byte, and every later sample
// was read one byte out of place: Morse heard through a device that hands
// over odd byte counts decodes as what was sent.
TEST(PcmUnpackerTest, OddByteCountsMisalignedLiveSound) {
  KeyingSettings settings;
  settings.sampleRate = 16000;
  const std::string sent = "cq cq de corvane";
  std::vector<float> mono(4000, 0.0f);
  for (std::int16_t s : RenderMorse(EncodeMorse(sent), settings)) mono.push_back(s / 32768.0f);
  mono.resize(mono.size() + 4000, 0.0f);
  const std::string bytes = Deliver(mono, Format::Int16, 1);
  PcmUnpacker unpacker(Format::Int16, 1);
  MorseDecoder decoder(settings.sampleRate);
  std::string morse;
  std::vector<float> samples;
  for (std::size_t at = 0; at < bytes.size(); at += 1001) {
    samples.clear();
    unpacker.Take(bytes.data() + at, std::min<std::size_t>(1001, bytes.size() - at), samples);
    decoder.Feed(samples.data(), samples.size());
    morse += decoder.TakeMorse();
  }
  decoder.Finish();
  std::string text = DecodeMorse(morse + decoder.TakeMorse());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  EXPECT_EQ(text, sent);
}

}  // namespace
}  // namespace corvane
