// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace corvane {

// Reads an audio file (WAV in any PCM or float format, FLAC, Ogg, MP3 as the
// installed libsndfile allows) as mono samples in -1..1.
class AudioFileReader {
 public:
  AudioFileReader() = default;
  ~AudioFileReader();
  AudioFileReader(const AudioFileReader&) = delete;
  AudioFileReader& operator=(const AudioFileReader&) = delete;

  // error: one line, "cannot read PATH: REASON".
  bool Open(const std::string& path, std::string* error);
  int SampleRate() const { return sampleRate_; }
  std::int64_t Frames() const { return frames_; }
  int Channels() const { return channels_; }
  // The channels mixed down to mono; 0 at the end.
  std::size_t Read(float* mono, std::size_t frames);

 private:
  void Close();

  SNDFILE* file_ = nullptr;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
  std::vector<float> interleaved_;
};

}  // namespace corvane
