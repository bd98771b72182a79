// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The command line over a generated two-station band: --all prints both
// stations with their text in the order first heard, --waterfall writes a
// PNG whose bright columns lie at their pitches, and errors say so.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "morse/cli/morse_cli.h"
#include "tests/morse/two_signal_band.h"

using namespace corvane;

namespace {

// Runs the command line in-process on a WAV file and checks its exit status, both output streams
// and the picture it writes. The fixture writes the generated band into a temporary directory
// before each test; Cli then calls RunMorseCommandLine with two temporary files in place of stdout
// and stderr and returns what they hold as a CliRun. Tests look at the status first, since the
// output means little after a failed run. A status of -1 means that the call gave no status at
// all.
struct CliRun {
  int status = -1;
  std::string out, err;
};

CliRun Cli(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  CliRun run;
  run.status = RunMorseCommandLine("corvane-morse", args, out, err).value_or(-1);
  // Each file is paired with the string that receives it. The rewind is needed because writing
  // left the position at the end, and reading with fread keeps any zero bytes; closing a tmpfile
  // also deletes it.
  for (auto [file, text] : {std::pair{out, &run.out}, std::pair{err, &run.err}}) {
    std::rewind(file);
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) text->append(buffer, n);
    std::fclose(file);
  }
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class BandCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    wav_ = dir_.filePath(QStringLiteral("band.wav")).toStdString();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any test reads it. Binary mode keeps the WAV bytes unaltered.
    std::ofstream(wav_, std::ios::binary) << test::TwoSignalBandWav();
  }
  std::string Path(const char* name) const { return dir_.filePath(QLatin1String(name)).toStdString(); }

  // Deletes the directory with everything in it when the fixture is destroyed, that is, after each
  // test.
  QTemporaryDir dir_;
  std::string wav_;
};

TEST_F(BandCommandTest, AllPrintsEachStationWithItsTextInTheOrderFirstHeard) {
  const CliRun run = Cli({"--decode", wav_, "--all"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  for (std::size_t i = 0; i < 2; ++i) {
    const test::TwoSignalStation& s = test::kTwoSignalStations[i];
    int hz = 0, wpm = 0, db = 0, used = 0;
    // %n is not counted in the result, hence 3. It stores how far the scan got: after "700 Hz 25
    // WPM 12 dB: " `used` is 21, where the text begins. If the part after the third number did not
    // match, `used` would stay 0 and the text comparison below would fail on the whole line.
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "%d Hz %d WPM %d dB: %n", &hz, &wpm, &db, &used), 3)
        << lines[i];
    EXPECT_NEAR(hz, s.hz, 8) << lines[i];
    EXPECT_NEAR(wpm, s.wpm, 2) << lines[i];
    EXPECT_GT(db, 3) << lines[i];
    EXPECT_EQ(lines[i].substr(static_cast<std::size_t>(used)), s.text);
  }
}

TEST_F(BandCommandTest, WaterfallIsAPngWithBrightColumnsAtThePitches) {
  const std::string png = Path("band.png");
  // Without --all the text is the one strongest station's, as --decode alone gives it.
  const CliRun run = Cli({"--decode", wav_, "--waterfall", png});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(test::kTwoSignalStations[0].text) + "\n");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
  const double lowest = image.text(QStringLiteral("Lowest Hz")).toDouble();
  const double step = image.text(QStringLiteral("Hz per column")).toDouble();
  // A missing key reads as 0, so this stops the test before `column` divides by the step.
  ASSERT_GT(step, 0);
  // Some 12 s of rows, every 16 ms.
  EXPECT_GT(image.height(), 500);
  // Sums are enough here, without dividing by the height: the limits below are plain multiples of
  // the median, so the height cancels out.
  std::vector<double> columns(static_cast<std::size_t>(image.width()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) columns[static_cast<std::size_t>(x)] += qGray(image.pixel(x, y));
  // Sorts a copy, because `columns` must keep its order to be looked up by frequency.
  std::vector<double> sorted = columns;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  auto column = [&](double hz) { return static_cast<int>(std::lround((hz - lowest) / step)); };
  for (const test::TwoSignalStation& s : test::kTwoSignalStations) {
    double best = 0;
    for (int x = column(s.hz) - 4; x <= column(s.hz) + 4; ++x) best = std::max(best, columns[static_cast<std::size_t>(x)]);
    EXPECT_GT(best, 3 * median) << s.hz << " Hz";
  }
  // Away from both (and the first one's skirts of keying), the noise alone.
  for (int x = 0; x < image.width(); ++x) {
    const double hz = lowest + x * step;
    // Leaves 570 to 830 Hz and 1020 to 1280 Hz unjudged, so the gap between the stations is still
    // checked. The pitches are written out here, so a change to kTwoSignalStations has to be
    // repeated in this line.
    if (std::abs(hz - 700) > 130 && std::abs(hz - 1150) > 130)
      EXPECT_LT(columns[static_cast<std::size_t>(x)], 1.6 * median) << hz << " Hz";
  }
}

TEST_F(BandCommandTest, ErrorsAreOneLineWithTheirStatus) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::string missing = Path("missing.wav");
  // Status 2 covers wrong arguments and an input that is not there, status 1 an output that cannot
  // be written. On Linux /dev/full accepts being opened but fails writes for lack of space, which
  // gives a write error without filling a disk.
  const std::vector<Case> cases = {
      {{"--all"}, 2, "corvane-morse: --all and --waterfall go with --decode (see corvane-morse --help)\n"},
      {{"--wav", Path("x.wav"), "--all", "e"}, 2,
       "corvane-morse: --all and --waterfall go with --decode (see corvane-morse --help)\n"},
      {{"--decode", wav_, "--waterfall"}, 2, "corvane-morse: --waterfall needs a value (see corvane-morse --help)\n"},
      {{"--decode", missing, "--all"}, 2, ""},
      {{"--decode", wav_, "--waterfall", "/dev/full"}, 1,
       "corvane-morse: cannot write /dev/full: No space left on device\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back();
    // An empty `err` leaves the wording open, as for the missing file; the newline count below
    // still demands exactly one line.
    if (!c.err.empty()) EXPECT_EQ(run.err, c.err) << c.args.back();
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "") << c.args.back();
  }
}

}  // namespace
