// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// UTF-8 straight to codes or codes straight to UTF-8, one way or the other:
// the reader that checks the text and the translation it hands the text to,
// as one state that parts of a stream can each have their own of.

#include <cstdint>
#include <optional>
#include <string_view>

#include "telecode/direct/utf8_codes.h"
#include "translate/byte_buffer.h"

namespace telecode {

class FusedTranslation {
 public:
  // The translation of a stream from its start.
  FusedTranslation(const corvane::Utf8CodeTables& tables, corvane::Utf8Reader::Options options, bool encode);

  // A translation of the text from stream offset `offset` on, just after an
  // LF, which needs nothing of what came before it; Continue then goes on
  // from where such a translation got to.
  FusedTranslation AfterBreak(std::uint64_t offset) const;
  void Continue(const FusedTranslation& later);

  // False when the text fails; failure() and failureOffset() say how.
  bool Feed(std::string_view utf8, corvane::ByteBuffer& out);
  bool Finish(corvane::ByteBuffer& out);

  const corvane::Utf8Reader& reader() const { return reader_; }
  std::uint64_t offset() const { return reader_.offset(); }

 private:
  FusedTranslation(const corvane::Utf8CodeTables& tables, corvane::Utf8Reader reader, bool encode, bool first);

  const corvane::Utf8CodeTables& tables_;
  corvane::Utf8Reader reader_;
  std::optional<corvane::Utf8TextToCodes> encoder_;
  std::optional<corvane::Utf8CodesToText> decoder_;
};

}  // namespace telecode
