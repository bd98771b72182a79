// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace corvane {

// The interleaved samples a sound device delivers, in whatever format it
// gives them, as mono samples in -1..1. A device hands over as many bytes
// as it has, not whole frames: the bytes of a frame not yet complete wait
// for the next delivery, so that every later sample stays in its place.
class PcmUnpacker {
 public:
  enum class Format { UInt8, Int16, Int32, Float };

  PcmUnpacker(Format format, int channels);
  // Appends the mono frames that these bytes complete (native byte order).
  void Take(const char* bytes, std::size_t n, std::vector<float>& mono);

 private:
  float Frame(const char* frame) const;

  Format format_;
  int channels_;
  std::size_t sampleBytes_;
  std::size_t frameBytes_;
  std::string carry_;  // the start of a frame, fewer bytes than a frame
};

}  // namespace corvane
