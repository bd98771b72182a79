// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The decoder's character error rate on band conditions, other generators'
// sound and real recordings, with no hint of pitch or speed. Every case is a
// sound file in one folder, with the sent text and the pitch, speed and
// noise level beside it, so that other decoders read the very same files:
//   bench_morse_decoder_accuracy generate DIR [--chars N] [--seed N] [--only TEXT]
//       writes the generated cases (DIR/NAME.wav, .sent.txt, a line in cases.tsv)
//   bench_morse_decoder_accuracy import DIR NAME WHAT FILE SENT.txt TONE WPM [SNR SEED]
//       adds a case from a file, with white noise at SNR dB added if given
//   bench_morse_decoder_accuracy decode DIR [TEXT]
//       decodes the cases (all, or those whose name holds TEXT) into NAME.ours.txt
//   bench_morse_decoder_accuracy table DIR
//       ours beside NAME.fldigi.txt and NAME.multimon.txt where present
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
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/morse/morse_signal.h"
#include "morse/band/band_sound.h"
#include "morse/sound/audio_file.h"
#include "morse/sound/morse_decoder.h"

namespace {

namespace bench = corvane::bench;
using corvane::Band;
using corvane::Sender;

// One generated condition. Generate copies `sender` and `band` but then overwrites the sender's
// pitch, keying and dot length and the band's SNR, so a case must set `toneHz`, `wpm` and `snrDb`
// here, not inside those two.
struct Case {
  std::string name, what;
  double snrDb = 6;
  double wpm = 20, toneHz = 600;
  int rate = 8000, channels = 1;
  Band band;
  Sender sender;  // the first sender's conditions (its keying is made from the text)
  // Zero switches this and the next field off. Generate tests `secondWpm` first, so a case that
  // sets both gets the speed change and no Farnsworth spacing.
  double farnsworth = 0;   // overall speed, when slower
  double secondWpm = 0;    // the sender changes to this speed halfway
  bool second = false;     // another station: offset and level below
  // The offset is added to `toneHz` and may be negative: 600 Hz with -200 puts the other station
  // at 400 Hz. The start is in seconds.
  double secondOffsetHz = 150, secondDb = 0, secondStart = 5;
};

// The order is part of the result: Generate gives each case a seed by its place in this list. A
// case put in the middle changes the text and noise of all that follow; one added at the end
// leaves the others as they were.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  // `change` runs last, so it can override what was set before it, the SNR included.
  auto add = [&](std::string name, std::string what, double snr, auto change) {
    Case c;
    c.name = std::move(name);
    c.what = std::move(what);
    c.snrDb = snr;
    change(c);
    cases.push_back(c);
  };
  auto none = [](Case&) {};
  for (double snr : {10.0, 6.0, 0.0, -3.0, -6.0, -10.0, -13.0}) {
    char name[32];
    // `%+g` writes the sign and drops needless decimals: 10.0 gives "white_+10dB" and -3.0 gives
    // "white_-3dB". Zero becomes "white_+0dB", unlike the "_0dB" ending of the other cases, which
    // matters when picking cases by name.
    std::snprintf(name, sizeof name, "white_%+gdB", snr);
    add(name, "20 WPM, 600 Hz", snr, none);
  }
  add("8wpm_+6dB", "8 WPM", 6, [](Case& c) { c.wpm = 8; });
  add("40wpm_+6dB", "40 WPM", 6, [](Case& c) { c.wpm = 40; });
  add("farnsworth_+6dB", "Farnsworth 18/8 WPM", 6, [](Case& c) { c.wpm = 18, c.farnsworth = 8; });
  add("stereo44k_+6dB", "44.1 kHz stereo", 6, [](Case& c) { c.rate = 44100, c.channels = 2; });
  add("450Hz_0dB", "450 Hz", 0, [](Case& c) { c.toneHz = 450; });
  add("900Hz_0dB", "900 Hz", 0, [](Case& c) { c.toneHz = 900; });
  for (double snr : {6.0, 0.0}) {
    const std::string at = snr > 0 ? "_+6dB" : "_0dB";
    add("drift30" + at, "drifts +30 Hz", snr, [](Case& c) { c.sender.driftHz = 30; });
    add("drift150" + at, "drifts +150 Hz", snr, [](Case& c) { c.sender.driftHz = 150; });
    add("drift-300" + at, "drifts -300 Hz (from 700)", snr, [](Case& c) { c.toneHz = 700, c.sender.driftHz = -300; });
    add("chirp" + at, "chirp 60 Hz, 20 ms", snr, [](Case& c) { c.sender.chirpHz = 60; });
    add("fade10" + at, "QSB 10 dB, 0.1 Hz", snr, [](Case& c) { c.sender.fadeDb = 10; });
    add("fade20" + at, "QSB 20 dB, 0.1 Hz", snr, [](Case& c) { c.sender.fadeDb = 20; });
    add("weight1.4" + at, "weight 1.4", snr, [](Case& c) { c.sender.weight = 1.4; });
    add("weight0.6" + at, "weight 0.6", snr, [](Case& c) { c.sender.weight = 0.6; });
    add("weight1.6" + at, "weight 1.6", snr, [](Case& c) { c.sender.weight = 1.6; });
    add("second0dB" + at, "2nd station 150 Hz up, 0 dB", snr, [](Case& c) { c.second = true; });
    add("second-3dB" + at, "2nd station 150 Hz up, -3 dB", snr, [](Case& c) { c.second = true, c.secondDb = -3; });
    add("speed20-32" + at, "20 then 32 WPM", snr, [](Case& c) { c.secondWpm = 32; });
    add("speed30-12" + at, "30 then 12 WPM", snr, [](Case& c) { c.wpm = 30, c.secondWpm = 12; });
    add("hand20" + at, "hand keying, 20% spread", snr, [](Case& c) { c.sender.spread = 0.2; });
    // Several troubles at once. With `secondStart` at 0 the other station is there from the
    // beginning, so there is no clear stretch of the first sender to settle on.
    add("static" + at, "crashes, hum, weight 0.7, 2nd -6 dB", snr, [](Case& c) {
      c.band.crashesPerSecond = 1;
      c.band.humDb = -6;
      c.sender.weight = 0.7;
      c.second = true, c.secondDb = -6, c.secondOffsetHz = -200, c.secondStart = 0;
    });
  }
  return cases;
}

