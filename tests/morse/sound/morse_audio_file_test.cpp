// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "morse/sound/audio_file.h"
#include "morse/sound/wav_file.h"

namespace corvane {
namespace {

// Makes sound files in a directory of its own and reads them back through the audio reader. The
// files come from three sources: the program's own WAV writer, libsndfile for other formats, and a
// header built by hand that can claim any rate. Whatever the source, the reader must give one
// float per frame, the mean of its channels, and 0 once the end is reached. Files it cannot read
// must be refused with one line that says why.
class AudioFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("morse_audio_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// Reads a little-endian number from its highest byte down. The bytes 22 56 in hex give 0x5622,
// which is 22050. The cast keeps bytes from 0x80 up from being extended with their sign.
std::uint32_t Le(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST_F(AudioFileTest, WavBytesReadBackSampleForSample) {
  // Both ends of the 16-bit range are included, where a wrong scale or sign would show.
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 12345, -2};
  const std::string wav = WavBytes(samples, 22050);
  // A header of 44 bytes and two for each of the seven samples, 58 in all.
  ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  // The size leaves out the RIFF tag and the size field itself: 58 - 8 = 50.
  EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le(wav, 16, 4), 16u);     // fmt size
  EXPECT_EQ(Le(wav, 20, 2), 1u);      // PCM
  EXPECT_EQ(Le(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(Le(wav, 24, 4), 22050u);  // frames a second
  EXPECT_EQ(Le(wav, 28, 4), 44100u);  // bytes a second
  EXPECT_EQ(Le(wav, 32, 2), 2u);      // bytes a frame
  EXPECT_EQ(Le(wav, 34, 2), 16u);     // bits
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Le(wav, 40, 4), 2 * samples.size());
  // The third sample starts at 44 + 2 * 2 = 48.
  EXPECT_EQ(Le(wav, 48, 2), 0xffffu);  // -1, little-endian

  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the reader opens it.
  std::ofstream(Path("out.wav"), std::ios::binary) << wav;
  AudioFileReader reader;
  std::string error;
  ASSERT_TRUE(reader.Open(Path("out.wav"), &error)) << error;
  EXPECT_EQ(reader.SampleRate(), 22050);
  EXPECT_EQ(reader.Channels(), 1);
  EXPECT_EQ(reader.Frames(), static_cast<std::int64_t>(samples.size()));
  // Room for five more than there are, so the reader has to report the smaller number.
  std::vector<float> got(samples.size() + 5);
  ASSERT_EQ(reader.Read(got.data(), got.size()), samples.size());
  // Dividing by 32768 takes -32768 to exactly -1 and 32767 to just below 1.
  for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_FLOAT_EQ(got[i], samples[i] / 32768.0f) << i;
  EXPECT_EQ(reader.Read(got.data(), got.size()), 0u);
}

// Files that others make: float stereo at 44.1 kHz and 24-bit PCM at 8 kHz,
// read in small blocks.
TEST_F(AudioFileTest, StereoFloatAndOtherRatesMixDownToMono) {
  struct Format {
    const char* name;
    int format, rate, channels;
  };
  for (const Format& f : {Format{"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2},
                          Format{"pcm24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 8000, 1},
                          Format{"stereo.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2}}) {
    SCOPED_TRACE(f.name);
    const int frames = 1000;
    std::vector<float> interleaved;
    std::vector<float> expected;
    for (int i = 0; i < frames; ++i) {
      // Steps of 1/128 are exact in 16 bits, so the formats add no rounding of their own. For the
      // first stereo frame, -0.78125 and -0.25 mix to -0.515625.
      const float left = static_cast<float>((i % 200) - 100) / 128.0f;
      const float right = f.channels == 2 ? -0.25f : left;
      interleaved.push_back(left);
      if (f.channels == 2) interleaved.push_back(right);
      expected.push_back(f.channels == 2 ? (left + right) / 2 : left);
    }
    SF_INFO info{};
    info.samplerate = f.rate;
    info.channels = f.channels;
    info.format = f.format;
    SNDFILE* out = sf_open(Path(f.name).c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    ASSERT_EQ(sf_writef_float(out, interleaved.data(), frames), frames);
    // Closing writes out the rest of the data and the final header; reading before that could find
    // a short file.
    sf_close(out);

    AudioFileReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(Path(f.name), &error)) << error;
    EXPECT_EQ(reader.SampleRate(), f.rate);
    EXPECT_EQ(reader.Channels(), f.channels);
    EXPECT_EQ(reader.Frames(), frames);
    std::vector<float> got;
    // 37 does not divide 1000: after 27 full blocks, 999 frames, the last read gives a single one,
    // so a short block is covered too.
    std::vector<float> block(37);
    while (std::size_t n = reader.Read(block.data(), block.size())) got.insert(got.end(), block.begin(), block.begin() + n);
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < frames; ++i) ASSERT_NEAR(got[i], expected[i], 1e-4) << i;
  }
}

TEST_F(AudioFileTest, UnreadableFilesGiveOneLine) {
  std::ofstream(Path("text.wav")) << "this is not sound\n";
  for (const std::string& path : {Path("missing.wav"), Path("text.wav"), dir_.string()}) {
    AudioFileReader reader;
    std::string error;
    EXPECT_FALSE(reader.Open(path, &error)) << path;
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(error.rfind("cannot read " + path + ": ", 0), 0u) << error;
    // A reason must follow the prefix.
    EXPECT_GT(error.size(), ("cannot read " + path + ": ").size()) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    float sample;
    // A reader that failed to open must still answer a read, with nothing.
    EXPECT_EQ(reader.Read(&sample, 1), 0u);
  }
}

// A WAV file whose header says what the test wants, its samples a ramp.
std::string ClaimingWav(std::uint32_t rate, int channels, int frames) {
  // Writes the lowest byte first, the reverse of Le().
  auto put = [](std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  std::string samples;
  // Odd channels lie 64 above even ones, so a mix that dropped channels would show. The largest
  // value, 99 * 256 + 64 = 25408, fits in 16 bits.
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) put(samples, static_cast<std::uint16_t>((f % 100) * 256 + c % 2 * 64), 2);
  std::string wav = "RIFF";
  // The 44 bytes of the header less the first 8 make 36.
  put(wav, static_cast<std::uint32_t>(36 + samples.size()), 4);
  wav += "WAVEfmt ";
  put(wav, 16, 4);
  put(wav, 1, 2);
  put(wav, static_cast<std::uint32_t>(channels), 2);
  put(wav, rate, 4);
  // Unsigned arithmetic wraps here: 2147483647 Hz with two channels gives 4294967292 in this
  // field.
  put(wav, rate * static_cast<std::uint32_t>(channels) * 2, 4);
  put(wav, static_cast<std::uint32_t>(channels) * 2, 2);
  put(wav, 16, 2);
  wav += "data";
  put(wav, static_cast<std::uint32_t>(samples.size()), 4);
  return wav + samples;
}

// Rates from 1 Hz to 4 MHz are read, and many channels are mixed however
// many frames are asked for at once; a claim past 4 MHz is refused, saying
// what it claims. A pipe is not opened (its open waited for a writer) and a
// folder is said to be one.
TEST_F(AudioFileTest, HeaderClaimsAndNodesThatAreNoFiles) {
  // The two rates around 4 MHz fix the limit exactly: 4000000 opens and 4000001 does not.
  struct Case {
    std::uint32_t rate;
    int channels;
    bool opens;
  } const cases[] = {{1, 1, true}, {4'000'000, 1, true}, {48000, 1024, true}, {4'000'001, 1, false},
                     {2'147'483'647, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
    const int frames = 300;
    std::ofstream(Path("claims.wav"), std::ios::binary) << ClaimingWav(c.rate, c.channels, frames);
    AudioFileReader reader;
    AudioFileError error;
    ASSERT_EQ(reader.Open(Path("claims.wav"), &error), c.opens) << error.Line("claims.wav");
    if (!c.opens) {
      EXPECT_EQ(error.kind, AudioFileError::Kind::RateOutOfRange);
      EXPECT_EQ(error.Line("x.wav"), "cannot read x.wav: its header claims a sample rate of " + std::to_string(c.rate) +
                                         " Hz; 1 Hz to 4 MHz can be read");
      continue;
    }
    std::vector<float> got(100000);  // more than is read in one go for 1024 channels
    // Far more is asked for than the file holds, so the count must be the 300 frames there are.
    ASSERT_EQ(reader.Read(got.data(), got.size()), static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f) {
      // Half of the 1024 channels carry the extra 64, so the mean rises by 32 steps of 1/32768.
      const float odd = c.channels > 1 ? 64 / 32768.0f / 2 : 0;
      ASSERT_NEAR(got[f], (f % 100) * 256 / 32768.0f + odd, 1e-6) << f;
    }
  }

  ASSERT_EQ(::mkfifo(Path("pipe.wav").c_str(), 0600), 0);
  for (const auto& [path, kind, line] :
       {std::tuple{Path("pipe.wav"), AudioFileError::Kind::NotAFile, "it is a named pipe, not a file"},
        std::tuple{dir_.string(), AudioFileError::Kind::Folder, "it is a folder"}}) {
    AudioFileReader reader;
    AudioFileError error;
    EXPECT_FALSE(reader.Open(path, &error));
    // The kind is checked apart from the text, since callers can act on it without reading the
    // line.
    EXPECT_EQ(error.kind, kind);
    EXPECT_EQ(error.Line(path), "cannot read " + path + ": " + line);
  }
}

}  // namespace
}  // namespace corvane
