// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/audio_file.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace corvane {

namespace {

// Samples of all channels read at once, whatever the channel count.
constexpr std::size_t kMostInterleaved = 1 << 16;

// Names by elimination: regular files and folders must be ruled out before the call, since either
// would come back as "a device".
const char* NodeName(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

}  // namespace

// Reads just the field that Open fills for the kind at hand: systemError, reason or claimed.
// Kind::None leaves the part after the colon empty.
std::string AudioFileError::Line(const std::string& path) const {
  std::string why;
  switch (kind) {
    case Kind::None:
      break;
    case Kind::System:
      why = std::strerror(systemError);
      break;
    case Kind::Folder:
      why = "it is a folder";
      break;
    case Kind::NotAFile:
      why = reason;
      break;
    case Kind::Format:
      why = reason;
      break;
    case Kind::NoAudio:
      why = "no audio in it";
      break;
    case Kind::RateOutOfRange:
      // The limits are spelled out in the text, so they have to change together with kLeastRate
      // and kMostRate.
      why = "its header claims a sample rate of " + std::to_string(claimed) + " Hz; 1 Hz to 4 MHz can be read";
      break;
  }
  return "cannot read " + path + ": " + why;
}

AudioFileReader::~AudioFileReader() { Close(); }

// Puts back the state of a new reader, so it may run twice, and Open can reuse the object.
void AudioFileReader::Close() {
  if (file_ != nullptr) sf_close(file_);
  file_ = nullptr;
  sampleRate_ = channels_ = 0;
  frames_ = 0;
  interleaved_.clear();
  interleaved_.shrink_to_fit();
}

// The file open before is given up first, even if the new one then fails. Members are set only
// after every check has passed, so after a failure Read returns 0. On success error is left
// untouched.
bool AudioFileReader::Open(const std::string& path, AudioFileError* error) {
  Close();
  AudioFileError failure;
  auto fail = [&](AudioFileError::Kind kind) {
    failure.kind = kind;
    if (error != nullptr) *error = failure;
    return false;
  };
  struct stat st {};
  // Looking at the path before opening it turns pipes and devices away without touching them.
  if (::stat(path.c_str(), &st) != 0) {
    failure.systemError = errno;
    return fail(AudioFileError::Kind::System);
  }
  if (S_ISDIR(st.st_mode)) return fail(AudioFileError::Kind::Folder);
  auto notAFile = [&](mode_t mode) {
    failure.reason = std::string("it is ") + NodeName(mode) + ", not a file";
    return fail(AudioFileError::Kind::NotAFile);
  };
  if (!S_ISREG(st.st_mode)) return notAFile(st.st_mode);
  // Without waiting, in case a pipe took the file's place meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    failure.systemError = errno;
    return fail(AudioFileError::Kind::System);
  }
  // The descriptor is checked again because the path may have come to name something else since
  // stat; fstat describes what was really opened.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) return fail(AudioFileError::Kind::Folder);
    return notAFile(st.st_mode);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

  // libsndfile wants the format field zero when it opens a file for reading.
  SF_INFO info{};
  // The library closes the descriptor with the file, or at once when it fails.
  SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
  if (file == nullptr) {
    failure.reason = sf_strerror(nullptr);
    // libsndfile's reasons may run over several lines; the caller wants one.
    std::replace(failure.reason.begin(), failure.reason.end(), '\n', ' ');
    return fail(AudioFileError::Kind::Format);
  }
  // A refusal is only noted here, so that one sf_close below frees the file, and its descriptor,
  // for either reason.
  AudioFileError::Kind refused = AudioFileError::Kind::None;
  // A rate below 1 counts as no audio, so RateOutOfRange is reported only for rates that are too
  // high.
  if (info.channels < 1 || info.samplerate < 1) {
    refused = AudioFileError::Kind::NoAudio;
  } else if (info.samplerate > kMostRate) {
    refused = AudioFileError::Kind::RateOutOfRange;
    failure.claimed = info.samplerate;
  }
  if (refused != AudioFileError::Kind::None) {
    sf_close(file);
    return fail(refused);
  }
  // Integer files come out in -1..1, whatever their width.
  sf_command(file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
  file_ = file;
  sampleRate_ = info.samplerate;
  channels_ = info.channels;
  frames_ = info.frames;
  return true;
}

bool AudioFileReader::Open(const std::string& path, std::string* error) {
  AudioFileError failure;
  if (Open(path, &failure)) return true;
  if (error != nullptr) *error = failure.Line(path);
  return false;
}

// mono needs room for the given number of frames. Fewer come back when the file ends or a read
// fails.
std::size_t AudioFileReader::Read(float* mono, std::size_t frames) {
  if (file_ == nullptr || frames == 0) return 0;
  if (channels_ == 1) {
    const sf_count_t got = sf_readf_float(file_, mono, static_cast<sf_count_t>(frames));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  const auto channels = static_cast<std::size_t>(channels_);
  // Two channels give 32768 frames a turn, six give 10922. The floor of 1 keeps the loop moving
  // should there be more channels than kMostInterleaved.
  const std::size_t most = std::max<std::size_t>(1, kMostInterleaved / channels);
  interleaved_.resize(std::min(frames, most) * channels);
  // Averaging, not summing, keeps the mix no louder than the loudest channel: 1.0 and 0.5 give
  // 0.75.
  const float scale = 1.0f / static_cast<float>(channels_);
  std::size_t done = 0;
  while (done < frames) {
    const std::size_t want = std::min(frames - done, most);
    const sf_count_t got = sf_readf_float(file_, interleaved_.data(), static_cast<sf_count_t>(want));
    if (got <= 0) break;
    for (sf_count_t i = 0; i < got; ++i) {
      float sum = 0;
      for (std::size_t c = 0; c < channels; ++c) sum += interleaved_[static_cast<std::size_t>(i) * channels + c];
      mono[done + static_cast<std::size_t>(i)] = sum * scale;
    }
    done += static_cast<std::size_t>(got);
    // A short read is taken as the end, which spares another call.
    if (static_cast<std::size_t>(got) < want) break;
  }
  return done;
}

}  // namespace corvane
