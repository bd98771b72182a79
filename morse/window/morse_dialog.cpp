// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/morse_dialog.h"

#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>

#include "desktop/memory_room.h"
#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/window/band_part.h"
#include "morse/window/dialog_units.h"
#include "morse/window/kept_lines.h"
#include "morse/window/morse_sound.h"
#include "morse/window/practice_window_part.h"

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
  edit->setAccessibleName(name);  // without the mnemonic its label shows
  // No limit: the commands convert text of any length, and a result may be
  // up to seven times as long as its source.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setGeometry(geometry);
  return edit;
}

// Replaces the whole text and shows its start, as a freshly set edit does.
void ReplaceText(QLineEdit* edit, std::string_view bytes) {
  edit->setText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  edit->setCursorPosition(0);
}

}  // namespace

MorseDialog::MorseDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                  Qt::WindowMinMaxButtonsHint) {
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
                       tr("编码为莫尔斯码"),
                       tr("把明文转换为莫尔斯码，结果显示在莫尔斯码框"),
                       units.ToPixels(QRect(158, 13, 25, 10)));
  decode_ = MakeButton(this, QStringLiteral("IDC_DECODE"), QStringLiteral("de"),
                       tr("解码为明文"),
                       tr("把莫尔斯码转换为明文，结果显示在明文框"),
                       units.ToPixels(QRect(159, 35, 25, 10)));
  plain_edit_ = MakeEdit(this, QStringLiteral("IDC_PLAIN_EDIT"), tr("明文"),
                         units.ToPixels(QRect(12, 10, 137, 14)));
  morse_edit_ = MakeEdit(this, QStringLiteral("IDC_MORSE_EDIT"), tr("莫尔斯码"),
                         units.ToPixels(QRect(12, 33, 137, 14)));
  setTabOrder(encode_, decode_);
  setTabOrder(decode_, plain_edit_);
  setTabOrder(plain_edit_, morse_edit_);
  // Each line named above it, in the margin the template leaves.
  for (auto [text, edit, y] : {std::tuple{tr("明文(&T)"), plain_edit_, 1}, std::tuple{tr("莫尔斯码(&O)"), morse_edit_, 25}}) {
    auto* label = new QLabel(text, this);
    label->setBuddy(edit);
    label->setGeometry(units.ToPixels(QRect(12, y, 137, 8)));
  }

  // The sound's controls sit below the two lines, which keep their places.
  sound_ = new MorseSound(this, plain_edit_, morse_edit_, units, kTemplateHeight);
  band_ = new BandPart(this, sound_, units, kTemplateHeight);
  practice_ = new PracticeWindowPart(this, sound_, units, kTemplateHeight + MorseSound::kHeight);

  // No owner: the position counts from the screen's top-left corner and
  // places the client area, like the template's. That size is the least;
  // the lines and the status take extra width, the buttons keep to the right.
  const QRect client = units.ToPixels(QRect(80, 80, 190, kTemplateHeight + MorseSound::kHeight + PracticeWindowPart::kHeight));
  setGeometry(client);
  setMinimumSize(client.size());
  defaultSize_ = client.size();
  geometry_.Add(plain_edit_, {0, 1, 0, 0});
  geometry_.Add(morse_edit_, {0, 1, 0, 0});
  geometry_.Add(encode_, {1, 0, 0, 0});
  geometry_.Add(decode_, {1, 0, 0, 0});
  sound_->AddTo(geometry_);
  practice_->AddTo(geometry_);
  RestoreSize();
  band_->Start(defaultSize_, geometry_);

  connect(encode_, &QPushButton::clicked, this, &MorseDialog::OnEncode);
  connect(decode_, &QPushButton::clicked, this, &MorseDialog::OnDecode);
  plain_edit_->installEventFilter(this);
  morse_edit_->installEventFilter(this);
  encode_->setFocus();
  kept_ = new KeptLines(this, plain_edit_, morse_edit_);  // the lines come back at the next start
}

void MorseDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  geometry_.Apply(band_ != nullptr ? band_->Lay(size()) : size() - defaultSize_);
}

void MorseDialog::RestoreSize() {
  const QSettings store(QStringLiteral("Corvane"), QStringLiteral("morse"));
  const QSize size = store.value(QStringLiteral("window/size")).toSize();
  if (size.isValid()) resize(size.expandedTo(defaultSize_));
  if (store.value(QStringLiteral("window/maximized"), false).toBool()) setWindowState(windowState() | Qt::WindowMaximized);
}

void MorseDialog::done(int result) {
  // Lines that cannot be kept are not closed away unasked.
  if (kept_ != nullptr && !kept_->MayClose()) return;
  QSettings store(QStringLiteral("Corvane"), QStringLiteral("morse"));
  store.setValue(QStringLiteral("window/maximized"), isMaximized());
  // The size it had before it was maximized comes back with it.
  store.setValue(QStringLiteral("window/size"), isMaximized() ? normalGeometry().size() : size());
  QDialog::done(result);
}

void MorseDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter presses the button that has the focus, converts the line that
    // has it, and does nothing else.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
    if (focusWidget() == plain_edit_) OnEncode();
    if (focusWidget() == morse_edit_) OnDecode();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape rejects the dialog
}

bool MorseDialog::eventFilter(QObject* watched, QEvent* event) {
  // The line's own paste inserts nothing then; the status line says why.
  std::optional<QClipboard::Mode> mode;
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
    mode = QClipboard::Clipboard;
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      QGuiApplication::clipboard()->supportsSelection())
    mode = QClipboard::Selection;
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (mode && edit != nullptr && !edit->isReadOnly() && QGuiApplication::clipboard()->text(*mode).isEmpty())
    sound_->SetStatus(tr("剪贴板里没有文本，没有粘贴。"));
  return QDialog::eventFilter(watched, event);
}

// Source edit in "en": the source edit is only read, so capitals typed stay
// as typed.
void MorseDialog::OnEncode() { Convert(plain_edit_, morse_edit_, true); }

void MorseDialog::OnDecode() { Convert(morse_edit_, plain_edit_, false); }

void MorseDialog::Convert(QLineEdit* from, QLineEdit* to, bool encode) {
  const QString source = from->text();
  if (source.isEmpty()) return;  // the other edit keeps its text
  // Bytes a source character costs at most, measured with bench_morse_memory:
  // a full stop encodes to seven characters, which the edit lays out.
  const auto chars = static_cast<std::uint64_t>(source.size());
  // A kana may take eleven.
  const MemorySize need = encode ? MemorySize{chars * 450, chars * 470} : MemorySize{chars * 60, chars * 60};
  const MemorySize room = MemoryRoom();
  if (!FitsIn(need, room)) {
    const QString text = tr("文本太大，可用内存不够，没有转换。两行的内容保持不变。") + QStringLiteral("\n\n") +
                         NeedAndRoomText(chars, need, room);
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
    return;
  }
  const QString before = to->text();
  try {
    // UTF-8 holds every alphabet's letters; code page 936 lacks some.
    const QByteArray bytes = source.toUtf8();
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::string result = encode ? EncodeMorse(view) : DecodeMorse(view, sound_->Alphabet());
    // The edit lays its line out inside the toolkit: only with room for it.
    EnsureRoom(MemorySize{result.size() * 50, result.size() * 50});
    ReplaceText(to, result);
  } catch (const std::bad_alloc&) {
    to->setText(QString());  // its memory first, for the text that comes back
    to->setText(before);
    to->setCursorPosition(0);
    QMessageBox box(QMessageBox::Warning, windowTitle(), tr("内存不足。"),
                    QMessageBox::Ok, this);
    box.setInformativeText(tr("转换已撤销，两行的内容与转换前相同。"));
    box.exec();
  }
}

}  // namespace corvane
