// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// telecode: the translations of brannic's two panes as a filter for batch
// work. The table is read whole; the input streams through in blocks (see
// filter.h), and a file named with -o appears only once complete.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

// Reads the whole stream; on failure leaves errno set and gives none.
std::optional<std::string> ReadAll(std::FILE* f) {
  std::string data;
  char buffer[65536];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    data.append(buffer, n);
    if (n < sizeof buffer) {
      if (std::ferror(f)) return std::nullopt;
      return data;
    }
  }
}

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  auto data = ReadAll(f);
  if (!data) error = std::strerror(errno);
  std::fclose(f);
  return data;
}

int Run(const telecode::Options& options) {
  std::string error;
  const telecode::LocatedTable tableFile = telecode::LocateTable(telecode::TableFile(options));
  const auto tableBytes = ReadFile(tableFile.path, error);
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
  telecode::Output output;
  if (!output.Open(options.output)) {
    Fail(output.error());
    return kFailure;
  }

  const corvane::TelegraphTable table(*tableBytes);
  const telecode::FilterResult result = telecode::RunFilter(options, table, in, inName, output);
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
