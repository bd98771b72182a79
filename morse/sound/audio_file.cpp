// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/audio_file.h"

#include <sndfile.h>

#include <algorithm>

namespace corvane {

// Gives a sound file's samples as mono floats through libsndfile. A successful Open stores the
// handle with the rate, channel count and length, and Read then moves forward through the file
// from call to call. Close runs before each Open and on destruction, so one object can read
// several files in turn and a failed Open leaves it empty.
AudioFileReader::~AudioFileReader() { Close(); }

void AudioFileReader::Close() {
  if (file_ != nullptr) sf_close(file_);
  file_ = nullptr;
  sampleRate_ = channels_ = 0;
  frames_ = 0;
}

bool AudioFileReader::Open(const std::string& path, std::string* error) {
  Close();
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  std::string reason;
  if (file == nullptr) {
    // With no handle to ask, libsndfile reports why the last open failed when given null.
    reason = sf_strerror(nullptr);
  } else if (info.channels < 1 || info.samplerate < 1) {
    reason = "no audio in it";
    sf_close(file);
    file = nullptr;
  }
  if (file == nullptr) {
    // libsndfile's reasons may run over several lines; the caller wants one.
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    if (error != nullptr) *error = "cannot read " + path + ": " + reason;
    return false;
  }
  // Integer files come out in -1..1, whatever their width.
  sf_command(file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
  file_ = file;
  sampleRate_ = info.samplerate;
  channels_ = info.channels;
  frames_ = info.frames;
  return true;
}

std::size_t AudioFileReader::Read(float* mono, std::size_t frames) {
  if (file_ == nullptr || frames == 0) return 0;
  if (channels_ == 1) {
    const sf_count_t got = sf_readf_float(file_, mono, static_cast<sf_count_t>(frames));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  // libsndfile counts in frames, one sample per channel, so 1024 stereo frames need 2048 floats.
  interleaved_.resize(frames * static_cast<std::size_t>(channels_));
  const sf_count_t got = sf_readf_float(file_, interleaved_.data(), static_cast<sf_count_t>(frames));
  if (got <= 0) return 0;
  // Averaging rather than adding keeps the mix within the channels' own range: 0.9 and 0.7 give
  // 0.8, not 1.6.
  const float scale = 1.0f / static_cast<float>(channels_);
  for (sf_count_t i = 0; i < got; ++i) {
    float sum = 0;
    for (int c = 0; c < channels_; ++c) sum += interleaved_[static_cast<std::size_t>(i * channels_ + c)];
    mono[i] = sum * scale;
  }
  return static_cast<std::size_t>(got);
}

}  // namespace corvane
