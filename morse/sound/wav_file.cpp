// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/wav_file.h"

namespace corvane {

namespace {

// RIFF is little-endian whatever the machine.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string WavHeader(std::uint64_t frames, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(frames * 2);
  std::string out;
  out += "RIFF";
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);  // fmt chunk size
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  Put(out, 2, 2);   // bytes per frame
  Put(out, 16, 2);  // bits per sample
  out += "data";
  Put(out, dataBytes, 4);
  return out;
}

void AppendWavSamples(std::string& out, const std::int16_t* samples, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) Put(out, static_cast<std::uint16_t>(samples[i]), 2);
}

std::string WavBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  std::string out = WavHeader(samples.size(), sampleRate);
  out.reserve(out.size() + 2 * samples.size());
  AppendWavSamples(out, samples.data(), samples.size());
  return out;
}

}  // namespace corvane
