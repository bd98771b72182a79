// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/morse_sound.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>

#include "desktop/anchored_geometry.h"
#include "files/file_exception.h"
#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/tone_generator.h"
#include "morse/window/checked_spin_box.h"
#include "morse/window/dialog_units.h"
#include "morse/window/morse_listener.h"
#include "morse/window/morse_player.h"
#include "morse/window/morse_wav.h"
#include "morse/window/recording_reader.h"
#include "morse/window/wav_file_name.h"

namespace corvane {
namespace {

// The buttons that change their text while they run, found again by lupdate
// where they are translated.
const char* const kPlay = QT_TRANSLATE_NOOP("corvane::MorseSound", "播放");
const char* const kStop = QT_TRANSLATE_NOOP("corvane::MorseSound", "停止");
const char* const kListen = QT_TRANSLATE_NOOP("corvane::MorseSound", "收听");
const char* const kStopListening = QT_TRANSLATE_NOOP("corvane::MorseSound", "停止收听");
const char* const kOpenRecording = QT_TRANSLATE_NOOP("corvane::MorseSound", "打开录音");
const char* const kStopReading = QT_TRANSLATE_NOOP("corvane::MorseSound", "停止读取");

// Returns the widget it was given, with its own type, so that a control can be made, set up and
// assigned in one expression. The geometry is in pixels, already converted by the caller.
template <typename Widget>
Widget* Place(Widget* widget, const char* id, const QString& accessibleName, const QRect& geometry) {
  widget->setObjectName(QLatin1String(id));
  widget->setAccessibleName(accessibleName);
  widget->setGeometry(geometry);
  return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* id, const QString& text, const QString& description,
                        const QRect& geometry) {
  auto* button = Place(new QPushButton(text, parent), id, text, geometry);
  button->setAccessibleDescription(description);
  // In a QDialog a push button is auto-default unless told otherwise, and Enter typed in a line
  // could then press it.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  label->setGeometry(geometry);
  return label;
}

QSpinBox* MakeSpin(QWidget* parent, const char* id, const QString& name, int min, int max, int value,
                   const char* suffix, const QRect& geometry) {
  auto* spin = Place(new CheckedSpinBox(parent), id, name, geometry);
  // The range must come before the value: a spin box starts with 0 to 99, so a tone of 600 set
  // first would be held at 99.
  spin->setRange(min, max);
  spin->setValue(value);
  spin->setSuffix(QLatin1String(suffix));
  return spin;
}

// Where each byte of UTF-8 text starts in the QString made of it.
std::vector<qsizetype> LinePositions(const std::string& utf8) {
  // One entry more than there are bytes, so that an end offset equal to the size can be looked up
  // too. A byte inside a character gets the position after that character: for a two-byte letter
  // followed by "." the entries are 0, 1, 1, 2.
  std::vector<qsizetype> at(utf8.size() + 1);
  qsizetype position = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    at[i] = position;
    const auto b = static_cast<unsigned char>(utf8[i]);
    if ((b & 0xC0) != 0x80) position += b >= 0xF0 ? 2 : 1;  // a character past U+FFFF takes two
  }
  at[utf8.size()] = position;
  return at;
}

// A button whose text changes names itself by it.
void SetButton(QPushButton* button, const char* text) {
  // The constants hold the source text, so the translation is looked up here, each time the button
  // changes.
  const QString translated = MorseSound::tr(text);
  button->setText(translated);
  button->setAccessibleName(translated);
}

}  // namespace

