// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A pane of the main window: a plain text editor without wrapping. The
// translations read and write it as code page 936 bytes with CR LF line
// breaks (Bytes, SetBytes); a file loaded into it keeps the format it came
// in (Format), so that saving writes it back the same way.

#include <QColor>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/text_file.h"

namespace corvane {

class EscapeHighlighter;

class PaneEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit PaneEdit(QWidget* parent = nullptr);

  std::string Bytes() const;
  // Replaces the whole text without raising textChanged and without an undo
  // step: only the user's own changes (and pastes) start a translation, and
  // a translation result is no step of the user's.
  void SetBytes(std::string_view bytes);

  // Per-range access for the live translation, which patches a pane instead
  // of replacing it. Positions count characters of the document; line
  // breaks are one character there and CR LF as bytes.
  // between runs after each block of a long range (the event pump).
  std::string BytesOf(int from, int to, const std::function<void()>& between = {}) const;
  static std::string TextBytes(QStringView text);
  static std::size_t ByteSize(QStringView text);
  static QString TextOf(std::string_view bytes);
  // Replaces characters [from, to) by text without raising textChanged; the
  // pane's own cursor and view stay where they were as far as they can.
  void PatchText(int from, int to, const QString& text);

  // Replaces the whole text by a file's as one step that Ctrl+Z takes back
  // (the format with it), without raising textChanged. A long text goes in
  // a block of lines at a time, reporting its progress.
  void ReplaceText(const TextFile& file);
  // Puts back a text and format held before a command that failed, without
  // raising textChanged and without an undo step.
  void RestoreText(const QString& text, const TextFormat& format);
  // The cursor, selection and scroll position, to put back with the text.
  struct View {
    int anchor = 0;
    int position = 0;
    int horizontal = 0;
    int vertical = 0;
  };
  View CurrentView() const;
  void RestoreView(const View& view);
  // The text as a file is written from: lines apart by U+2029.
  QString Text() const;
  // The format of the file last loaded; code page 936 with CR LF for new text.
  const TextFormat& Format() const { return format_; }
  // Null until the pane first holds a byte escape.
  const EscapeHighlighter* Highlighter() const { return escapes_; }

  // Notes on the text, asked for only for what is on screen, so that they
  // cost nothing however long the text is. A window of a line's text: the
  // characters [from, to) of a block, and where they sit in the block.
  struct LineWindow {
    QString text;
    int from = 0;
    bool startsLine = false;
    bool endsLine = false;
  };
  // The text [from, to) of a block, clamped to it, read without the rest.
  static LineWindow WindowOf(const QTextBlock& block, int from, int to);
  // The character under a point of the viewport; an invalid block where
  // there is none (past a line's end, below the last line).
  std::pair<QTextBlock, int> CharacterAt(QPoint point) const;

  // Hover: the tooltip for the character at index of a window around it
  // (an empty text shows none).
  using Explainer = std::function<QString(const LineWindow& window, int index)>;
  void SetExplainer(Explainer explainer) { explainer_ = std::move(explainer); }
  // Marks: spans [start, end) of a window to underline with a dotted line
  // in the colour that color gives for the pane's palette at the time of
  // painting. An empty marker marks nothing.
  using Marker = std::function<void(const LineWindow& window, std::vector<std::pair<int, int>>& spans)>;
  using MarkColor = QColor (*)(const QPalette& palette);
  void SetMarker(Marker marker, MarkColor color);
  // Marks of what a translation back would lose, under a solid line: a
  // second marker, shown whether or not the first is.
  void SetLossMarker(Marker marker, MarkColor color);

  // A paste this long (in characters) says so before it goes in, so that
  // the window can show that it is busy first.
  static constexpr qsizetype kLongPaste = 1 << 20;

  // Every paste (button, keys, menu, drop) goes through this when it is set,
  // with the text and the insertion itself, which it may refuse or guard.
  std::function<void(QStringView text, const std::function<void()>& insert)> PasteGuard;

 signals:
  void LongPasteStarting();
  // A paste, drop or middle click brought data that holds no text; nothing
  // was inserted.
  void PasteWithoutText();

 protected:
  // A pasted CR LF or lone CR makes one line break, as typed ones do.
  void insertFromMimeData(const QMimeData* source) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class FormatStep;
  // Starts marking byte escapes once the text holds one.
  void WatchEscapes(QStringView text);

  TextFormat format_;
  EscapeHighlighter* escapes_ = nullptr;
  Explainer explainer_;
  Marker marker_;
  MarkColor markColor_ = nullptr;
  Marker lossMarker_;
  MarkColor lossColor_ = nullptr;
};

}  // namespace corvane
