// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// One real recording (data/README.md) written again at other rates, in other
// sample formats and channel layouts, read back as the program reads files:
// the decoded text must not change.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "morse/codec/decode_morse.h"
#include "morse/sound/audio_file.h"
#include "morse/sound/morse_decoder.h"

namespace corvane {
namespace {

// Each case runs one path: ReadMono loads the recording, Resample changes its rate if the case
// needs another, the test body spreads the samples over the channels and writes a temporary file,
// and DecodeFile reads that file back to text. The decoder takes its rate from the written file,
// so rate, format and channel layout are all tested through the reader.
const std::string kRecording = std::string(CORVANE_TEST_DATA) + "/machine-cq-18wpm.wav";

std::vector<float> ReadMono(const std::string& path, int* rate) {
  AudioFileReader reader;
  std::string error;
  // EXPECT rather than ASSERT, since ASSERT's bare return does not compile in a function that
  // returns a value.
  EXPECT_TRUE(reader.Open(path, &error)) << error;
  *rate = reader.SampleRate();
  std::vector<float> x, block(4096);
  while (const std::size_t n = reader.Read(block.data(), block.size())) x.insert(x.end(), block.begin(), block.begin() + n);
  return x;
}

std::string DecodeFile(const std::string& path) {
  int rate = 0;
  const std::vector<float> x = ReadMono(path, &rate);
  MorseDecoder decoder(rate);
  std::string morse;
  for (std::size_t at = 0; at < x.size(); at += 4096) {
    decoder.Feed(x.data() + at, std::min<std::size_t>(4096, x.size() - at));
    morse += decoder.TakeMorse();
  }
  // Finish comes before the last TakeMorse, so that what the decoder still held at the end of the
  // sound is in the text.
  decoder.Finish();
  return DecodeMorse(morse + decoder.TakeMorse());
}

// From `from` Hz to `to` Hz through a windowed sinc cut at 3.5 kHz (the
// recording holds nothing above), or below the new rate's half.
std::vector<float> Resample(const std::vector<float>& x, int from, int to) {
  // `step` is the distance between output samples in input samples, and `cutoff` is in cycles per
  // input sample. From 8000 to 4000 Hz they are 2 and min(3500, 1800) / 8000 = 0.225.
  const double step = static_cast<double>(from) / to, cutoff = std::min(3500.0, 0.45 * to) / from;
  // Going down in rate lowers the cutoff and widens the sinc, so the kernel grows with the step:
  // 32 input samples a side for a step of 2, 16 for any step up to 1.
  const int half = 16 * static_cast<int>(std::ceil(std::max(1.0, step)));
  std::vector<float> y(static_cast<std::size_t>(static_cast<double>(x.size()) / step));
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = static_cast<double>(i) * step;
    const long centre = static_cast<long>(t);
    double sum = 0;
    for (long k = centre - half + 1; k <= centre + half; ++k) {
      // Input beyond either end counts as silence.
      if (k < 0 || k >= static_cast<long>(x.size())) continue;
      const double d = t - static_cast<double>(k);
      // At d = 0 the quotient would be 0/0; its limit there is 2 * cutoff.
      const double sinc = std::abs(d) < 1e-9 ? 2 * cutoff : std::sin(2 * std::numbers::pi * cutoff * d) / (std::numbers::pi * d);
      // A Hann window, 1 at the centre and 0 at a distance of `half`, so the kernel ends without a
      // jump.
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * d / half);
      sum += x[static_cast<std::size_t>(k)] * sinc * window;
    }
    y[i] = static_cast<float>(sum);
  }
  return y;
}

struct Layout {
  const char* name;
  int rate;
  // The libsndfile container and sample encoding, or-ed together.
  int format;
  int channels;   // 1, or 2 with the sound on...
  int soundOn;    // ...both channels (-1), the left (0) or the right (1) only
};

class RecordingSweepTest : public ::testing::TestWithParam<Layout> {};

TEST_P(RecordingSweepTest, GivesTheSameText) {
  const Layout& c = GetParam();
  int rate = 0;
  std::vector<float> mono = ReadMono(kRecording, &rate);
  if (c.rate != rate) mono = Resample(mono, rate, c.rate);
  // Interleaved: for sound on the left only, each sample v becomes the pair v, 0.
  std::vector<float> frames;
  for (float v : mono)
    for (int ch = 0; ch < c.channels; ++ch) frames.push_back(c.soundOn < 0 || c.soundOn == ch ? v : 0.0f);
  // The process id and case name keep tests that run at the same time from sharing a file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("morse_sweep_" + std::to_string(getpid()) + "_" + c.name)).string();
  SF_INFO info{};
  info.samplerate = c.rate;
  info.channels = c.channels;
  info.format = c.format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  // The count is in frames, not floats, hence mono.size(): with two channels `frames` holds twice
  // as many values.
  sf_writef_float(f, frames.data(), static_cast<sf_count_t>(mono.size()));
  // Closing completes the file, so it must come before the decoding.
  sf_close(f);
  // EXPECT lets the test go on after a mismatch and remove its file.
  EXPECT_EQ(DecodeFile(path), "cq cq de m0zjo m0zjo pse k");
  std::filesystem::remove(path);
}

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingSweepTest,
    ::testing::Values(Layout{"asRecorded", 8000, kWav16, 1, -1}, Layout{"at4000", 4000, kWav16, 1, -1},
                      Layout{"at11025", 11025, kWav16, 1, -1}, Layout{"at16000", 16000, kWav16, 1, -1},
                      Layout{"at22050", 22050, kWav16, 1, -1}, Layout{"at44100", 44100, kWav16, 1, -1},
                      Layout{"at48000", 48000, kWav16, 1, -1}, Layout{"at96000", 96000, kWav16, 1, -1},
                      Layout{"unsigned8bit", 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, -1},
                      Layout{"pcm24", 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, -1},
                      Layout{"float", 8000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, -1},
                      Layout{"aLaw", 8000, SF_FORMAT_WAV | SF_FORMAT_ALAW, 1, -1},
                      Layout{"muLaw", 8000, SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, -1},
                      Layout{"flac", 8000, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, -1},
                      Layout{"oggVorbis", 8000, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, -1},
                      Layout{"stereo", 44100, kWav16, 2, -1}, Layout{"leftOnly", 44100, kWav16, 2, 0},
                      Layout{"rightOnly", 8000, kWav16, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane
