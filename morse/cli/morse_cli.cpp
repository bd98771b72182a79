// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/cli/morse_cli.h"

#include <QString>

#include <charconv>
#include <cstring>
#include <vector>

#include "files/file_exception.h"
#include "morse/cli/band_command.h"
#include "morse/cli/stderr_capture.h"
#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/audio_file.h"
#include "morse/sound/morse_decoder.h"
#include "morse/window/morse_settings.h"
#include "morse/window/morse_wav.h"

namespace corvane {
namespace {

// Turns the arguments into either a WAV file of Morse or the text of a recording, and gives back
// the exit status. The arguments are first gathered into one Request and checked against each
// other only after the last is read, so --farnsworth may come before --wpm. Decoding passes blocks
// from AudioFileReader to MorseDecoder, then the collected Morse through DecodeMorse, unless --all
// or --waterfall hands the job to RunBandCommand. Encoding joins the words, runs EncodeMorse and
// saves the sound with SaveMorseWav. Decoded text and help go to out, messages to err.
constexpr int kFailure = 1;
constexpr int kUsage = 2;
constexpr double kMostSnrDb = 60;

// Used as a printf format: %1$s puts the same argument in every place, so one name serves them
// all, and a literal percent sign added here would have to be doubled.
constexpr const char* kHelp = R"(usage: %1$s                      open the window
       %1$s --wav OUT.wav [--wpm N] [--farnsworth N] [--tone HZ] [--rate HZ] TEXT...
       %1$s --decode FILE [--all] [--waterfall OUT.png] [--alphabet NAME] [--quiet]

  --wav OUT.wav      write TEXT (the arguments, joined by spaces) as Morse sound:
                     a WAV file, 16-bit PCM, mono
  --wpm N            character speed in words per minute, 5 to 60 (default 20)
  --farnsworth N     overall speed, 5 to the character speed: longer gaps
                     between characters and words (default: the same)
  --tone HZ          pitch, 300 to 1200 (default 600)
  --rate HZ          sample rate, 8000 to 192000 (default 48000)
  --decode FILE      print the text of the Morse in an audio file (WAV, FLAC,
                     Ogg, MP3); pitch and speed are found by themselves
  --all              with --decode, every signal in the band (200 to 3000 Hz),
                     one line each in the order first heard: pitch, speed,
                     signal-to-noise ratio in 2500 Hz and text
  --waterfall OUT.png
                     with --decode, also write the recording's waterfall as a
                     PNG picture: frequency across, time downwards
  --alphabet NAME    how --decode reads letters: latin (default), cyrillic,
                     greek or wabun
  --quiet            --decode leaves out the line on standard error that says
                     the pitch, the speed and the signal over the noise found
  -h, --help         show this help and exit

To send Chinese, translate it into telegraph codes with brannic or telecode
and give the codes to %1$s.

In the window, Practice (Ctrl+L) opens copy practice: Koch lessons, groups,
words, callsigns or your own text, scored as you copy, with band conditions
and charts of your progress (kept in $XDG_DATA_HOME/corvane/practice.sqlite).

Exit status: 0 done, 1 no Morse found or the file could not be written,
2 a bad option or an unreadable file.
)";

// What the arguments asked for. An empty path means the option was not given, so "--wav=" with
// nothing after it counts as absent.
struct Request {
  std::string wavPath;
  std::string decodePath;
  std::string waterfallPath;
  bool all = false;
  std::vector<std::string> text;
  KeyingSettings keying;
  // Tells a speed that was asked for from the default, which can only be settled once the final
  // --wpm is known.
  bool farnsworthGiven = false;
  MorseAlphabet alphabet = MorseAlphabet::Latin;
  bool quiet = false;
};

// The whole text must be a number in range: "20x" fails because from_chars stops before the end,
// an empty text or one too large for an int through ec. On failure *value is left as it was.
bool ParseNumber(const std::string& text, int min, int max, int* value) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
  *value = v;
  return true;
}

}  // namespace

// Returns nothing when the first argument is not one of the options here; later arguments are not
// looked at for that decision, so text placed before --wav leads to the window.
std::optional<int> RunMorseCommandLine(const std::string& program, const std::vector<std::string>& args,
                                       std::FILE* out, std::FILE* err) {
  const char* name = program.c_str();
  // Returns the status as well as printing, so a caller can report and leave in one statement.
  auto usage = [err, name](const std::string& message) {
    std::fprintf(err, "%s: %s (see %s --help)\n", name, message.c_str(), name);
    return kUsage;
  };
  // The option must end or be followed by '=' right after its name: "--wpm=25" matches, "--wpmx"
  // does not. The four flags without a value match only whole, so "--all=1" is refused as unknown.
  auto ours = [](const std::string& a) {
    for (const char* name : {"--wav", "--decode", "--wpm", "--farnsworth", "--tone", "--rate", "--alphabet",
                             "--waterfall"}) {
      const std::size_t n = std::char_traits<char>::length(name);
      if (a.compare(0, n, name) == 0 && (a.size() == n || a[n] == '=')) return true;
    }
    return a == "--help" || a == "-h" || a == "--all" || a == "--quiet";
  };
  if (args.empty() || !ours(args[0])) return std::nullopt;

  Request r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    if (option == "--help" || option == "-h") {
      std::fprintf(out, kHelp, name);
      return std::fflush(out) == 0 ? 0 : kFailure;
    }
    if (option == "--all") {
      r.all = true;
      continue;
    }
    if (option == "--quiet") {
      r.quiet = true;
      continue;
    }
    if (option.size() < 2 || option.compare(0, 2, "--") != 0 || !ours(option)) {
      // A lone "-" and an empty argument are kept as text; anything else that starts with '-' is
      // taken for a mistyped option.
      if (!option.empty() && option[0] == '-' && option != "-") return usage("unknown option " + option);
      r.text.push_back(option);
      continue;
    }
    std::string value;
    // Split at the first '=' only, so "--wav=a=b.wav" keeps the path "a=b.wav". The value is
    // copied out before resize cuts it off.
    if (const std::size_t eq = option.find('='); eq != std::string::npos) {
      value = option.substr(eq + 1);
      option.resize(eq);
    } else if (i + 1 < args.size()) {
      // Takes the next argument whatever it looks like, even one that starts with "--", and moves
      // i past it so that it is not read again as text.
      value = args[++i];
    } else {
      return usage(option + " needs a value");
    }
    int number = 0;
    if (option == "--wav") {
      r.wavPath = value;
    } else if (option == "--decode") {
      r.decodePath = value;
    } else if (option == "--waterfall") {
      r.waterfallPath = value;
    } else if (option == "--wpm") {
      // The message spells the limits out, so it has to change together with the constants; the
      // same holds for the other ranges and the help.
      if (!ParseNumber(value, kMinWpm, kMaxWpm, &number)) return usage("--wpm takes a number from 5 to 60");
      r.keying.wpm = number;
    } else if (option == "--farnsworth") {
      if (!ParseNumber(value, kMinWpm, kMaxWpm, &number)) return usage("--farnsworth takes a number from 5 to 60");
      r.keying.farnsworthWpm = number;
      r.farnsworthGiven = true;
    } else if (option == "--tone") {
      if (!ParseNumber(value, kMinToneHz, kMaxToneHz, &number)) return usage("--tone takes a number from 300 to 1200");
      r.keying.toneHz = number;
    } else if (option == "--rate") {
      if (!ParseNumber(value, 8000, 192000, &number)) return usage("--rate takes a number from 8000 to 192000");
      r.keying.sampleRate = number;
    } else if (option == "--alphabet") {
      // The index found is cast straight to MorseAlphabet, so this order must follow the enum's
      // values: "greek" becomes 2.
      const char* names[] = {"latin", "cyrillic", "greek", "wabun"};
      int found = -1;
      for (int k = 0; k < 4; ++k) {
        if (value == names[k]) found = k;
      }
      if (found < 0) return usage("--alphabet takes latin, cyrillic, greek or wabun");
      r.alphabet = static_cast<MorseAlphabet>(found);
    }
  }
  if (r.decodePath.empty() && (r.all || !r.waterfallPath.empty())) return usage("--all and --waterfall go with --decode");
  // Equal emptiness means both were given or neither was.
  if (r.wavPath.empty() == r.decodePath.empty()) return usage("give either --wav or --decode");

  if (!r.decodePath.empty()) {
    if (!r.text.empty()) return usage("--decode takes no text");
    // Leaves before the file is opened here, since RunBandCommand does its own reading.
    if (r.all || !r.waterfallPath.empty())
      return RunBandCommand(name, {r.decodePath, r.all, r.waterfallPath, r.alphabet}, out, err);
    AudioFileReader file;
    AudioFileError error;
    // The MP3 decoder's line for every damaged frame is counted, not shown.
    StderrCapture chatter;
    // The call's result is ready before quiet is destroyed, so standard error is back in place by
    // the time any message below is printed.
    const auto quietly = [&chatter](auto&& call) {
      const StderrCapture::Quiet quiet(chatter);
      return call();
    };
    if (!quietly([&] { return file.Open(r.decodePath, &error); })) {
      std::fprintf(err, "%s: %s\n", name, error.Line(r.decodePath).c_str());
      return kUsage;
    }
    MorseDecoder decoder(file.SampleRate(), r.alphabet);
    std::vector<float> block(65536);
    std::string morse;
    // A count of 0 ends the loop. Morse is taken after each block and only joined here, because a
    // character may straddle two blocks.
    while (const std::size_t n = quietly([&] { return file.Read(block.data(), block.size()); })) {
      decoder.Feed(block.data(), n);
      morse += decoder.TakeMorse();
    }
    decoder.Finish();
    morse += decoder.TakeMorse();
    // Reported even with --quiet, and before the check for Morse, so that a failed decode also
    // shows the damage.
    if (const std::size_t problems = chatter.Lines()) {
      std::fprintf(err, "%s: %s is damaged in places: the decoder reported %zu problem%s; parts may be missing\n",
                   name, r.decodePath.c_str(), problems, problems == 1 ? "" : "s");
    }
    if (!decoder.HeardMorse()) {
      std::fprintf(err, "%s: no Morse code found in %s\n", name, r.decodePath.c_str());
      return kFailure;
    }
    // What was found, beside the text rather than in it. (Past 60 dB the
    // figure says more of the file's rounding than of the signal.)
    if (!r.quiet) {
      // Held at kMostSnrDb: 73.4 prints as "over 60 dB", 41.6 as "42 dB".
      const double snr = decoder.SnrDb();
      std::fprintf(err, "%s: %s: pitch %.0f Hz, %.1f WPM, SNR %s%.0f dB in 2,500 Hz\n", name, r.decodePath.c_str(),
                   decoder.PitchHz(), decoder.Wpm(), snr > kMostSnrDb ? "over " : "", std::min(snr, kMostSnrDb));
    }
    std::string text = DecodeMorse(morse, r.alphabet);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), out);
    // Output is buffered, so a full disk may show only at the flush; checking it turns that into
    // exit status 1.
    return std::fflush(out) == 0 ? 0 : kFailure;
  }

  if (r.text.empty()) return usage("--wav needs the text to send");
  // Has to wait for the end of the loop: "--wpm 30" alone then gives 30 for both speeds.
  if (!r.farnsworthGiven) r.keying.farnsworthWpm = r.keying.wpm;
  // Each speed has passed its own range check, but "--wpm 15 --farnsworth 18" is caught only here.
  if (r.keying.farnsworthWpm > r.keying.wpm) return usage("--farnsworth cannot be faster than --wpm");
  std::string plain;
  for (const std::string& word : r.text) plain += (plain.empty() ? "" : " ") + word;
  const std::string morse = EncodeMorse(plain);
  try {
    SaveMorseWav(QString::fromLocal8Bit(r.wavPath.c_str()), morse, r.keying);
  } catch (const WavTooLong& e) {
    // Seconds are shown as hours: 5400 prints as 1.5.
    std::fprintf(err,
                 "%s: cannot write %s: the sound would last %.1f hours; a WAV file holds at most %.1f hours at %d Hz "
                 "(give a higher --wpm or a lower --rate)\n",
                 name, r.wavPath.c_str(), e.Seconds() / 3600, e.MostSeconds() / 3600, r.keying.sampleRate);
    return kFailure;
  } catch (const FileException& e) {
    std::fprintf(err, "%s: cannot write %s: %s\n", name, r.wavPath.c_str(), std::strerror(e.SystemError()));
    return kFailure;
  }
  return 0;
}

}  // namespace corvane