// The settings are loaded in the initializer list, so the controls below open with the stored
// values. The signals are connected only after those values are set, so filling in the controls
// does not save anything.
MorseSound::MorseSound(QWidget* window, QLineEdit* plain, QLineEdit* morse, const DialogUnits& units, int top)
    : QObject(window),
      window_(window),
      plain_(plain),
      morse_(morse),
      player_(new MorsePlayer(this)),
      listener_(new MorseListener(this)),
      reader_(new RecordingReader(this)),
      settings_(MorseSettings::Load()) {
  // Converts dialog units to pixels, with y counted from top, so the whole block moves when top
  // changes.
  auto at = [&units, top](int x, int y, int w, int h) { return units.ToPixels(QRect(x, top + y, w, h)); };

  alphabet_ = Place(new QComboBox(window), "IDC_ALPHABET", tr("解码用的字母表"), at(44, 3, 96, 12));
  // The order must follow the MorseAlphabet values, because the index is cast to the enum and
  // back.
  alphabet_->addItems({tr("拉丁字母（国际）"), tr("西里尔字母（俄文）"), tr("希腊字母"), tr("日文假名（和文）")});
  alphabet_->setCurrentIndex(static_cast<int>(settings_.alphabet));
  MakeLabel(window, tr("字母表"), alphabet_, at(12, 5, 30, 8));

  lamp_ = Place(new QLabel(window), "IDC_LAMP", tr("信号灯"), at(168, 4, 10, 10));
  lamp_->setAccessibleDescription(tr("随音调闪亮"));
  lamp_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lamp_->setAutoFillBackground(true);
  SetLamp(false);

  const KeyingSettings& k = settings_.keying;
  wpm_ = MakeSpin(window, "IDC_WPM", tr("字符速度（每分钟字数）"), kMinWpm, kMaxWpm, static_cast<int>(k.wpm), " WPM",
                  at(38, 19, 44, 12));
  MakeLabel(window, tr("速度"), wpm_, at(12, 21, 24, 8));
  // The maximum is the character speed, not kMaxWpm; the handler for wpm_ keeps it so when that
  // speed changes.
  farnsworth_ = MakeSpin(window, "IDC_FARNSWORTH", tr("总速度（加长字间和词间的间隔）"), kMinWpm,
                         static_cast<int>(k.wpm), static_cast<int>(k.farnsworthWpm), " WPM", at(124, 19, 44, 12));
  MakeLabel(window, tr("总速度"), farnsworth_, at(92, 21, 30, 8));
  tone_ = MakeSpin(window, "IDC_TONE", tr("音调（赫兹）"), kMinToneHz, kMaxToneHz, static_cast<int>(k.toneHz), " Hz",
                   at(38, 35, 44, 12));
  tone_->setSingleStep(10);
  MakeLabel(window, tr("音调"), tone_, at(12, 37, 24, 8));
  volume_ = Place(new QSlider(Qt::Horizontal, window), "IDC_VOLUME", tr("音量"), at(124, 35, 54, 12));
  volume_->setRange(0, 100);
  // Rounded as in MorseSettings::Save, so that a volume survives the trip through its fraction
  // without losing a step.
  volume_->setValue(static_cast<int>(k.volume * 100 + 0.5));
  MakeLabel(window, tr("音量"), volume_, at(92, 37, 30, 8));

  // Widths fit each language's longest text, the running ones included
  // ("Open recording", "Stop listening").
  play_ = MakeButton(window, "IDC_PLAY", tr(kPlay), tr("把莫尔斯码框的内容播放成声音"), at(12, 51, 26, 13));
  saveWav_ = MakeButton(window, "IDC_SAVE_WAV", tr("存为 WAV"), tr("把莫尔斯码的声音存为 WAV 文件"), at(41, 51, 38, 13));
  // Replaces the short button text that MakeButton gave as the accessible name.
  saveWav_->setAccessibleName(tr("存为 WAV 声音文件"));
  openRecording_ = MakeButton(window, "IDC_OPEN_RECORDING", tr(kOpenRecording),
                              tr("从录音文件读出莫尔斯码和明文"), at(82, 51, 52, 13));
  listen_ = MakeButton(window, "IDC_LISTEN", tr(kListen), tr("从声音输入收听莫尔斯码"), at(137, 51, 46, 13));

  status_ = Place(new QLabel(window), "IDC_SOUND_STATUS", tr("声音状态"), at(12, 68, 171, 18));
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_->setWordWrap(true);

  // Each call puts the second widget right after the first, so the calls run as a chain in the
  // order the focus should move.
  QWidget::setTabOrder(morse_, alphabet_);
  QWidget::setTabOrder(alphabet_, wpm_);
  QWidget::setTabOrder(wpm_, farnsworth_);
  QWidget::setTabOrder(farnsworth_, tone_);
  QWidget::setTabOrder(tone_, volume_);
  QWidget::setTabOrder(volume_, play_);
  QWidget::setTabOrder(play_, saveWav_);
  QWidget::setTabOrder(saveWav_, openRecording_);
  QWidget::setTabOrder(openRecording_, listen_);
  // The 93 units are the height of the rows above, and kHeight counts the same 93; change both
  // together.
  panel_ = new ListeningPanel(window, units, top + 93);
  QWidget::setTabOrder(listen_, panel_->First());

  // Shared by the handlers of the value controls. It reads them all again rather than taking the
  // changed value, so one lambda serves for any of them.
  auto remember = [this] {
    ReadSettings();
    settings_.Save();
    // Heard while it plays; practice keeps its own speeds.
    if (ownSound_) {
      player_->Change(settings_.keying);
    } else {
      player_->ChangeTone(settings_.keying.toneHz, settings_.keying.volume);
    }
  };
  // Named as their labels name them, short enough for the status line's two lines.
  for (auto [spin, name] : {std::pair{wpm_, tr("速度")}, std::pair{farnsworth_, tr("总速度")}, std::pair{tone_, tr("音调")}}) {
    // The cast holds because MakeSpin makes a CheckedSpinBox, although it returns a plain QSpinBox
    // pointer.
    connect(static_cast<CheckedSpinBox*>(spin), &CheckedSpinBox::Refused, this,
            [this, spin = spin, name = name](const QString& typed) {
              SetStatus(tr("“%1”不在 %2–%3 之间，%4仍是 %5。")
                            .arg(typed)
                            .arg(spin->minimum())
                            .arg(spin->maximum())
                            .arg(name)
                            .arg(spin->value()));
            });
  }
  connect(wpm_, &QSpinBox::valueChanged, this, [this, remember](int wpm) {
    // Farnsworth spacing only ever slows the overall speed.
    const bool same = farnsworth_->value() == farnsworth_->maximum();
    // An overall speed that stood at its maximum follows the character speed: 20 and 20 become 25
    // and 25. One set lower stays, unless the new maximum pushes it down: 18 becomes 15 when wpm
    // drops to 15. The test above has to come before this line, which changes the maximum it
    // compares with.
    farnsworth_->setMaximum(wpm);
    if (same) farnsworth_->setValue(wpm);
    remember();
  });
  connect(farnsworth_, &QSpinBox::valueChanged, this, remember);
  connect(tone_, &QSpinBox::valueChanged, this, remember);
  connect(volume_, &QSlider::valueChanged, this, remember);
  connect(alphabet_, &QComboBox::currentIndexChanged, this, remember);

  connect(play_, &QPushButton::clicked, this, &MorseSound::OnPlay);
  connect(saveWav_, &QPushButton::clicked, this, &MorseSound::OnSaveWav);
  connect(openRecording_, &QPushButton::clicked, this, &MorseSound::OnOpenRecording);
  connect(listen_, &QPushButton::clicked, this, &MorseSound::OnListen);

  connect(player_, &MorsePlayer::Sounding, this, &MorseSound::ShowSounding);
  // Runs for practice sounds too, since the player is shared. An error is shown whoever was
  // playing, but the closing message appears only for the window's own sound, so ownSound_ is
  // copied before it is cleared.
  connect(player_, &MorsePlayer::Finished, this, [this] {
    SetButton(play_, kPlay);
    SetLamp(false);
    const bool own = ownSound_;
    ownSound_ = false;
    if (!player_->error().isEmpty()) {
      SetStatus(player_->error());
    } else if (own) {
      SetStatus(stopped_ ? tr("播放已停止。") : tr("播放完毕。"));
    }
  });
  connect(listener_, &MorseListener::MorseHeard, this, &MorseSound::AppendMorse);
  connect(listener_, &MorseListener::Stopped, this, [this] {
    SetButton(listen_, kListen);
    panel_->ShowLevel(0);
  });
  connect(listener_, &MorseListener::Level, panel_, &ListeningPanel::ShowLevel);
  connect(listener_, &MorseListener::Found, this, &MorseSound::ShowFound);
  connect(reader_, &RecordingReader::Found, this, &MorseSound::ShowFound);
  connect(reader_, &RecordingReader::Progress, this,
          [this](int percent) { SetStatus(tr("正在读取录音：%1%").arg(percent)); });
  connect(reader_, &RecordingReader::MorseRead, this, &MorseSound::AppendMorse);
  // The controls are released first, whichever way the reading ended. Then an error goes before
  // the other messages, and a recording without Morse before the question of whether it was
  // stopped.
  connect(reader_, &RecordingReader::Finished, this, [this](bool heard, bool stopped, const QString& error) {
    SetButton(openRecording_, kOpenRecording);
    SetBusy(false);
    if (!error.isEmpty()) {
      SetStatus(error);
    } else if (!heard) {
      SetStatus(tr("录音里没有找到莫尔斯码。") + tr("两行的内容保持不变。"));
    } else {
      SetStatus(stopped ? tr("读取已停止。") : tr("录音已读完。"));
    }
  });

  // A default that a caller may replace after construction. Cancelling gives an empty name, which
  // OnSaveWav takes as a reason to do nothing.
  ChooseWavPath = [this] {
    QFileDialog dialog(window_, tr("存为 WAV 声音文件"), ProposedWavPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("WAV 声音文件 (*.wav)"), tr("所有文件 (*)")});
    // A name typed without an extension gets .wav.
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  ChooseRecordingPath = [this] {
    QFileDialog dialog(window_, tr("打开录音"), QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("声音文件 (*.wav *.flac *.ogg *.oga *.mp3)"), tr("所有文件 (*)")});
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
}

