// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// morse's command line, for scripts: write Morse as a WAV file, or read the
// text out of a recording. Without these options the window opens.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The exit status when args ask for a command-line run; nothing when they
// are for the window (none at all, or the toolkit's own).
// program: the name messages begin with, as the program was started.
std::optional<int> RunMorseCommandLine(const std::string& program, const std::vector<std::string>& args,
                                       std::FILE* out, std::FILE* err);

}  // namespace corvane
