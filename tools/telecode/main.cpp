// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// telecode: the translations of brannic's two panes as a filter for batch
// work. The table, the input and the output are held whole in memory, and
// output is written only once everything has converted, so a failure never
// leaves partial output behind.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "options.h"
#include "stream_codec.h"
#include "table_file.h"
#include "translate/codes_to_text.h"
#include "translate/telegraph_table.h"
#include "translate/text_to_codes.h"

namespace {

// Turns the command line into help, a usage error or one conversion. Only a full set of options
// reaches Run, which reads the table and then standard input, brings the input to the form the
// translation works on, translates it, converts it back and writes it. Each stage of Run returns
// at its first failure after one message on standard error, so later stages can rely on the
// results of earlier ones.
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
    // A short count means end of stream or an error, and ferror tells which. Input of exactly
    // 65536 bytes takes a second read, which returns 0 and ends the loop.
    if (n < sizeof buffer) {
      if (std::ferror(f)) return std::nullopt;
      return data;
    }
  }
}

// On failure error holds the system's message and the result is none; on success error is left
// untouched.
std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  auto data = ReadAll(f);
  // The message is taken before fclose, which may change errno itself.
  if (!data) error = std::strerror(errno);
  std::fclose(f);
  return data;
}

int Run(const telecode::Options& options) {
  std::string error;
  const telecode::TableFile tableFile = telecode::LocateTable(options.table);
  const auto tableBytes = ReadFile(tableFile.path, error);
  if (!tableBytes) {
    Fail("cannot read table " + tableFile.path + ": " + error +
         (tableFile.lookedIn.empty() ? "" : " (looked in " + tableFile.lookedIn + ")"));
    return kFailure;
  }
  const auto input = ReadAll(stdin);
  if (!input) {
    Fail(std::string("cannot read standard input: ") + std::strerror(errno));
    return kFailure;
  }

  auto text = telecode::StreamToText(*input, options.charset);
  if (const auto* bad = std::get_if<telecode::InputError>(&text)) {
    Fail("input " + bad->what + " at byte " + std::to_string(bad->offset));
    return kFailure;
  }

  const corvane::TelegraphTable table(*tableBytes);
  // A reference into text, not a copy, so text must outlive the translation. The error alternative
  // has already returned above, so get cannot throw.
  const std::string& source = std::get<std::string>(text);
  const std::string translated = options.direction == telecode::Direction::Encode
                                     ? corvane::TextToCodes(table, source)
                                     : corvane::CodesToText(table, source);
  const std::string output = telecode::TextToStream(translated, options.charset);

  // fwrite may only fill the stdio buffer, so a full disk can first show at the flush; without
  // that check the exit status would be 0.
  if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() || std::fflush(stdout) != 0) {
    Fail(std::string("cannot write standard output: ") + std::strerror(errno));
    return kFailure;
  }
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
  if (const auto* usage = std::get_if<telecode::UsageError>(&parsed)) {
    Fail(usage->message + " (see telecode --help)");
    return kUsage;
  }
  return Run(std::get<telecode::Options>(parsed));
}
