// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace corvane {

// Why a file could not be opened, for the window to say in its language.
struct AudioFileError {
  enum class Kind {
    None,
    System,      // the open failed: systemError
    Folder,      // a folder, not a file
    NotAFile,    // a named pipe, a device or a socket: never opened, since
                 // a pipe holds its reader until a writer comes
    Format,      // no audio format the reader knows: reason, the library's words
    NoAudio,     // no channels or no sample rate
    RateOutOfRange,  // claimed: the sample rate the header gives
  };
  Kind kind = Kind::None;
  int systemError = 0;
  std::string reason;
  std::int64_t claimed = 0;
  // One line: "cannot read PATH: REASON".
  std::string Line(const std::string& path) const;
};

// Reads an audio file (WAV in any PCM or float format, FLAC, Ogg, MP3 as the
// installed libsndfile allows) as mono samples in -1..1. Whatever its header
// claims, memory stays bounded: samples are read a bounded number at a time.
class AudioFileReader {
 public:
  // Sample rates beyond these are refused: no Morse recording has them, and
  // a header claiming more is damaged or hostile.
  static constexpr int kLeastRate = 1;
  static constexpr int kMostRate = 4'000'000;

  AudioFileReader() = default;
  ~AudioFileReader();
  AudioFileReader(const AudioFileReader&) = delete;
  AudioFileReader& operator=(const AudioFileReader&) = delete;

  bool Open(const std::string& path, AudioFileError* error);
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
