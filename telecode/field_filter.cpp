// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "field_filter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "encoding/charset_stream.h"
#include "encoding/utf8_cp936.h"
#include "gbk_check.h"
#include "input_place.h"
#include "translate/byte_buffer.h"
#include "translate/codes_to_text_stream.h"
#include "translate/text_to_codes_stream.h"

namespace telecode {
namespace {

constexpr std::size_t kBlock = 256 * 1024;

// One field's text translated on its own, as the whole-text way
// translates: UTF-8 through code page 936 with CR LF line breaks and back,
// code page 936 as it stands.
class FieldTranslator {
 public:
  FieldTranslator(const Options& options, const corvane::TelegraphTable& table, bool utf8)
      : options_(options), table_(table), utf8_(utf8) {}

  // The translation of `text`, or none with *faultAt set to the offset in
  // `text` of the byte that is no character (fault_ says what).
  std::optional<std::string> Translate(std::string_view text, std::uint64_t* faultAt) {
    cp936_.clear();
    std::string_view source = text;
    if (utf8_) {
      corvane::Utf8ToCp936::Options convert;
      convert.skipBom = false;
      convert.strict = options_.strict;
      corvane::Utf8ToCp936 toCp936(convert);
      if (!toCp936.Feed(text, cp936_) || !toCp936.Finish(cp936_)) {
        fault_ = toCp936.failure() == corvane::Utf8ToCp936::Failure::kNotHeld ? Fault::kNotHeld : Fault::kInvalid;
        *faultAt = toCp936.failureOffset();
        return std::nullopt;
      }
      replacedNow_ = toCp936.report().replaced;
      firstReplacedNow_ = toCp936.report().firstReplaced;
      source = cp936_.View();
    } else {
      GbkCheck check;
      if (!check.Feed(text) || !check.Finish()) {
        fault_ = Fault::kInvalid;
        *faultAt = check.failureOffset();
        return std::nullopt;
      }
    }
    translated_.clear();
    if (options_.direction == Direction::Encode) {
      corvane::TextToCodesStream encoder(table_);
      encoder.Feed(source, translated_);
      encoder.Finish(translated_);
    } else {
      // The field is whole: where its last line breaks are is known.
      corvane::LineBreakFacts facts;
      facts.everyLfAfterCr = utf8_;
      facts.lastBreaksKnown = true;
      const std::size_t lf = source.rfind('\n');
      const std::size_t pair = source.rfind("\r\n");
      facts.lastLf = lf == std::string_view::npos ? corvane::LineBreakFacts::kNone : lf;
      facts.lastCrLf = pair == std::string_view::npos ? corvane::LineBreakFacts::kNone : pair;
      corvane::CodesToTextStream decoder(table_, facts);
      decoder.Feed(source, translated_);
      decoder.Finish(translated_);
    }
    std::string result;
    if (utf8_) {
      corvane::ByteBuffer back;
      corvane::Cp936ToUtf8 toUtf8;
      if (!toUtf8.Feed(translated_.View(), back) || !toUtf8.Finish(back)) {
        fault_ = Fault::kTable;
        *faultAt = 0;
        return std::nullopt;
      }
      result.assign(back.View());
    } else {
      result.assign(translated_.View());
    }
    // A code at the text's end is followed by a line break; at the field's
    // end it would start a record.
    const std::string_view lineBreak = utf8_ ? "\n" : "\r\n";
    if (options_.direction == Direction::Decode && result.ends_with(lineBreak) && !text.ends_with('\n')) {
      result.resize(result.size() - lineBreak.size());
    }
    // Each code is followed by a space; at the field's end it would only
    // pad the field.
    if (options_.direction == Direction::Encode && !result.empty() && result.back() == ' ' &&
        (text.empty() || text.back() != ' ')) {
      result.pop_back();
    }
    return result;
  }

  enum class Fault { kInvalid, kNotHeld, kTable };
  Fault fault() const { return fault_; }
  // Characters of the last field that became '?' or their fold, and the first's offset in it.
  std::uint64_t replacedNow() const { return replacedNow_; }
  std::uint64_t firstReplacedNow() const { return firstReplacedNow_; }

