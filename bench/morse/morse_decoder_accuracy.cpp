// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The decoder's character error rate by signal-to-noise ratio, speed and
// keying, with no hint of pitch or speed. Each case is written as a WAV file
// (with the sent text beside it) and decoded from that file, so that another
// decoder can be run on the very same files:
//   bench_morse_decoder_accuracy [--seed N] [--chars N] DIR   writes DIR/*.wav, prints our table
//   bench_morse_decoder_accuracy --compare DIR     our errors beside DIR/*.multimon.txt
//   bench_morse_decoder_accuracy --again DIR [CASE]  decodes DIR's files again (all, or those
//                                                    whose name holds CASE), for trying changes
// SNR is the key-down tone power over the noise power within 2,500 Hz: for
// white noise at sample rate fs, sigma^2 = P_noise_2500 * (fs/2) / 2500.
// The character error rate is the edit distance between the decoded and the
// sent text (lower case, single spaces) over the sent text's length.
#include <sndfile.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/morse/morse_signal.h"
#include "morse/sound/audio_file.h"
#include "morse/sound/morse_decoder.h"
#include "morse/sound/wav_file.h"

namespace {

using corvane::bench::Signal;

// One row of the benchmark. The name serves three times: as the stem of the case's files, as the
// key in cases.tsv that the later modes look files up by, and as the text that a CASE argument is
// matched against. As cases.tsv splits its fields at tabs, neither string may hold one.
struct Case {
  std::string name;
  std::string what;
  Signal signal;
  // With more than one channel, each holds a copy of the same samples.
  int channels = 1;
};

// The order of the list matters: Generate seeds each case by its place, so a case put in the
// middle gives the ones after it other text and noise. Add new cases at the end to keep earlier
// figures comparable.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  auto add = [&](const std::string& name, const std::string& what, Signal s, int channels = 1) {
    cases.push_back({name, what, s, channels});
  };
  // The plus flag writes the sign even for positive values, so 6.0 gives 20wpm_+6dB and -6.0 gives
  // 20wpm_-6dB, two distinct file names.
  for (double snr : {10.0, 6.0, 0.0, -3.0, -6.0, -10.0, -13.0}) {
    Signal s;
    s.snrDb = snr;
    char name[32];
    std::snprintf(name, sizeof name, "20wpm_%+gdB", snr);
    add(name, "20 WPM, 600 Hz", s);
  }
  // This one signal is changed step by step and add stores a copy each time, so a setting lasts
  // until it is put back. Hand keying, Farnsworth spacing, fading and the 44.1 kHz rate are each
  // undone before the next case; the 0 dB set near the end is meant for both pitch cases.
  Signal s;
  s.snrDb = 6;
  s.wpm = s.farnsworth = 8;
  add("8wpm_+6dB", "8 WPM, 600 Hz", s);
  s.wpm = s.farnsworth = 40;
  add("40wpm_+6dB", "40 WPM, 600 Hz", s);
  s.wpm = s.farnsworth = 20;
  s.hand = true;
  add("hand_+6dB", "20 WPM, hand keying +-15%", s);
  s.hand = false;
  s.wpm = 18;
  s.farnsworth = 8;
  add("farnsworth_+6dB", "Farnsworth 18/8 WPM", s);
  s.wpm = s.farnsworth = 20;
  s.fade = 0.6;
  add("fading_+6dB", "20 WPM, tone fading by 60%", s);
  s.fade = 0;
  s.rate = 44100;
  add("stereo44k_+6dB", "20 WPM, 44.1 kHz stereo", s, 2);
  s.rate = 8000;
  s.snrDb = 0;
  s.toneHz = 450;
  add("450Hz_0dB", "20 WPM, 450 Hz", s);
  s.toneHz = 900;
  add("900Hz_0dB", "20 WPM, 900 Hz", s);
  return cases;
}

std::string Path(const std::string& dir, const std::string& name, const char* suffix) {
  return (std::filesystem::path(dir) / (name + suffix)).string();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WriteSound(const std::string& path, const std::vector<float>& x, int rate, int channels) {
  // Samples are clamped before scaling, since a value past full scale would not fit in 16 bits.
  // Thus 1.7 becomes 32767, -1 becomes -32767 and 0.5 becomes 16384.
  std::vector<std::int16_t> pcm(x.size());
  for (std::size_t i = 0; i < x.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(x[i], -1.0f, 1.0f) * 32767));
  if (channels == 1) {
    std::ofstream(path, std::ios::binary) << corvane::WavBytes(pcm, rate);
    return true;
  }
  // libsndfile needs rate, channels and format filled in before it opens a file for writing; the
  // other fields start at zero.
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (f == nullptr) return false;
  std::vector<std::int16_t> interleaved;
  interleaved.reserve(pcm.size() * channels);
  for (std::int16_t v : pcm)
    for (int c = 0; c < channels; ++c) interleaved.push_back(v);
  // The count is in frames, not single values: 3 samples in stereo make 6 interleaved values but
  // are still 3 frames.
  sf_writef_short(f, interleaved.data(), static_cast<sf_count_t>(pcm.size()));
  sf_close(f);
  return true;
}