MorseSound::~MorseSound() = default;

void MorseSound::AddTo(AnchoredGeometry& geometry) {
  geometry.Add(lamp_, {1, 0, 0, 0});
  geometry.Add(status_, {0, 1, 0, 1});
  panel_->AddTo(geometry);
}

// Copies only what the controls show; other keying fields, such as sampleRate, keep the values
// they have.
void MorseSound::ReadSettings() {
  settings_.keying.wpm = wpm_->value();
  settings_.keying.farnsworthWpm = farnsworth_->value();
  settings_.keying.toneHz = tone_->value();
  settings_.keying.volume = volume_->value() / 100.0;
  // A combo box without a selection has index -1, which is no alphabet, so it counts as the first
  // one.
  settings_.alphabet = static_cast<MorseAlphabet>(std::max(0, alphabet_->currentIndex()));
}

void MorseSound::SetStatus(const QString& text) { status_->setText(text); }

// The name comes from the plain line, or from the decoded Morse when that line is blank, so Morse
// typed by hand gets a readable name too.
QString MorseSound::ProposedWavPath() const {
  QString text = plain_->text();
  if (text.trimmed().isEmpty()) {
    const QByteArray morse = morse_->text().toUtf8();
    text = QString::fromStdString(DecodeMorse(std::string_view(morse.constData(), morse.size()), settings_.alphabet));
  }
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt returns an empty string when it cannot determine the documents folder.
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(WavFileName(text.left(4096)));
}