// The suffix is joined on as text. Replacing the extension instead would cut names that hold a
// dot, such as "weight1.4_+6dB".
std::string Path(const std::string& dir, const std::string& name, const char* suffix) {
  return (std::filesystem::path(dir) / (name + suffix)).string();
}

// A file that cannot be opened reads as an empty string; a caller that must tell the two apart
// checks for the file first, as Cer does.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Returns false when the file cannot be opened for writing. Every channel carries the same
// samples: mono a, b becomes a, a, b, b in stereo.
bool WriteSound(const std::string& path, const std::vector<float>& mono, int rate, int channels) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (f == nullptr) return false;
  std::vector<float> interleaved;
  interleaved.reserve(mono.size() * channels);
  for (float v : mono)
    for (int c = 0; c < channels; ++c) interleaved.push_back(v);
  // This call counts frames, not single values, hence the mono length whatever the number of
  // channels.
  sf_writef_float(f, interleaved.data(), static_cast<sf_count_t>(mono.size()));
  sf_close(f);
  return true;
}

// The noise's level: the RMS of the quietest fifth of 50 ms blocks.
double NoiseRms(const std::vector<float>& x, int rate) {
  // 50 ms is 400 samples at 8,000 Hz, and it fits inside the gaps between words: at 20 WPM a dot
  // lasts 60 ms and a word gap 420 ms. The quietest blocks are thus mostly key-up sound. A last,
  // partial block is left out.
  const std::size_t block = static_cast<std::size_t>(rate / 20);
  std::vector<double> powers;
  for (std::size_t at = 0; at + block <= x.size(); at += block) {
    double p = 0;
    for (std::size_t i = at; i < at + block; ++i) p += static_cast<double>(x[i]) * x[i];
    powers.push_back(p / static_cast<double>(block));
  }
  if (powers.empty()) return 0;
  std::sort(powers.begin(), powers.end());
  double sum = 0;
  // At least one block, or fewer than five would divide by zero: 3 / 5 is 0 in whole numbers.
  // Powers are averaged first and the root taken after, which gives a true RMS over the chosen
  // blocks.
  const std::size_t n = std::max<std::size_t>(1, powers.size() / 5);
  for (std::size_t i = 0; i < n; ++i) sum += powers[i];
  return std::sqrt(sum / static_cast<double>(n));
}

void AddToList(const std::string& dir, const std::string& name, const std::string& what, double snr, double tone,
               double wpm, double noise) {
  // Appending lets `generate --only` and `import` add to a folder that already has cases. A case
  // made again gets a second line, and List returns both. List relies on this order of columns and
  // on tabs appearing nowhere inside a field; it leaves the noise column unread.
  std::ofstream list(Path(dir, "cases", ".tsv"), std::ios::app);
  list << name << '\t' << what << '\t' << snr << '\t' << tone << '\t' << wpm << '\t' << noise << '\n';
}

