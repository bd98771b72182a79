// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/morse_wav.h"

#include <string>
#include <vector>

#include "files/byte_file.h"
#include "morse/sound/tone_generator.h"
#include "morse/sound/wav_file.h"

namespace corvane {

namespace {

// Turns Morse text into a sound file block by block. SaveMorseWav clamps the settings, checks the
// generator's frame count against the limit, and hands ByteFile::Save the full size with a
// callback. The callback returns the header first, then blocks of up to 65536 frames.
constexpr std::size_t kBlockFrames = 1 << 16;

}  // namespace

void SaveMorseWav(const QString& path, std::string_view morse, const KeyingSettings& keying) {
  const KeyingSettings settings = ClampKeying(keying);
  ToneGenerator generator(TimeMorse(morse, settings), settings);
  const std::uint64_t frames = generator.FramesTotal();
  const double rate = settings.sampleRate;
  if (frames > kMostWavFrames) throw WavTooLong(static_cast<double>(frames) / rate, kMostWavFrames / rate);
  std::string bytes = WavHeader(frames, settings.sampleRate);
  bool headerGiven = false;
  std::vector<std::int16_t> block(kBlockFrames);
  // Each frame is one 16-bit sample, so 48000 frames add 96000 bytes to the header.
  ByteFile::Save(path, bytes.size() + 2 * frames, [&]() -> std::string_view {
    if (!headerGiven) {
      headerGiven = true;
      return bytes;
    }
    // The string is reused, so a returned view holds only until the next call.
    bytes.clear();
    AppendWavSamples(bytes, block.data(), generator.Fill(block.data(), block.size()));
    return bytes;
  });
}

}  // namespace corvane
