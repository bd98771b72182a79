// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// UTF-8 as Qt reads it, without Qt: for telecode, which reads names and
// readings as brannic's Qt does, so that both programs treat ill-formed
// bytes alike.

#include <string>
#include <string_view>

namespace corvane {

// The characters of bytes as QString::fromUtf8 gives them: each byte that
// is no part of a well-formed sequence is U+FFFD, and a byte order mark at
// the very start is dropped.
std::u32string DecodeUtf8AsQt(std::string_view bytes);

// Those characters as UTF-8 again: a file name as Qt hands it on
// (QFile::decodeName, then QFile::encodeName).
std::string Utf8AsQt(std::string_view bytes);

}  // namespace corvane