int Generate(const std::string& dir, std::size_t characters, unsigned seed, const std::string& only) {
  std::filesystem::create_directories(dir);
  for (const Case& c : Cases()) {
    // Counted before the filter, so that a case made alone with `--only` has the same seed as in a
    // full run. With `--seed 1` the first case uses 2, the second 3. An empty `only` is found in
    // every name and skips nothing.
    ++seed;
    if (c.name.find(only) == std::string::npos) continue;
    // One generator supplies the text, then the second station's text, then RenderBand. An added
    // or moved draw changes everything drawn after it.
    std::mt19937 random(seed);
    const std::string text = bench::RandomText(random, characters);
    std::vector<Sender> senders;
    if (c.secondWpm > 0) {
      // Halfway, at a word's start.
      std::size_t half = text.find(' ', text.size() / 2);
      // With no space after the middle, the whole text is sent at the first speed and the second
      // part is empty.
      if (half == std::string::npos) half = text.size();
      Sender first = corvane::SenderFor(bench::ToMorse(text.substr(0, half)), c.wpm, c.toneHz);
      const Sender rest = corvane::SenderFor(bench::ToMorse(text.substr(half)), c.secondWpm, c.toneHz);
      // The two parts were timed separately, so the word gap between them is put in by hand: seven
      // dots at the first speed, 0.42 s at 20 WPM.
      first.elements.push_back({false, 7 * first.dotSeconds, 0, 0});
      first.elements.insert(first.elements.end(), rest.elements.begin(), rest.elements.end());
      senders.push_back(first);
    } else if (c.farnsworth > 0) {
      corvane::KeyingSettings k;
      k.wpm = c.wpm;
      k.farnsworthWpm = c.farnsworth;
      // The empty text yields a sender with the right pitch and dot length but no keying of its
      // own; TimeMorse then supplies elements with the slower overall spacing.
      Sender s = corvane::SenderFor("", c.wpm, c.toneHz);
      s.elements = corvane::TimeMorse(bench::ToMorse(text), k);
      senders.push_back(s);
    } else {
      senders.push_back(corvane::SenderFor(bench::ToMorse(text), c.wpm, c.toneHz));
    }
    // A reference into `senders`: it must not be used after the `push_back` for the second
    // station, which may move the elements.
    Sender& main = senders.front();
    const std::vector<corvane::KeyElement> elements = main.elements;
    const double dot = main.dotSeconds;
    // The assignment takes over drift, fading, weight and the like from the case, but also wipes
    // the keying, which is why the elements and dot length were saved above and are put back
    // below.
    main = c.sender;
    main.elements = elements;
    main.dotSeconds = dot;
    main.toneHz = c.toneHz;
    // Three fifths of the characters at 18 WPM: for 200 characters at 20 WPM, taking 11 dots a
    // character, the first sender needs about 132 s and the other's 120 about 88 s, plus its start
    // at 5 s.
    if (c.second) {
      // It ends before the first sender does: the text to read is the first's.
      Sender other = corvane::SenderFor(bench::ToMorse(bench::RandomText(random, characters * 3 / 5)), 18,
                                        c.toneHz + c.secondOffsetHz);
      other.levelDb = c.secondDb;
      other.startSeconds = c.secondStart;
      senders.push_back(other);
    }
    Band band = c.band;
    band.snrDb = c.snrDb;
    const std::vector<float> x = corvane::RenderBand(senders, band, c.rate, random);
    const std::string wav = Path(dir, c.name, ".wav");
    if (!WriteSound(wav, x, c.rate, c.channels)) {
      std::fprintf(stderr, "cannot write %s\n", wav.c_str());
      return 2;
    }
    std::ofstream(Path(dir, c.name, ".sent.txt")) << text << '\n';
    // The speed listed is the case's first one: 20 for "speed20-32", and the character speed of 18
    // for the Farnsworth case.
    AddToList(dir, c.name, c.what, c.snrDb, c.toneHz, c.wpm, NoiseRms(x, c.rate));
  }
  return 0;
}

