// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// What the generators of built-in tables share: numbers written as C++
// initializers, and a file that appears only once complete.

#include <cstdio>
#include <fstream>
#include <string>

namespace corvane::tools {

// The numbers of one table, sixteen to a line, each with a comma.
template <typename Table>
void WriteNumbers(std::ostream& out, const Table& table) {
  char number[16];
  for (std::size_t i = 0; i < std::size(table); ++i) {
    if (i % 16 == 0) out << "    ";
    // Most entries are 0: written short, the file stays near half the size.
    if (table[i] == 0) {
      out << "0,";
    } else {
      std::snprintf(number, sizeof number, "0x%X,", static_cast<unsigned>(table[i]));
      out << number;
    }
    out << (i % 16 == 15 || i + 1 == std::size(table) ? "\n" : " ");
  }
}

// Bytes as a string literal, in octal escapes, which no later digit extends.
template <typename Bytes>
void WriteByteString(std::ostream& out, const Bytes& bytes) {
  char escape[8];
  for (std::size_t i = 0; i < std::size(bytes); ++i) {
    if (i % 32 == 0) out << (i == 0 ? "    \"" : "\"\n    \"");
    std::snprintf(escape, sizeof escape, "\\%o", static_cast<unsigned>(static_cast<unsigned char>(bytes[i])));
    out << escape;
  }
  out << (std::size(bytes) == 0 ? "    \"\"" : "\"");
}

// Writes path through write(out), aside and renamed, so that a failed run
// leaves no file that looks finished. False, with a message, on failure.
template <typename Write>
bool WriteSource(const char* tool, const std::string& path, Write&& write) {
  const std::string partial = path + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    write(out);
    out.close();
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", tool, partial.c_str());
      return false;
    }
  }
  if (std::rename(partial.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot rename %s to %s\n", tool, partial.c_str(), path.c_str());
    return false;
  }
  return true;
}

}  // namespace corvane::tools
