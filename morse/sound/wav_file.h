// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// RIFF counts its sizes in 32 bits: the most frames a 16-bit mono WAV file
// holds (about 12 hours at 48 kHz).
constexpr std::uint64_t kMostWavFrames = (0xFFFFFFFFull - 36) / 2;

// The 44 bytes before the samples of a 16-bit PCM mono WAV file of frames
// (at most kMostWavFrames); the samples follow, little-endian.
std::string WavHeader(std::uint64_t frames, int sampleRate);

// Appends the samples as a WAV file stores them.
void AppendWavSamples(std::string& out, const std::int16_t* samples, std::size_t n);

// A complete RIFF/WAVE file, 16-bit PCM, mono, as bytes (the caller saves
// them through its own safe save).
std::string WavBytes(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace corvane
