// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/encoding_choice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace corvane {

// Keeps one list of encodings and offers it in a file dialog. AddEncodingBox fills the box in list
// order, so a row number in the box is also an index into EncodingChoices, and ChosenEncoding
// relies on that to turn the selection back into an encoding. Adding items to the box in another
// order would break the match.
QString EncodingLabel(const EncodingChoice& choice) {
  return QCoreApplication::translate("corvane::EncodingChoice", choice.label);
}

const std::vector<EncodingChoice>& EncodingChoices() {
  // Only detection has neither an id nor an encoding. The other labels are names of encodings and
  // are not marked for translation.
  static const std::vector<EncodingChoice> choices{
      {QT_TRANSLATE_NOOP("corvane::EncodingChoice", "自动检测"), "", std::nullopt},
      {"GBK/GB18030", "IDM_RELOAD_GBK", TextEncoding::Cp936},
      {"Big5", "IDM_RELOAD_BIG5", TextEncoding::Big5},
      {"Big5-HKSCS", "IDM_RELOAD_BIG5_HKSCS", TextEncoding::Big5Hkscs},
      {"UTF-8", "IDM_RELOAD_UTF8", TextEncoding::Utf8},
      {"UTF-16", "IDM_RELOAD_UTF16", TextEncoding::Utf16Le},
  };
  return choices;
}

namespace {

// The box below the dialog's own controls, with a label of its own.
void PlaceBox(QFileDialog& dialog, QComboBox* box) {
  auto* label = new QLabel(QCoreApplication::translate("corvane::EncodingChoice", "编码(&E):"), &dialog);
  label->setBuddy(box);
  // The non-native dialog lays its controls out on a grid; the box takes a
  // row of its own below the file type.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
  }
}

bool SameChoice(TextEncoding a, TextEncoding b) {
  const auto choice = [](TextEncoding e) {
    switch (e) {
      case TextEncoding::Gb18030:
        return TextEncoding::Cp936;
      case TextEncoding::Utf16Be:
        return TextEncoding::Utf16Le;
      default:
        return e;
    }
  };
  return choice(a) == choice(b);
}

}  // namespace

QComboBox* AddEncodingBox(QFileDialog& dialog) {
  auto* box = new QComboBox(&dialog);
  box->setObjectName(QStringLiteral("IDC_ENCODING"));
  box->setAccessibleName(QCoreApplication::translate("corvane::EncodingChoice", "打开文件的编码"));
  for (const EncodingChoice& choice : EncodingChoices()) box->addItem(EncodingLabel(choice));
  PlaceBox(dialog, box);
  return box;
}

QComboBox* AddSaveEncodingBox(QFileDialog& dialog, TextEncoding current) {
  auto* box = new QComboBox(&dialog);
  box->setObjectName(QStringLiteral("IDC_ENCODING"));
  box->setAccessibleName(QCoreApplication::translate("corvane::EncodingChoice", "保存文件的编码"));
  for (const EncodingChoice& choice : EncodingChoices()) {
    if (!choice.encoding) continue;
    box->addItem(EncodingLabel(choice), static_cast<int>(*choice.encoding));
    if (SameChoice(*choice.encoding, current)) box->setCurrentIndex(box->count() - 1);
  }
  PlaceBox(dialog, box);
  return box;
}

TextFormat SaveFormatFor(const TextFormat& pane, TextEncoding chosen) {
  if (SameChoice(pane.encoding, chosen)) return pane;
  // UTF-16 is only ever told by its mark; UTF-8 goes without one.
  const bool utf16 = chosen == TextEncoding::Utf16Le || chosen == TextEncoding::Utf16Be;
  return {chosen, utf16, pane.lineBreak};
}

std::optional<TextEncoding> ChosenEncoding(const QComboBox* box) {
  // The save dialog's box holds each encoding with its item.
  if (box->currentData().isValid()) return static_cast<TextEncoding>(box->currentData().toInt());
  const int i = box->currentIndex();
  if (i < 0 || i >= static_cast<int>(EncodingChoices().size())) return std::nullopt;
  return EncodingChoices()[static_cast<std::size_t>(i)].encoding;
}

QString LoadedEncodingHint(TextEncoding encoding) {
  return QCoreApplication::translate("corvane::EncodingChoice", "提示：文件按%1编码读入；读错时可在窗口菜单中换一种编码重新读入。")
      .arg(QString::fromUtf8(EncodingName(encoding)));
}

}  // namespace corvane