// Encodes only when the Morse line is quite empty; Morse already there is used as it stands, even
// if the plain line differs. The result is written into the line, so what is heard can also be
// highlighted there.
std::string MorseSound::MorseToSound() {
  if (morse_->text().isEmpty() && !plain_->text().isEmpty()) {
    const QByteArray plain = plain_->text().toUtf8();
    morse_->setText(QString::fromStdString(EncodeMorse(std::string_view(plain.constData(), plain.size()))));
    // Setting the text leaves the cursor at the end, which would scroll a long line away from its
    // start.
    morse_->setCursorPosition(0);
  }
  return morse_->text().toStdString();
}

// One button both starts and stops. Because the player is shared, a click while practice sounds
// stops that round instead of starting the line.
void MorseSound::OnPlay() {
  if (player_->Playing()) {
    // Set before Stop, so that the Finished handler finds it whenever it runs and reports a stop
    // rather than an end.
    stopped_ = true;
    player_->Stop();
    return;
  }
  ReadSettings();
  const std::string morse = MorseToSound();
  if (morse.find_first_of(".-") == std::string::npos) {
    SetStatus(tr("莫尔斯码框里没有可播放的点和划。"));
    return;
  }
  // Made from the very string handed to the player, because Sounding reports byte offsets into it.
  charAt_ = LinePositions(morse);
  if (!player_->Play(morse, settings_.keying)) {
    SetStatus(player_->error());
    return;
  }
  // Set only once the player has accepted the sound; a refused start leaves the button and the
  // lamp as they were.
  ownSound_ = true;
  stopped_ = false;
  SetButton(play_, kStop);
  SetStatus(tr("正在播放：字符速度 %1 WPM，总速度 %2 WPM，%3 Hz。")
                .arg(wpm_->value())
                .arg(farnsworth_->value())
                .arg(tone_->value()));
}