// Sound length divided by work time gives the "x realtime" column: 60 s of sound decoded in 0.5 s
// prints 120.
struct Decoded {
  std::string text;
  double pitch = 0, wpm = 0;
  double soundSeconds = 0, workSeconds = 0;
};

// Decodes a file as the program would.
Decoded DecodeFile(const std::string& path) {
  corvane::AudioFileReader reader;
  std::string error;
  if (!reader.Open(path, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(2);
  }
  // The clock starts once the file is open and stops before the Morse is turned into text, so the
  // time covers reading the samples and decoding them.
  const auto start = std::chrono::steady_clock::now();
  corvane::MorseDecoder decoder(reader.SampleRate());
  std::vector<float> block(4096);
  std::string morse;
  // A read of zero samples ends the loop. The last block may be short, so n is passed on and not
  // the block's size.
  while (std::size_t n = reader.Read(block.data(), block.size())) {
    decoder.Feed(block.data(), n);
    morse += decoder.TakeMorse();
  }
  // Whatever the decoder gives out only at the end of the sound is collected by a second TakeMorse
  // after Finish; without it the end of the text could be lost and count as errors.
  decoder.Finish();
  morse += decoder.TakeMorse();
  Decoded d;
  d.workSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  d.soundSeconds = static_cast<double>(reader.Frames()) / reader.SampleRate();
  d.text = corvane::bench::ToText(morse);
  d.pitch = decoder.PitchHz();
  d.wpm = decoder.Wpm();
  return d;
}

void PrintDefinition() {
  std::printf(
      "SNR: key-down tone power / white-noise power within 2,500 Hz (noise variance = P_noise_2500 * (fs/2) / 2500).\n"
      "CER: edit distance between decoded and sent text (lower case, single spaces) / sent length.\n"
      "No hint of pitch or speed is given.\n\n");
}

// Leaves the WAV file, the sent text and our decoded text for each case, plus cases.tsv, which
// DecodeAgain and Compare need to find them.
int Generate(const std::string& dir, std::size_t characters, unsigned firstSeed) {
  std::filesystem::create_directories(dir);
  PrintDefinition();
  std::printf("%-16s %-28s %6s %6s %8s %9s %8s %9s\n", "case", "signal", "SNR dB", "chars", "CER %",
              "pitch Hz", "WPM", "x realtime");
  std::ofstream list(Path(dir, "cases", ".tsv"));
  unsigned seed = firstSeed;
  for (const Case& c : Cases()) {
    // Text and sound draw on the same generator, text first, so a case depends on its seed, the
    // text length and this order. Seeds count up from the first one: with --seed 1 the third case
    // uses 3, which is what the second case uses with --seed 2, so runs with neighbouring seeds
    // are not independent samples.
    std::mt19937 random(seed++);
    const std::string text = corvane::bench::RandomText(random, characters);
    const std::vector<float> x = corvane::bench::MakeSound(corvane::bench::ToMorse(text), c.signal, random);
    const std::string wav = Path(dir, c.name, ".wav");
    if (!WriteSound(wav, x, c.signal.rate, c.channels)) {
      std::fprintf(stderr, "cannot write %s\n", wav.c_str());
      return 2;
    }
    std::ofstream(Path(dir, c.name, ".sent.txt")) << text << '\n';
    const Decoded got = DecodeFile(wav);
    std::ofstream(Path(dir, c.name, ".ours.txt")) << got.text << '\n';
    list << c.name << '\t' << c.what << '\t' << c.signal.snrDb << '\n';
    std::printf("%-16s %-28s %6.0f %6zu %8.2f %9.1f %8.1f %9.0f\n", c.name.c_str(), c.what.c_str(), c.signal.snrDb,
                text.size(), 100 * corvane::bench::CharacterErrorRate(got.text, text), got.pitch, got.wpm,
                got.soundSeconds / got.workSeconds);
    // Shows each row as soon as its case is done, even when the output goes to a pipe or file.
    std::fflush(stdout);
  }
  return 0;
}

// Peers print their text in lines of their own; only letters, figures,
// punctuation and spaces are kept.
std::string PeerText(const std::string& raw) {
  // A line break becomes a space so that words on either side stay apart: "AB", newline, "CD"
  // gives "AB CD". Other control characters, tabs included, and bytes from 0x7f up are dropped
  // without a space.
  std::string out;
  for (char c : raw) {
    if (c == '\n' || c == '\r') c = ' ';
    if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) out += c;
  }
  return out;
}

