// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// A complete RIFF/WAVE file, 16-bit PCM, mono, as bytes (the caller saves
// them through its own safe save).
std::string WavBytes(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace corvane