void MorseSound::ShowSounding(qsizetype begin, qsizetype end, bool keyDown) {
  if (!ownSound_) return;  // practice hides what it sends
  SetLamp(keyDown);
  // An empty range, as between patterns, leaves the last selection standing while the lamp still
  // follows the key. The table has one entry more than the text has bytes, so for ".-" the end 2
  // passes and 3 does not.
  if (end <= begin || static_cast<std::size_t>(end) >= charAt_.size()) return;
  const qsizetype from = charAt_[static_cast<std::size_t>(begin)];
  morse_->setSelection(from, charAt_[static_cast<std::size_t>(end)] - from);
}

void MorseSound::SetLamp(bool on) {
  QPalette palette = lamp_->palette();
  palette.setColor(QPalette::Window, on ? QColor(255, 200, 0) : QColor(60, 60, 60));
  lamp_->setPalette(palette);
  // Lets the state be read from the widget without comparing colours.
  lamp_->setProperty("lit", on);
}

void MorseSound::OnSaveWav() {
  ReadSettings();
  const std::string morse = MorseToSound();
  if (morse.find_first_of(".-") == std::string::npos) {
    SetStatus(tr("莫尔斯码框里没有可保存的点和划。"));
    return;
  }
  // A chooser that is not set counts as cancelled, since calling an empty std::function would
  // throw.
  const QString path = ChooseWavPath ? ChooseWavPath() : QString();
  if (path.isEmpty()) return;
  try {
    SaveMorseWav(path, morse, settings_.keying);
    SetStatus(tr("已存为 %1。").arg(path));
  } catch (const WavTooLong& e) {
    // The exception carries seconds and the message shows hours to one decimal: 5400 seconds
    // appear as 1.5.
    const QString text = tr("声音长约 %1 小时，而 WAV 文件在 %2 Hz 下最多只能存 %3 小时，没有保存。")
                             .arg(e.Seconds() / 3600, 0, 'f', 1)
                             .arg(settings_.keying.sampleRate)
                             .arg(e.MostSeconds() / 3600, 0, 'f', 1);
    QMessageBox box(QMessageBox::Warning, window_->windowTitle(), text, QMessageBox::Ok, window_);
    box.exec();
  } catch (const FileException& e) {
    QMessageBox box(QMessageBox::Critical, window_->windowTitle(), e.ErrorMessage(), QMessageBox::Ok, window_);
    box.exec();
  }
}

