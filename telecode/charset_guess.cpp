// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "charset_guess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "encoding/legacy_detect.h"
#include "encoding/text_format.h"
#include "temporary_file.h"
#include "translate/ascii_run.h"

namespace telecode {
namespace {

// Enough text for the tally to decide, little enough to take no time.
constexpr std::size_t kSample = 4 << 20;

// Reads up to size bytes at offset; -1 with errno on failure.
ssize_t ReadAt(int fd, char* to, std::size_t size, off_t offset) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, to + got, size - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

// The input copied into an unnamed temporary file, read from its start;
// -1 with errno on failure.
int CopyToTemporary(int in) {
  const int fd = OpenUnnamedTemporary();
  if (fd < 0) return -1;
  std::vector<char> block(256 * 1024);
  for (;;) {
    const ssize_t n = ::read(in, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 && ::lseek(fd, 0, SEEK_SET) == 0) return fd;
    bool ok = n > 0;
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t w = ::write(fd, block.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      done += w;
    }
    if (!ok) {
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return -1;
    }
  }
}

}  // namespace

std::optional<Charset> GuessCharset(std::string_view bytes) {
  corvane::TextFormat format = corvane::DetectEncoding(bytes);
  if (format.encoding == corvane::TextEncoding::Cp936) {
    if (corvane::IsAscii(bytes)) return Charset::Utf8;
    format.encoding = corvane::DetectLegacyChinese(bytes);
  }
  switch (format.encoding) {
    case corvane::TextEncoding::Utf8:
      return Charset::Utf8;
    case corvane::TextEncoding::Utf16Le:
      return Charset::Utf16;
    case corvane::TextEncoding::Utf16Be:
      return std::nullopt;
    case corvane::TextEncoding::Gb18030:
      return Charset::Gb18030;
    case corvane::TextEncoding::Big5:
      return Charset::Big5;
    case corvane::TextEncoding::Big5Hkscs:
      return Charset::Big5Hkscs;
    case corvane::TextEncoding::Cp936:
      break;
  }
  return Charset::Gbk;
}

GuessedInput GuessInput(int in, const std::string& inName) {
  GuessedInput guessed;
  struct stat st;
  int fd = in;
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    fd = CopyToTemporary(in);
    if (fd < 0) {
      guessed.error = "cannot keep " + inName + " in a temporary file to tell its charset: " + std::strerror(errno);
      return guessed;
    }
    guessed.temporary = true;
  }
  guessed.fd = fd;
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  std::vector<char> sample(kSample);
  // The first sample is taken whole, for its byte order mark; later ones
  // only past all-ASCII ones, from their first line break on.
  for (off_t at = start < 0 ? 0 : start;; at += static_cast<off_t>(kSample)) {
    const ssize_t n = ReadAt(fd, sample.data(), kSample, at);
    if (n < 0) {
      guessed.error = "cannot read " + inName + ": " + std::strerror(errno);
      return guessed;
    }
    std::string_view bytes(sample.data(), static_cast<std::size_t>(n));
    const bool last = static_cast<std::size_t>(n) < kSample;
    if (!last && corvane::IsAscii(bytes)) continue;
    // A sample cut short of the input ends at its last line break, which
    // no character of these charsets holds, so none is cut in two.
    if (at != start) {
      const std::size_t lf = bytes.find('\n');
      if (lf != std::string_view::npos) bytes.remove_prefix(lf + 1);
    }
    if (!last) {
      const std::size_t lf = bytes.rfind('\n');
      if (lf != std::string_view::npos) bytes = bytes.substr(0, lf + 1);
    }
    const auto charset = GuessCharset(bytes);
    if (!charset) {
      guessed.error = inName + " is UTF-16 big-endian, which telecode does not read; convert it to UTF-16 little-endian or UTF-8";
      return guessed;
    }
    guessed.charset = *charset;
    return guessed;
  }
}

}  // namespace telecode
