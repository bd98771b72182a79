// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "fused_translation.h"

#include <utility>

namespace telecode {

namespace {

// Hands the reader's pieces to the translation; the encoder reads the
// plain runs itself, in the reader's one pass.
struct TranslateSink final : corvane::Utf8Reader::Sink {
  // Exactly one of encoder and decoder is set, by FusedTranslation::Feed, and that choice sets the
  // direction.
  corvane::Utf8TextToCodes* encoder = nullptr;
  corvane::Utf8CodesToText* decoder = nullptr;
  corvane::ByteBuffer* into = nullptr;
  void Piece(std::string_view utf8) override {
    if (encoder != nullptr) {
      encoder->Feed(utf8, *into);
    } else {
      decoder->Feed(utf8, *into);
    }
  }
  // Fast uses encoder without a null check, so this has to stay false while decoding.
  bool HasFast() const override { return encoder != nullptr; }
  const unsigned char* Fast(const unsigned char* p, const unsigned char* end) override {
    return encoder->Fast(p, end, *into);
  }
};

}  // namespace

FusedTranslation::FusedTranslation(const corvane::Utf8CodeTables& tables, corvane::Utf8Reader::Options options,
                                   bool encode)
    : FusedTranslation(tables, corvane::Utf8Reader(options), encode, true) {}

// Keeps a reference to tables, which must outlive this object and its copies. When encoding,
// `first` changes nothing.
FusedTranslation::FusedTranslation(const corvane::Utf8CodeTables& tables, corvane::Utf8Reader reader, bool encode,
                                   bool first)
    : tables_(tables), reader_(std::move(reader)) {
  if (encode) {
    encoder_.emplace(tables);
  } else if (first) {
    decoder_.emplace(tables);
  } else {
    decoder_.emplace(corvane::Utf8CodesToText::AfterBreak(tables));
  }
}

// Leaves this object as it is; the new one takes over only the tables, the direction and what the
// reader gives for offset.
FusedTranslation FusedTranslation::AfterBreak(std::uint64_t offset) const {
  return FusedTranslation(tables_, reader_.After(offset), encoder_.has_value(), false);
}

// `later` must run in the same direction, as its encoder or decoder is dereferenced unchecked.
void FusedTranslation::Continue(const FusedTranslation& later) {
  reader_.Continue(later.reader_);
  if (encoder_) {
    encoder_->Continue(*later.encoder_);
  } else {
    decoder_->Continue(*later.decoder_);
  }
}

bool FusedTranslation::Feed(std::string_view utf8, corvane::ByteBuffer& out) {
  // Made anew for each call, so a copied FusedTranslation, like the one RunFilter keeps before
  // each block, holds no pointers into another's members.
  TranslateSink sink;
  sink.encoder = encoder_ ? &*encoder_ : nullptr;
  sink.decoder = decoder_ ? &*decoder_ : nullptr;
  sink.into = &out;
  return reader_.Feed(utf8, sink);
}

bool FusedTranslation::Finish(corvane::ByteBuffer& out) {
  // The reader ends first: if it fails, the encoder or decoder is not finished.
  if (!reader_.Finish()) return false;
  if (encoder_) {
    encoder_->Finish(out);
  } else {
    decoder_->Finish(out);
  }
  return true;
}

}  // namespace telecode
