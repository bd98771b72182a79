// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/practice_panel.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <random>

#include "morse/codec/encode_morse.h"
#include "morse/practice/copy_marks_text.h"
#include "morse/practice/koch_order.h"
#include "morse/practice/practice_player.h"
#include "morse/practice/progress_store.h"

namespace corvane {
namespace {

// The start button's text in each phase, found again by lupdate.
const char* const kStart = QT_TRANSLATE_NOOP("corvane::PracticePanel", "开始(&S)");
// The three labels share the mnemonic S, so the same key works in each phase.
const char* const kStop = QT_TRANSLATE_NOOP("corvane::PracticePanel", "停止(&S)");
const char* const kScore = QT_TRANSLATE_NOOP("corvane::PracticePanel", "评分(&S)");

// Returns the widget with its own type, so it can be created, named and assigned in one
// expression.
template <typename Widget>
Widget* Name(Widget* widget, const char* id, const QString& name, const QString& description = {}) {
  widget->setObjectName(QLatin1String(id));
  widget->setAccessibleName(name);
  if (!description.isEmpty()) widget->setAccessibleDescription(description);
  return widget;
}

QSpinBox* MakeSpin(QWidget* parent, const char* id, const QString& name, int min, int max, int value) {
  auto* spin = Name(new QSpinBox(parent), id, name);
  // The range comes first because setValue() limits the value to the range in force.
  spin->setRange(min, max);
  spin->setValue(value);
  return spin;
}

QPushButton* MakeButton(QWidget* parent, const char* id, const QString& text, const QString& name,
                        const QString& description) {
  auto* button = Name(new QPushButton(text, parent), id, name, description);
  // In a dialog, Return can also click an auto-default button; here Return in the answer box
  // already acts through its own signal.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

// The store may be null and is tested before use; the player is used without a test and must be
// there. The last stored round, if there is one, gives the opening lesson and speeds.
PracticePanel::PracticePanel(PracticePlayer* player, ProgressStore* store, QWidget* parent)
    : QWidget(parent), player_(player), store_(store) {
  setObjectName(QStringLiteral("IDC_PRACTICE"));
  setAccessibleName(tr("抄收练习"));

  material_ = Name(new QComboBox(this), "IDC_PRACTICE_MATERIAL", tr("练习材料"),
                   tr("随机字组、常用词、呼号、通联用语或自己的文字"));
  // In the order of MaterialKind.
  material_->addItems({tr("随机字组"), tr("常用词"), tr("呼号"), tr("通联用语"), tr("自己的文字")});

  const std::optional<PracticeRound> last = store_ && store_->IsOpen() ? store_->LastRound() : std::nullopt;
  lesson_ = MakeSpin(this, "IDC_PRACTICE_LESSON", tr("课"), kFirstLesson, kLastLesson,
                     last ? ClampLesson(last->lesson) : kFirstLesson);
  lesson_->setAccessibleDescription(tr("第 1 课练 K 和 M，以后每课加一个新字符"));
  lessonCharacters_ = Name(new QLabel(this), "IDC_PRACTICE_LESSON_CHARACTERS", tr("本课的字符"));

  wpm_ = MakeSpin(this, "IDC_PRACTICE_WPM", tr("字符速度（每分钟字数）"), kMinWpm, kMaxWpm,
                  last ? static_cast<int>(last->charWpm) : kMinWpm);
  wpm_->setSuffix(QStringLiteral(" WPM"));
  // The upper limit is the character speed, so wpm_ has to exist and hold its value first.
  farnsworth_ = MakeSpin(this, "IDC_PRACTICE_FARNSWORTH", tr("总速度（加长字间和词间的间隔）"), kMinFarnsworthWpm,
                         wpm_->value(), last ? static_cast<int>(last->effectiveWpm) : 15);
  farnsworth_->setSuffix(QStringLiteral(" WPM"));
  groupLength_ = MakeSpin(this, "IDC_PRACTICE_GROUP_LENGTH", tr("每组的字符数"), 0, kMaxGroupLength, 5);
  // A spin box shows this text in place of its minimum, so 0 reads as a random length.
  groupLength_->setSpecialValueText(tr("随机（%1–%2）").arg(kShortestRandomGroup).arg(kLongestRandomGroup));
  count_ = MakeSpin(this, "IDC_PRACTICE_COUNT", tr("每轮的组数、词数或句数"), 1, kMaxItems, 10);
  ownText_ = Name(new QPlainTextEdit(this), "IDC_PRACTICE_OWN_TEXT", tr("自己的练习文字"),
                  tr("选“自己的文字”时发送这段文字"));
  ownText_->setTabChangesFocus(true);
  ownText_->setMaximumHeight(ownText_->fontMetrics().lineSpacing() * 4);

  start_ = MakeButton(this, "IDC_PRACTICE_START", tr(kStart), tr("开始或停止一轮练习"),
                      tr("在抄收框里按回车也一样：开始、停止，播完后评分"));
  answer_ = Name(new QLineEdit(this), "IDC_PRACTICE_ANSWER", tr("抄收"), tr("边听边打出听到的字符，按回车开始或结束"));
  result_ = Name(new QLabel(this), "IDC_PRACTICE_RESULT", tr("逐字符的抄收结果"));
  result_->setTextFormat(Qt::RichText);
  // Sent and copied characters stand in columns one above the other.
  result_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  result_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  scoreLine_ = Name(new QLabel(this), "IDC_PRACTICE_SCORE", tr("得分"));
  nextLesson_ = MakeButton(this, "IDC_PRACTICE_NEXT_LESSON", tr("下一课(&N)"), tr("进入下一课"),
                           tr("得分 90% 或以上时可以进入下一课"));
  nextLesson_->setEnabled(false);
  status_ = Name(new QLabel(this), "IDC_PRACTICE_STATUS", tr("练习状态"));
  status_->setWordWrap(true);

  auto label = [this](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };
  auto* grid = new QGridLayout;
  grid->addWidget(label(tr("材料(&M)"), material_), 0, 0);
  grid->addWidget(material_, 0, 1);
  grid->addWidget(label(tr("课(&L)"), lesson_), 0, 2);
  grid->addWidget(lesson_, 0, 3);
  grid->addWidget(lessonCharacters_, 1, 0, 1, 4);
  grid->addWidget(label(tr("字符速度(&W)"), wpm_), 2, 0);
  grid->addWidget(wpm_, 2, 1);
  grid->addWidget(label(tr("总速度(&F)"), farnsworth_), 2, 2);
  grid->addWidget(farnsworth_, 2, 3);
  grid->addWidget(label(tr("每组字符(&G)"), groupLength_), 3, 0);
  grid->addWidget(groupLength_, 3, 1);
  grid->addWidget(label(tr("数量(&C)"), count_), 3, 2);
  grid->addWidget(count_, 3, 3);
  grid->addWidget(label(tr("自己的文字(&T)"), ownText_), 4, 0);
  grid->addWidget(ownText_, 4, 1, 1, 3);
  auto* answerRow = new QHBoxLayout;
  answerRow->addWidget(label(tr("抄收(&A)"), answer_));
  answerRow->addWidget(answer_, 1);
  answerRow->addWidget(start_);
  auto* scoreRow = new QHBoxLayout;
  scoreRow->addWidget(scoreLine_, 1);
  scoreRow->addWidget(nextLesson_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(answerRow);
  layout->addWidget(result_);
  layout->addLayout(scoreRow);
  layout->addWidget(status_);
  layout->addStretch();

  // Focus runs from the answer box to the start button and then through the settings, although the
  // settings stand above them in the layout.
  setTabOrder(answer_, start_);
  setTabOrder(start_, material_);
  setTabOrder(material_, lesson_);
  setTabOrder(lesson_, wpm_);
  setTabOrder(wpm_, farnsworth_);
  setTabOrder(farnsworth_, groupLength_);
  setTabOrder(groupLength_, count_);
  setTabOrder(count_, ownText_);
  setTabOrder(ownText_, nextLesson_);
  // Giving the panel focus puts the cursor in the answer box.
  setFocusProxy(answer_);

  // The button and Return in the answer box reach the same slot, which decides by phase what to
  // do.
  connect(start_, &QPushButton::clicked, this, &PracticePanel::OnStartStop);
  connect(answer_, &QLineEdit::returnPressed, this, &PracticePanel::OnStartStop);
  connect(nextLesson_, &QPushButton::clicked, this, &PracticePanel::OnNextLesson);
  connect(lesson_, &QSpinBox::valueChanged, this, &PracticePanel::ShowLesson);
  connect(material_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const auto kind = static_cast<MaterialKind>(index);
    ownText_->setEnabled(kind == MaterialKind::OwnText);
    groupLength_->setEnabled(kind == MaterialKind::Groups);
  });
  connect(wpm_, &QSpinBox::valueChanged, this, [this](int wpm) {
    // Farnsworth spacing only ever slows the overall speed.
    const bool same = farnsworth_->value() == farnsworth_->maximum();
    // Whether the two speeds were equal is read before the limit moves. From 20 and 20, a change
    // to 25 takes both to 25; from 20 and 15, the overall speed stays 15. A lower limit pulls the
    // value down by itself.
    farnsworth_->setMaximum(wpm);
    if (same) farnsworth_->setValue(wpm);
  });
  connect(player_, &PracticePlayer::Finished, this, [this] {
    // A round that was stopped or has moved on must not be taken to the answering phase by a late
    // signal.
    if (phase_ != Phase::Playing) return;
    SetPhase(Phase::Answering);
    SetStatus(tr("播放完毕。抄完后按回车评分。"));
  });

  // The handlers were connected after the first material and lesson were set, so they have not
  // run; the opening state is set here by hand.
  ownText_->setEnabled(false);
  ShowLesson();
  if (store_ && !store_->Notice().isEmpty()) SetStatus(store_->Notice());
  // Comes after the notice, so an error replaces it in the status line.
  if (store_ && !store_->IsOpen() && !store_->Error().isEmpty()) SetStatus(store_->Error());
}

PracticePanel::~PracticePanel() = default;

// For lesson 1 this shows "K M" with M as the new character. It runs on each change of the lesson
// box, including changes made by code.
void PracticePanel::ShowLesson() {
  const int lesson = lesson_->value();
  QString characters;
  for (char c : LessonCharacters(lesson)) {
    if (!characters.isEmpty()) characters += QLatin1Char(' ');
    characters += QLatin1Char(c);
  }
  lessonCharacters_->setText(tr("本课字符：%1（新字符 %2）").arg(characters).arg(QLatin1Char(NewCharacter(lesson))));
}

void PracticePanel::SetStatus(const QString& text) { status_->setText(text); }

MaterialRequest PracticePanel::Request() const {
  MaterialRequest request;
  // A combo box with nothing selected gives −1, which is read as the first kind.
  request.kind = static_cast<MaterialKind>(std::max(0, material_->currentIndex()));
  request.lesson = lesson_->value();
  request.count = count_->value();
  request.groupLength = groupLength_->value();
  request.ownText = ownText_->toPlainText().toStdString();
  return request;
}

QString PracticePanel::NothingToSend(MaterialKind kind) const {
  switch (kind) {
    case MaterialKind::Words:
      return tr("本课的字符还拼不出常用词，请选更后面的课或别的材料。");
    case MaterialKind::Callsigns:
      // A lesson ends at the index equal to its number, so the place of 5, the first digit in the
      // order, is also the lesson that adds it: 23.
      return tr("呼号要用到数字，从第 %1 课起才有。").arg(kKochOrder.find('5'));
    case MaterialKind::Phrases:
      return tr("本课的字符还拼不出通联用语。");
    case MaterialKind::OwnText:
      return tr("自己的文字里没有可以发送的字符（字母、数字和 . , = / ?）。");
    // Each lesson has at least two characters, so groups can be made and need no message.
    case MaterialKind::Groups:
      break;
  }
  return {};
}

// A round goes from Idle to Playing, to Answering when the player finishes, and back to Idle with
// a score. Stopping while it plays goes straight back to Idle without one.
void PracticePanel::OnStartStop() {
  switch (phase_) {
    case Phase::Idle:
      Start();
      break;
    case Phase::Playing:
      StopUnscored();
      break;
    case Phase::Answering:
      Score();
      break;
  }
}

// The phase, the typed answer and the last score change after the player has accepted the sound,
// so a failure before that leaves them as they were.
void PracticePanel::Start() {
  const MaterialRequest request = Request();
  // Without an open store the tallies are empty and each character weighs the same.
  const Tallies recent = store_ && store_->IsOpen() ? store_->CharacterTallies(kRecentRounds) : Tallies{};
  // The generator is made anew for each round, so a fixed seed gives the same text again for the
  // same settings and tallies.
  std::mt19937 random(seed_ ? *seed_ : std::random_device{}());
  const std::optional<Material> material = MakeMaterial(request, recent, random);
  if (!material) {
    SetStatus(NothingToSend(request.kind));
    return;
  }
  keying_.wpm = wpm_->value();
  keying_.farnsworthWpm = farnsworth_->value();
  if (!player_->Play(EncodeMorse(material->text), keying_)) {
    SetStatus(player_->Error());
    return;
  }
  // Kept because Score() compares the answer with this exact text, which is not made again.
  sent_ = material->text;
  startedAt_ = QDateTime::currentDateTimeUtc();
  score_.reset();
  answer_->clear();
  // Room for every character twice over: the alignment's memory grows with both lengths.
  answer_->setMaxLength(static_cast<int>(sent_.size()) * 2 + 50);
  result_->clear();
  scoreLine_->clear();
  nextLesson_->setEnabled(false);
  SetPhase(Phase::Playing);
  emit RoundStarted();
  SetStatus(material->shortened ? tr("正在播放（文字太长，只发送前 %1 个字符）…").arg(sent_.size())
                                : tr("正在播放：%1 WPM，总速度 %2 WPM。").arg(keying_.wpm).arg(keying_.farnsworthWpm));
  // SetPhase() has just disabled the settings, so focus is put where the learner types.
  answer_->setFocus();
}

void PracticePanel::StopUnscored() {
  // The phase changes before the player stops, so a Finished signal sent during the stop would be
  // ignored.
  SetPhase(Phase::Idle);
  player_->Stop();
  SetStatus(tr("本轮已停止，没有评分，也没有记下。"));
}

void PracticePanel::Score() {
  SetPhase(Phase::Idle);
  // Scoring gets a view into these bytes, so the array has to stay alive through the call.
  const QByteArray typed = answer_->text().toUtf8();
  score_ = ScoreCopy(sent_, std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
  result_->setText(CopyMarksHtml(*score_));
  result_->setAccessibleDescription(CopyMarksDescription(*score_));
  scoreLine_->setText(CopyScoreLine(*score_));

  PracticeRound round;
  round.playedAt = startedAt_;
  // Lesson and material are read from controls that the user could not change since Start(), while
  // the speeds are those the round was played with.
  round.lesson = lesson_->value();
  round.charWpm = keying_.wpm;
  round.effectiveWpm = keying_.farnsworthWpm;
  round.material = static_cast<MaterialKind>(std::max(0, material_->currentIndex()));
  round.characters = score_->sentCharacters;
  round.errors = score_->Errors();
  round.score = score_->percent;
  round.perCharacter = score_->characters;

  // Stays empty as long as nothing goes wrong; the messages about success are used just in that
  // case, so a storage error is not hidden.
  QString status;
  if (store_ && store_->IsOpen()) {
    if (!store_->Add(round)) status = store_->Error();
  } else {
    status = tr("练习记录无法打开，这一轮没有记下。");
  }
  // The last lesson has no next one, however good the score. A failure to store the round does not
  // withhold the offer.
  const bool offered = score_->OffersNextLesson() && lesson_->value() < kLastLesson;
  nextLesson_->setEnabled(offered);
  if (status.isEmpty()) {
    status = offered ? tr("得分 %1% 以上：可以进入第 %2 课（新字符 %3）。")
                           .arg(kPassPercent)
                           .arg(lesson_->value() + 1)
                           .arg(QLatin1Char(NewCharacter(lesson_->value() + 1)))
                     : tr("这一轮已记下。按回车再练一轮。");
  }
  SetStatus(status);
  answer_->setFocus();
  // Sent last, when the panel is idle and shows the result, and also when the round could not be
  // stored.
  emit RoundScored(round);
}

void PracticePanel::OnNextLesson() {
  if (phase_ != Phase::Idle || lesson_->value() >= kLastLesson) return;
  // This also refreshes the line of lesson characters through the box's signal.
  lesson_->setValue(lesson_->value() + 1);
  // One passed round opens one lesson; the button waits for the next score.
  nextLesson_->setEnabled(false);
  SetStatus(tr("第 %1 课。按回车开始。").arg(lesson_->value()));
  answer_->setFocus();
}

// The band conditions have no controls here and keep their defaults, so a caller that saves the
// result has to fill them in.
PracticeChoices PracticePanel::Choices() const {
  PracticeChoices c;
  c.material = static_cast<MaterialKind>(std::max(0, material_->currentIndex()));
  c.lesson = lesson_->value();
  c.wpm = wpm_->value();
  c.farnsworthWpm = farnsworth_->value();
  c.groupLength = groupLength_->value();
  c.count = count_->value();
  c.ownText = ownText_->toPlainText();
  return c;
}

void PracticePanel::SetChoices(const PracticeChoices& c) {
  material_->setCurrentIndex(static_cast<int>(c.material));
  lesson_->setValue(c.lesson);
  // Must come before the overall speed, whose limit it moves. Going from 20 and 15 to 30 and 25
  // the other way round, 25 would be cut to 20, then count as equal and follow the character speed
  // to 30.
  wpm_->setValue(c.wpm);
  farnsworth_->setValue(c.farnsworthWpm);
  groupLength_->setValue(c.groupLength);
  count_->setValue(c.count);
  ownText_->setPlainText(c.ownText);
}

// The one place that changes phase_, so the button's text, its spoken name and the locked settings
// stay in step with it.
void PracticePanel::SetPhase(Phase phase) {
  phase_ = phase;
  const char* text = phase == Phase::Idle ? kStart : phase == Phase::Playing ? kStop : kScore;
  start_->setText(tr(text));
  start_->setAccessibleName(phase == Phase::Idle      ? tr("开始一轮练习")
                            : phase == Phase::Playing ? tr("停止这一轮，不评分")
                                                      : tr("给这一轮的抄收评分"));
  const bool idle = phase == Phase::Idle;
  // The settings are locked outside Idle so that they still describe the round when it is scored.
  for (QWidget* w : std::initializer_list<QWidget*>{material_, lesson_, wpm_, farnsworth_, count_})
    w->setEnabled(idle);
  const auto kind = static_cast<MaterialKind>(std::max(0, material_->currentIndex()));
  // These two also depend on the material, so returning to Idle must not simply enable them.
  groupLength_->setEnabled(idle && kind == MaterialKind::Groups);
  ownText_->setEnabled(idle && kind == MaterialKind::OwnText);
}

}  // namespace corvane
