// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/morse_dialog.h"

#include <limits>
#include <string>
#include <string_view>

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "morse/code_page_936.h"
#include "morse/decode_morse.h"
#include "morse/dialog_units.h"
#include "morse/encode_morse.h"

// Resources of a static library must be registered by name, outside any
// namespace.
static void InitMorseResources() { Q_INIT_RESOURCE(morse); }

namespace corvane {
namespace {

QPushButton* MakeButton(QWidget* parent, const QString& id, const QString& text,
                        const QString& name, const QString& description, const QRect& geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(id);
  // "en" and "de" say nothing to a screen reader's user.
  button->setAccessibleName(name);
  button->setAccessibleDescription(description);
  // Enter must never press a button that does not have the focus.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setGeometry(geometry);
  return button;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& id, const QString& name, const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  edit->setAccessibleName(name);  // the dialog has no labels to name its fields
  // No limit: the commands convert text of any length, and a result may be
  // up to seven times as long as its source.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setGeometry(geometry);
  return edit;
}

// Replaces the whole text and shows its start, as a freshly set edit does.
void ReplaceText(QLineEdit* edit, std::string_view bytes) {
  edit->setText(FromCodePage936(QByteArrayView(bytes.data(), bytes.size())));
  edit->setCursorPosition(0);
}

}  // namespace

MorseDialog::MorseDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint) {
  InitMorseResources();
  setObjectName(QStringLiteral("IDD_MORSE"));
  setWindowTitle(QStringLiteral("MORSE CODE"));

  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/morse/icons/morse-%1.png").arg(size), QSize(size, size));
  }
  setWindowIcon(icon);

  // "System", 10 points: the platform's own UI face at that size.
  QFont font = QApplication::font();
  font.setPointSize(10);
  setFont(font);
  const DialogUnits units(font);

  // Template order is the tab order: en, de, plain edit, Morse edit.
  encode_ = MakeButton(this, QStringLiteral("IDC_ENCODE"), QStringLiteral("en"),
                       QString::fromUtf8("编码为莫尔斯码"),
                       QString::fromUtf8("把明文转换为莫尔斯码，结果显示在莫尔斯码框"),
                       units.ToPixels(QRect(158, 13, 25, 10)));
  decode_ = MakeButton(this, QStringLiteral("IDC_DECODE"), QStringLiteral("de"),
                       QString::fromUtf8("解码为明文"),
                       QString::fromUtf8("把莫尔斯码转换为明文，结果显示在明文框"),
                       units.ToPixels(QRect(159, 35, 25, 10)));
  plain_edit_ = MakeEdit(this, QStringLiteral("IDC_PLAIN_EDIT"), QString::fromUtf8("明文"),
                         units.ToPixels(QRect(12, 10, 137, 14)));
  morse_edit_ = MakeEdit(this, QStringLiteral("IDC_MORSE_EDIT"), QString::fromUtf8("莫尔斯码"),
                         units.ToPixels(QRect(12, 33, 137, 14)));
  setTabOrder(encode_, decode_);
  setTabOrder(decode_, plain_edit_);
  setTabOrder(plain_edit_, morse_edit_);

  // No owner: the position counts from the screen's top-left corner and
  // places the client area, like the template's.
  const QRect client = units.ToPixels(QRect(80, 80, 190, 57));
  setGeometry(client);
  setFixedSize(client.size());

  connect(encode_, &QPushButton::clicked, this, &MorseDialog::OnEncode);
  connect(decode_, &QPushButton::clicked, this, &MorseDialog::OnDecode);
  encode_->setFocus();
}

void MorseDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter presses the button that has the focus and nothing else; in an
    // edit it does nothing at all.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape rejects the dialog
}

void MorseDialog::OnEncode() {
  // The source edit is only read: capitals typed stay as typed.
  const QByteArray plain = ToCodePage936(plain_edit_->text());
  if (plain.isEmpty()) return;  // the other edit keeps its text
  ReplaceText(morse_edit_, EncodeMorse(std::string_view(plain.constData(), plain.size())));
}

void MorseDialog::OnDecode() {
  const QByteArray morse = ToCodePage936(morse_edit_->text());
  if (morse.isEmpty()) return;
  ReplaceText(plain_edit_, DecodeMorse(std::string_view(morse.constData(), morse.size())));
}

}  // namespace corvane