// Ends the program with status 2 if the file cannot be opened, so callers get a usable rate and
// need no check.
std::vector<float> ReadMono(const std::string& path, int* rate) {
  corvane::AudioFileReader reader;
  std::string error;
  if (!reader.Open(path, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(2);
  }
  *rate = reader.SampleRate();
  std::vector<float> x, block(4096);
  while (std::size_t n = reader.Read(block.data(), block.size())) x.insert(x.end(), block.begin(), block.begin() + n);
  return x;
}

// The key-down power: the loudest tenth of 20 ms blocks.
double TonePower(const std::vector<float>& x, int rate) {
  const std::size_t block = static_cast<std::size_t>(rate / 50);
  std::vector<double> powers;
  for (std::size_t at = 0; at + block <= x.size(); at += block) {
    double p = 0;
    for (std::size_t i = at; i < at + block; ++i) p += static_cast<double>(x[i]) * x[i];
    powers.push_back(p / static_cast<double>(block));
  }
  if (powers.empty()) return 0;
  std::sort(powers.begin(), powers.end());
  // The quietest block of the loudest tenth, not their mean: of 100 sorted blocks, the one at
  // index 90. A few short crashes louder than the tone therefore do not raise the result.
  return powers[powers.size() * 9 / 10];
}

int Import(const std::string& dir, const std::vector<std::string>& a) {
  // NAME WHAT FILE SENT TONE WPM [SNR SEED]
  std::filesystem::create_directories(dir);
  int rate = 0;
  std::vector<float> x = ReadMono(a[2], &rate);
  // Stays infinite when no noise is added; the list then holds "inf", which Table shows as
  // "clean".
  double snr = INFINITY;
  if (a.size() >= 8) {
    snr = std::strtod(a[6].c_str(), nullptr);
    std::mt19937 random(static_cast<unsigned>(std::strtoul(a[7].c_str(), nullptr, 10)));
    // A sine of amplitude A has the power A² / 2, so a power of 0.125 gives 0.5. The SNR asked for
    // counts the added noise alone; noise already in the recording comes on top.
    const double amplitude = std::sqrt(2 * TonePower(x, rate));
    double peak = 0;
    std::normal_distribution<double> white(0, amplitude * corvane::NoisePerAmplitude(snr, rate));
    std::vector<double> y(x.size());
    // Stores the noisy sample and measures it in one step. The sum stays in double, beyond full
    // scale if need be, until the peak is known.
    for (std::size_t i = 0; i < x.size(); ++i) peak = std::max(peak, std::abs(y[i] = x[i] + white(random)));
    // Keeps the sum from clipping in the 16-bit file. Tone and noise shrink alike, so the SNR
    // holds: a peak of 1.98 halves everything. Quieter sound is not raised.
    const double scale = peak > 0.99 ? 0.99 / peak : 1;
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(y[i] * scale);
  }
  if (!WriteSound(Path(dir, a[0], ".wav"), x, rate, 1)) return 2;
  std::ofstream(Path(dir, a[0], ".sent.txt")) << ReadAll(a[3]);
  AddToList(dir, a[0], a[1], snr, std::strtod(a[4].c_str(), nullptr), std::strtod(a[5].c_str(), nullptr),
            NoiseRms(x, rate));
  return 0;
}

struct Decoded {
  std::string text;
  double pitch = 0, wpm = 0, snr = 0;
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
  // Started after opening, so the time covers reading and decoding, but not opening the file or
  // turning Morse into text.
  const auto start = std::chrono::steady_clock::now();
  corvane::MorseDecoder decoder(reader.SampleRate(), corvane::MorseAlphabet::Latin);
  std::vector<float> block(4096);
  std::string morse;
  while (std::size_t n = reader.Read(block.data(), block.size())) {
    decoder.Feed(block.data(), n);
    morse += decoder.TakeMorse();
  }
  // Text still held back for want of later sound comes out only once the decoder knows the sound
  // has ended, hence the second TakeMorse.
  decoder.Finish();
  morse += decoder.TakeMorse();
  Decoded d;
  d.workSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  d.soundSeconds = static_cast<double>(reader.Frames()) / reader.SampleRate();
  d.text = bench::ToText(morse);
  d.pitch = decoder.PitchHz();
  d.wpm = decoder.Wpm();
  d.snr = decoder.SnrDb();
  return d;
}

// Kept as the strings in the file, so Table prints them unchanged and can recognise "inf".
struct Listed {
  std::string name, what, snr, tone, wpm;
};

std::vector<Listed> List(const std::string& dir) {
  std::ifstream list(Path(dir, "cases", ".tsv"));
  if (!list) {
    std::fprintf(stderr, "cannot read %s\n", Path(dir, "cases", ".tsv").c_str());
    std::exit(2);
  }
  std::vector<Listed> out;
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    Listed l;
    std::getline(fields, l.name, '\t');
    std::getline(fields, l.what, '\t');
    std::getline(fields, l.snr, '\t');
    std::getline(fields, l.tone, '\t');
    std::getline(fields, l.wpm, '\t');
    out.push_back(l);
  }
  return out;
}

