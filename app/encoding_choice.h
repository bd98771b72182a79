// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The encodings a user can name for a file: in the open dialog (where
// detection is the first choice) and in the window menu's "read again as".

#include <QString>

#include <optional>
#include <vector>

#include "encoding/text_format.h"

class QComboBox;
class QFileDialog;
class QMenu;

namespace corvane {

struct EncodingChoice {
  const char* label;  // UTF-8, the source text; EncodingLabel translates it
  const char* id;     // the window menu item's object name
  std::optional<TextEncoding> encoding;  // empty: detect
};

// 自动检测 first, then GBK/GB18030, Big5, Big5-HKSCS, UTF-8, UTF-16.
const std::vector<EncodingChoice>& EncodingChoices();
// The choice's label in the installed language.
QString EncodingLabel(const EncodingChoice& choice);

// Adds the encoding box (IDC_ENCODING) below the file dialog's own
// controls; gives the box so that its choice can be read after exec.
QComboBox* AddEncodingBox(QFileDialog& dialog);
// The choice in a box that AddEncodingBox made.
std::optional<TextEncoding> ChosenEncoding(const QComboBox* box);
// The same box for the save dialog: the encodings without detection, the
// one a pane's text is in chosen (GB18030 under GBK, UTF-16 of either byte
// order under UTF-16).
QComboBox* AddSaveEncodingBox(QFileDialog& dialog, TextEncoding current);
// The format to save in when the save dialog's box names `chosen`: the
// pane's own when it is the same encoding, else chosen with the pane's
// line breaks (and the mark UTF-16 needs).
TextFormat SaveFormatFor(const TextFormat& pane, TextEncoding chosen);

// The hint after a load: names the encoding unless it is GBK.
QString LoadedEncodingHint(TextEncoding encoding);

}  // namespace corvane