// A second click while a recording is read stops the reader, and the Finished handler then
// restores the controls.
void MorseSound::OnOpenRecording() {
  if (reader_->Running()) {
    reader_->Stop();
    return;
  }
  const QString path = ChooseRecordingPath ? ChooseRecordingPath() : QString();
  if (path.isEmpty()) return;
  // The player and the listener stop before heard_ is cleared, as the listener adds to the same
  // text that the reader is about to fill.
  player_->Stop();
  listener_->Stop();
  // The lines keep what they hold until the recording gives Morse of its
  // own: one without any must not cost the user the decode they had.
  heard_.clear();
  SetButton(openRecording_, kStopReading);
  // Set before the reader starts, because its Finished signal is what lifts it again.
  SetBusy(true);
  SetStatus(tr("正在读取录音：%1%").arg(0));
  // Clears the pitch, speed and SNR left by the previous source.
  ShowFound(0, 0, 0);
  reader_->Start(path, Alphabet());
  emit RecordingStarted(path);
}

// Does not stop the reader, since the button is disabled while a recording is read.
void MorseSound::OnListen() {
  if (listener_->Listening()) {
    listener_->Stop();
    SetStatus(tr("收听已停止。"));
    return;
  }
  player_->Stop();
  heard_.clear();
  ShowFound(0, 0, 0);
  // A refusal leaves the button unchanged and shows the listener's error. The lines still hold
  // their old text, as only heard_ was cleared.
  if (!listener_->Start(panel_->Device(), Alphabet())) {
    SetStatus(listener_->error());
    return;
  }
  SetButton(listen_, kStopListening);
  SetStatus(tr("正在收听声音输入……"));
}

// Collects the Morse even while another signal is followed, so StopFollowing can show everything
// that arrived meanwhile.
void MorseSound::AppendMorse(const QString& morse) {
  heard_ += morse;
  if (!following_) ShowMorse(heard_);
}

// Keeps the figures in the same way: they are stored each time, but reach the panel only when no
// other signal is followed.
void MorseSound::ShowFound(double pitchHz, double wpm, double snrDb) {
  found_[0] = pitchHz;
  found_[1] = wpm;
  found_[2] = snrDb;
  if (!following_) panel_->ShowFound(pitchHz, wpm, snrDb);
}

void MorseSound::ShowFollowed(const QString& morse, double pitchHz, double wpm, double snrDb) {
  // The pitch moves at every look while the Morse may not: decode only what changed.
  if (!following_ || morse != morse_->text()) ShowMorse(morse);
  // Set after the test above, so the first call draws the lines even if the Morse happens to
  // match.
  following_ = true;
  panel_->ShowFound(pitchHz, wpm, snrDb);
}

// Puts back the main decode's text and figures. Without the early return, a call while nothing is
// followed would overwrite what the user typed with heard_.
void MorseSound::StopFollowing() {
  if (!following_) return;
  following_ = false;
  ShowMorse(heard_);
  panel_->ShowFound(found_[0], found_[1], found_[2]);
}

// Replaces both lines and decodes the whole text again, not just the newest piece. A pattern that
// arrives in two parts is thus read as one: ".-" followed by "." becomes ".-.", an R and not an A
// and an E.
void MorseSound::ShowMorse(const QString& morse) {
  ReadSettings();
  // Held in a variable because the string_view below points into it.
  const QByteArray bytes = morse.toUtf8();
  morse_->setText(morse);
  plain_->setText(QString::fromStdString(DecodeMorse(std::string_view(bytes.constData(), bytes.size()), settings_.alphabet)));
}

// The button for opening recordings is left out, since it is the one that stops the reading.
void MorseSound::SetBusy(bool busy) {
  // While a recording is read, the lines belong to it.
  for (QWidget* w : {static_cast<QWidget*>(play_), static_cast<QWidget*>(saveWav_), static_cast<QWidget*>(listen_)})
    w->setEnabled(!busy);
}

}  // namespace corvane