int Decode(const std::string& dir, const std::string& only) {
  std::printf("%-20s %8s %9s %8s %8s %10s\n", "case", "CER %", "pitch Hz", "WPM", "SNR dB", "x realtime");
  for (const Listed& l : List(dir)) {
    if (l.name.find(only) == std::string::npos) continue;
    const Decoded got = DecodeFile(Path(dir, l.name, ".wav"));
    // Table reads this file, so decoding has to come before it for our column to be filled.
    std::ofstream(Path(dir, l.name, ".ours.txt")) << got.text << '\n';
    std::printf("%-20s %8.2f %9.1f %8.1f %8.1f %10.0f\n", l.name.c_str(),
                100 * bench::CharacterErrorRate(got.text, ReadAll(Path(dir, l.name, ".sent.txt"))), got.pitch, got.wpm,
                got.snr, got.soundSeconds / got.workSeconds);
    std::fflush(stdout);
  }
  return 0;
}

// Peers print their text in lines of their own; only letters, figures,
// punctuation and spaces are kept.
std::string PeerText(const std::string& raw) {
  std::string out;
  for (char c : raw) {
    // A line break becomes a space so that words on either side stay apart: "CQ\nDE" reads "CQ
    // DE". Other control characters and bytes outside ASCII are dropped; the casts keep the
    // comparison right where `char` is signed.
    if (c == '\n' || c == '\r') c = ' ';
    if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) out += c;
  }
  return out;
}

std::string Cer(const std::string& path, const std::string& sent) {
  // The dash tells a decoder that was not run from one that ran and read nothing.
  if (!std::filesystem::exists(path)) return "-";
  char s[32];
  std::snprintf(s, sizeof s, "%.1f", 100 * bench::CharacterErrorRate(PeerText(ReadAll(path)), sent));
  return s;
}

int Table(const std::string& dir) {
  std::printf("| case | signal | SNR dB | chars | ours CER %% | fldigi CER %% | multimon-ng CER %% |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const Listed& l : List(dir)) {
    const std::string sent = ReadAll(Path(dir, l.name, ".sent.txt"));
    const std::string snr = l.snr == "inf" ? "clean" : l.snr;
    std::printf("| %s | %s | %s | %zu | %s | %s | %s |\n", l.name.c_str(), l.what.c_str(), snr.c_str(),
                bench::Fold(sent).size(), Cer(Path(dir, l.name, ".ours.txt"), sent).c_str(),
                Cer(Path(dir, l.name, ".fldigi.txt"), sent).c_str(), Cer(Path(dir, l.name, ".multimon.txt"), sent).c_str());
  }
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: bench_morse_decoder_accuracy generate DIR [--chars N] [--seed N] [--only TEXT]\n"
               "       bench_morse_decoder_accuracy import DIR NAME WHAT FILE SENT.txt TONE WPM [SNR SEED]\n"
               "       bench_morse_decoder_accuracy decode DIR [TEXT]\n"
               "       bench_morse_decoder_accuracy table DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return Usage();
  const std::string command = args[0], dir = args[1];
  // From here on `args` holds only what follows the folder, so for `import` the name is at index
  // 0.
  args.erase(args.begin(), args.begin() + 2);
  if (command == "generate") {
    std::size_t characters = 200;
    unsigned seed = 1;
    std::string only;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
      if (args[i] == "--chars") characters = static_cast<std::size_t>(std::strtoul(args[i + 1].c_str(), nullptr, 10));
      else if (args[i] == "--seed") seed = static_cast<unsigned>(std::strtoul(args[i + 1].c_str(), nullptr, 10));
      else if (args[i] == "--only") only = args[i + 1];
      else return Usage();
    }
    // The loop above takes pairs and passes over a lone last word; this catches it. It also
    // refuses a `--chars` that is not a number, which `strtoul` turns into 0.
    if (args.size() % 2 != 0 || characters == 0) return Usage();
    return Generate(dir, characters, seed, only);
  }
  // Six or eight, never seven: SNR and seed come together. A wrong count falls through to the
  // usage text.
  if (command == "import" && (args.size() == 6 || args.size() == 8)) return Import(dir, args);
  if (command == "decode" && args.size() <= 1) return Decode(dir, args.empty() ? "" : args[0]);
  if (command == "table" && args.empty()) return Table(dir);
  return Usage();
}
