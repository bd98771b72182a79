// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// telecode: the translations of brannic's two panes as a filter for batch
// work. The table is read whole; the input streams through in blocks (see
// filter.h), and a file named with -o appears only once complete.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "charset_guess.h"
#include "field_filter.h"
#include "options.h"
#include "filter.h"
#include "lookup.h"
#include "output.h"
#include "table_file.h"
#include "translate/telegraph_table.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

void Fail(const std::string& message) { std::fprintf(stderr, "telecode: %s\n", message.c_str()); }

// Reads the whole file; on failure gives none, and the error. A regular
// file goes straight into a string of its size (and a byte more, for the
// read that finds the end): no buffer between and no growing copies, which
// cost a table's start-up more than the reading.
std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::string data;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) data.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == data.size()) data.resize(std::max<std::size_t>(data.size() * 2, 65536));
    const ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(filled);
  return data;
}

int Run(telecode::Options options) {
  std::string error;
  const telecode::LocatedTable tableFile = telecode::LocateTable(telecode::TableFile(options));
  auto tableBytes = ReadFile(tableFile.path, error);
  if (!tableBytes) {
    Fail("cannot read table " + tableFile.path + ": " + error +
         (tableFile.lookedIn.empty() ? "" : " (looked in " + tableFile.lookedIn + ")"));
    return kFailure;
  }
  int in = 0;
  std::string inName = "standard input";
  if (!options.input.empty()) {
    in = ::open(options.input.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
      Fail("cannot read " + options.input + ": " + std::strerror(errno));
      return kFailure;
    }
    inName = options.input;
  }
  // Told before the output is opened, so that a failure leaves no file.
  int temporary = -1;
  if (options.charset == telecode::Charset::Auto) {
    const telecode::GuessedInput guessed = telecode::GuessInput(in, inName);
    if (guessed.fd < 0 || !guessed.error.empty()) {
      Fail(guessed.error);
      return kFailure;
    }
    if (guessed.temporary) temporary = in = guessed.fd;
    options.charset = guessed.charset;
    options.charsetGuessed = true;
  }
  telecode::Output output;
  if (!output.Open(options.output)) {
    Fail(output.error());
    return kFailure;
  }

  // A run goes one way: only that way's lookups are indexed.
  const corvane::TelegraphTable table(std::move(*tableBytes), options.direction == telecode::Direction::Encode
                                                                  ? corvane::TelegraphTable::Lookups::kCodes
                                                                  : corvane::TelegraphTable::Lookups::kTexts);
  const telecode::FilterResult result = options.field > 0
                                            ? telecode::RunFieldFilter(options, table, in, inName, output)
                                            : telecode::RunFilter(options, table, in, inName, output);
  if (temporary >= 0) ::close(temporary);
  if (!result.ok) {
    Fail(result.error);
    return kFailure;
  }
  if (!output.Commit()) {
    Fail(output.error());
    return kFailure;
  }
  if (!result.warning.empty()) Fail(result.warning);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = telecode::ParseOptions(args);
  if (std::holds_alternative<telecode::ShowHelp>(parsed)) {
    std::fputs(telecode::HelpText(), stdout);
    return std::fflush(stdout) == 0 ? 0 : kFailure;
  }
  if (std::holds_alternative<telecode::ShowVersion>(parsed)) {
    std::fputs(telecode::VersionText().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : kFailure;
  }
  if (const auto* usage = std::get_if<telecode::UsageError>(&parsed)) {
    Fail(usage->message + " (see telecode --help)");
    return kUsage;
  }
  const auto& options = std::get<telecode::Options>(parsed);
  if (options.direction == telecode::Direction::Lookup) return telecode::RunLookup(options, stdin, stdout, stderr);
  return Run(options);
}