 private:
  const Options& options_;
  const corvane::TelegraphTable& table_;
  bool utf8_;
  corvane::ByteBuffer cp936_, translated_;
  Fault fault_ = Fault::kInvalid;
  std::uint64_t replacedNow_ = 0, firstReplacedNow_ = 0;
};

}  // namespace

FilterResult RunFieldFilter(const Options& options, const corvane::TelegraphTable& table, int in,
                            const std::string& inName, Output& out) {
  FilterResult result;
  const auto fail = [&](std::string message) {
    result.ok = false;
    result.error = std::move(message);
    return result;
  };
  const std::optional<corvane::TextEncoding> other =
      options.charset == Charset::Gbk ? std::nullopt : CharsetEncoding(options.charset);
  const bool utf8 = options.charset != Charset::Gbk;
  const std::string otherName = CharsetName(other);
  InputPlace place(in, other.value_or(utf8 ? corvane::TextEncoding::Utf8 : corvane::TextEncoding::Cp936));
  // Offsets of the parsed text: the input's, or its UTF-8 form's.
  const auto at = [&](std::uint64_t offset) { return other ? place.AtUtf8Form(offset) : place.At(offset); };
  corvane::CharsetToUtf8 fromCharset(other.value_or(corvane::TextEncoding::Utf8));
  corvane::Utf8ToCharset toCharset(other.value_or(corvane::TextEncoding::Utf8));
  FieldTranslator translator(options, table, utf8);

  const char delimiter = options.delimiter;
  const std::size_t wanted = static_cast<std::size_t>(options.field);
  enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted };
  State state = State::kFieldStart;
  bool pendingCr = false;     // a CR outside quotes, which an LF makes the record's end
  std::size_t fieldIndex = 1;  // of the field being read, from 1
  bool quoted = false;
  std::uint64_t fieldStart = 0;  // offset of the field's first byte (its quote, when quoted)
  std::string value;             // the wanted field's text, quotes undone
  std::uint64_t offset = 0;      // of the next byte parsed
  std::uint64_t replaced = 0, firstReplaced = 0;
  bool trail = false;  // the next byte ends a GBK character, whatever it is
  std::string outText;  // output of the block, in UTF-8 or GBK
  corvane::ByteBuffer unicode, charsetOut;

  const auto wantedHere = [&] { return fieldIndex == wanted; };
  // The wanted field ends: its translation, quoted as it needs.
  const auto endWanted = [&]() -> bool {
    std::uint64_t faultAt = 0;
    const std::uint64_t textStart = fieldStart + (quoted ? 1 : 0);
    const auto translated = translator.Translate(value, &faultAt);
    if (!translated) {
      // A doubled quote before the fault makes the offset in the value one
      // short of the input's per quote.
      std::uint64_t inputAt = textStart + faultAt;
      if (quoted) {
        for (std::size_t i = 0; i < faultAt && i < value.size(); ++i) inputAt += value[i] == '"' ? 1 : 0;
      }
      switch (translator.fault()) {
        case FieldTranslator::Fault::kNotHeld:
          fail("input has a character without a code page 936 form" + at(inputAt));
          break;
        case FieldTranslator::Fault::kTable:
          fail("the translation of field " + std::to_string(wanted) + at(fieldStart) +
               " holds a byte that is no code page 936 character");
          break;
        case FieldTranslator::Fault::kInvalid:
          fail("input is not valid " + std::string(other ? otherName : utf8 ? "UTF-8" : "GBK") + at(inputAt) +
               (options.charset == Charset::Utf8 && !options.charsetGuessed
                    ? "; if it is in another charset, try --charset auto"
                    : ""));
          break;
      }
      return false;
    }
    if (translator.replacedNow() > 0) {
      if (replaced == 0) firstReplaced = textStart + translator.firstReplacedNow();
      replaced += translator.replacedNow();
    }
    const bool needsQuotes = quoted || translated->find_first_of(std::string{delimiter, '\r', '\n'}) != std::string::npos ||
                             (!translated->empty() && translated->front() == '"');
    if (!needsQuotes) {
      outText += *translated;
      return true;
    }
    outText += '"';
    for (const char c : *translated) {
      if (c == '"') outText += '"';
      outText += c;
    }
    outText += '"';
    return true;
  };
  const auto endField = [&]() -> bool {
    if (wantedHere() && !endWanted()) return false;
    value.clear();
    quoted = false;
    state = State::kFieldStart;
    return true;
  };
  // A byte of a field's own text, after any quote that opens it. A GBK
  // character's second byte may be the delimiter's or a quote's.
  const auto text = [&](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (!utf8 && b >= 0x81 && b <= 0xFE) trail = true;
    if (wantedHere()) {
      value += c;
    } else {
      outText += c;
      if (c == '"' && quoted) outText += '"';
    }
  };

