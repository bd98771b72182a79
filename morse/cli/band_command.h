// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// morse's command line over the whole band: --decode FILE --all prints
// every signal found, --waterfall OUT.png writes the file's waterfall.

#include <cstdio>
#include <string>

#include "morse/codec/morse_alphabet.h"

namespace corvane {

struct BandRequest {
  std::string path;
  bool all = false;           // every signal, one line each
  std::string waterfallPath;  // empty: no picture
  MorseAlphabet alphabet = MorseAlphabet::Latin;
};

// The exit status: 0 done, 1 no Morse found or the picture could not be
// written, 2 an unreadable file. name: what messages begin with.
int RunBandCommand(const char* name, const BandRequest& request, std::FILE* out, std::FILE* err);

// One signal's line: " 712 Hz 24 WPM  +9 dB: cq test dl1abc".
std::string BandLine(double pitchHz, double wpm, double snrDb, const std::string& text);

}  // namespace corvane