// Overwrites the .ours.txt files, so a later Compare shows the new results; the sound and sent
// text stay as they were.
int DecodeAgain(const std::string& dir, const std::string& only) {
  std::ifstream list(Path(dir, "cases", ".tsv"));
  if (!list) {
    std::fprintf(stderr, "cannot read %s\n", Path(dir, "cases", ".tsv").c_str());
    return 2;
  }
  std::string line;
  while (std::getline(list, line)) {
    const std::string name = line.substr(0, line.find('\t'));
    // A plain, case-sensitive substring test. An empty string matches every name, and "6dB" picks
    // both +6dB and -6dB cases.
    if (name.find(only) == std::string::npos) continue;
    const Decoded got = DecodeFile(Path(dir, name, ".wav"));
    std::ofstream(Path(dir, name, ".ours.txt")) << got.text << '\n';
    std::printf("%-16s %8.2f %9.1f %8.1f %9.0f\n", name.c_str(),
                100 * corvane::bench::CharacterErrorRate(got.text, ReadAll(Path(dir, name, ".sent.txt"))), got.pitch,
                got.wpm, got.soundSeconds / got.workSeconds);
    std::fflush(stdout);
  }
  return 0;
}

// Decodes nothing: our column comes from the .ours.txt files last written by Generate or
// DecodeAgain.
int Compare(const std::string& dir) {
  std::ifstream list(Path(dir, "cases", ".tsv"));
  if (!list) {
    std::fprintf(stderr, "cannot read %s\n", Path(dir, "cases", ".tsv").c_str());
    return 2;
  }
  PrintDefinition();
  std::printf("| %-16s | %-28s | %6s | %9s | %13s |\n", "case", "signal", "SNR dB", "ours CER %", "multimon-ng CER %");
  // Each rule is the column's width plus its two spaces. The last two headings are wider than
  // their print widths, so 10 and 17 characters give 12 and 19 dashes.
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(18, '-').c_str(), std::string(30, '-').c_str(),
              std::string(8, '-').c_str(), std::string(12, '-').c_str(), std::string(19, '-').c_str());
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    std::string name, what, snr;
    std::getline(fields, name, '\t');
    std::getline(fields, what, '\t');
    std::getline(fields, snr, '\t');
    const std::string sent = ReadAll(Path(dir, name, ".sent.txt"));
    const std::string ours = ReadAll(Path(dir, name, ".ours.txt"));
    const std::string peerPath = Path(dir, name, ".multimon.txt");
    // A case with no peer output keeps the dash, so it can't be taken for an error rate of zero.
    char peer[32] = "-";
    if (std::filesystem::exists(peerPath))
      std::snprintf(peer, sizeof peer, "%.2f",
                    100 * corvane::bench::CharacterErrorRate(PeerText(ReadAll(peerPath)), sent));
    std::printf("| %-16s | %-28s | %6s | %10.2f | %17s |\n", name.c_str(), what.c_str(), snr.c_str(),
                100 * corvane::bench::CharacterErrorRate(ours, sent), peer);
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::size_t characters = 500;
  unsigned seed = 1;
  std::vector<std::string> args(argv + 1, argv + argc);
  // The seed is taken only as the first option, so --seed 5 --chars 200 DIR works while the
  // reverse order ends in the usage message.
  if (args.size() >= 3 && args[0] == "--seed") {
    seed = static_cast<unsigned>(std::strtoul(args[1].c_str(), nullptr, 10));
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() == 2 && args[0] == "--compare") return Compare(args[1]);
  if ((args.size() == 2 || args.size() == 3) && args[0] == "--again")
    return DecodeAgain(args[1], args.size() == 3 ? args[2] : "");
  if (args.size() == 3 && args[0] == "--chars") {
    characters = static_cast<std::size_t>(std::strtoul(args[1].c_str(), nullptr, 10));
    args.erase(args.begin(), args.begin() + 2);
  }
  // strtoul gives 0 for text that is not a number, so a bad --chars value ends here too.
  if (args.size() != 1 || characters == 0) {
    std::fprintf(stderr, "usage: bench_morse_decoder_accuracy [--seed N] [--chars N] DIR | --compare DIR | --again DIR [CASE]\n");
    return 2;
  }
  return Generate(args[0], characters, seed);
}