  const auto parse = [&](std::string_view bytes) -> bool {
    for (const char c : bytes) {
      const std::uint64_t here = offset++;
      if (trail) {
        trail = false;
        if (wantedHere()) {
          value += c;
        } else {
          outText += c;
        }
        continue;
      }
      if (pendingCr) {
        pendingCr = false;
        if (c == '\n') {
          if (!endField()) return false;
          outText += "\r\n";
          fieldIndex = 1;
          fieldStart = here + 1;
          continue;
        }
        // A CR alone is text of the field.
        if (state == State::kFieldStart) state = State::kUnquoted;
        text('\r');
      }
      switch (state) {
        case State::kFieldStart:
          fieldStart = here;
          if (c == '"') {
            quoted = true;
            state = State::kQuoted;
            if (!wantedHere()) outText += '"';
            continue;
          }
          state = State::kUnquoted;
          [[fallthrough]];
        case State::kUnquoted:
          if (c == delimiter) {
            if (!endField()) return false;
            outText += delimiter;
            ++fieldIndex;
            continue;
          }
          if (c == '\n') {
            if (!endField()) return false;
            outText += '\n';
            fieldIndex = 1;
            continue;
          }
          if (c == '\r') {
            pendingCr = true;
            continue;
          }
          text(c);
          continue;
        case State::kQuoted:
          if (c == '"') {
            state = State::kQuoteInQuoted;
          } else {
            text(c);
          }
          continue;
        case State::kQuoteInQuoted:
          if (c == '"') {
            text('"');
            state = State::kQuoted;
            continue;
          }
          // The quote closed the field.
          if (!wantedHere()) outText += '"';
          if (c == delimiter) {
            if (!endField()) return false;
            outText += delimiter;
            ++fieldIndex;
            continue;
          }
          if (c == '\n' || c == '\r') {
            state = State::kUnquoted;
            if (c == '\r') {
              pendingCr = true;
              continue;
            }
            if (!endField()) return false;
            outText += '\n';
            fieldIndex = 1;
            continue;
          }
          fail("a quoted field ends" + at(here - 1) +
               " but text follows its closing quote; a quote inside a quoted field is written twice");
          return false;
      }
    }
    return true;
  };
  // The record's last field, at the input's end.
  const auto finish = [&]() -> bool {
    if (state == State::kQuoted) {
      fail("the quoted field that opens" + at(fieldStart) + " is not closed by the input's end");
      return false;
    }
    if (state == State::kQuoteInQuoted) {
      if (!wantedHere()) outText += '"';
      state = State::kUnquoted;
    }
    if (pendingCr) {
      pendingCr = false;
      text('\r');
    }
    // An empty last line is no record.
    if (state != State::kFieldStart || fieldIndex > 1) return endField();
    return true;
  };
  const auto deliver = [&]() -> bool {
    std::string_view bytes = outText;
    if (other) {
      charsetOut.clear();
      toCharset.Feed(bytes, charsetOut);
      bytes = charsetOut.View();
    }
    const bool ok = out.Write(bytes);
    outText.clear();
    if (!ok) fail(out.error());
    return ok;
  };

  std::string block(kBlock, '\0');
  for (;;) {
    const ssize_t n = ::read(in, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("cannot read " + inName + ": " + std::strerror(errno));
    const bool end = n == 0;
    std::string_view bytes(block.data(), static_cast<std::size_t>(n));
    if (place.Fed()) place.Feed(bytes);
    bool charsetOk = true;
    if (other) {
      unicode.clear();
      charsetOk = end ? fromCharset.Finish(unicode) : fromCharset.Feed(bytes, unicode);
      bytes = unicode.View();
      if (place.Fed()) place.FeedUtf8Form(bytes);
    }
    // A UTF-8 mark is no text of the first field.
    if (offset == 0 && !other && utf8 && bytes.starts_with("\xEF\xBB\xBF")) {
      outText += bytes.substr(0, 3);
      bytes.remove_prefix(3);
      offset = 3;
    }
    // The text before a charset fault goes out first, as on the whole-text way.
    if (!parse(bytes)) return result;
    if (!charsetOk) {
      deliver();
      return fail("input is not valid " + otherName + place.At(fromCharset.failureOffset()));
    }
    if (end && !finish()) return result;
    if (!deliver()) return result;
    if (end) break;
  }
  result.warning = ReplacedWarning(replaced, replaced > 0 ? at(firstReplaced) : "", toCharset.replaced(), otherName);
  return result;
}

}  // namespace telecode
