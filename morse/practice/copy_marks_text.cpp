// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/copy_marks_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace corvane {
namespace {

// The texts' context for the translators.
struct CopyMarks {
  // Gives the struct a static tr(), so the free functions below can translate under this context
  // name.
  Q_DECLARE_TR_FUNCTIONS(corvane::CopyMarks)
};

// Colours that stay apart for the commonest colour blindness too; the
// placeholders (_ missed, · extra) tell the marks apart without colour.
const char* Colour(MarkKind kind) {
  switch (kind) {
    case MarkKind::Right:
      return "#1a7f37";
    case MarkKind::Wrong:
      return "#cf222e";
    case MarkKind::Missed:
      return "#bc4c00";
    case MarkKind::Extra:
      return "#8250df";
  }
  // Reached just for a value outside the enum, since the switch returns for each of its kinds.
  return "#000000";
}

QString Cell(QChar c, MarkKind kind, bool underline) {
  // HTML folds plain spaces together, which would shift the columns, and an unescaped < or & would
  // be read as markup.
  const QString text = c == QLatin1Char(' ') ? QStringLiteral("&nbsp;") : QString(c).toHtmlEscaped();
  // One arg() call with three values replaces the places in a single pass, so a % in the text is
  // not taken for another place.
  return QStringLiteral("<span style=\"color:%1;%2\">%3</span>")
      .arg(QLatin1String(Colour(kind)), underline ? QStringLiteral("text-decoration:underline;") : QString(), text);
}

}  // namespace

QString CopyMarksHtml(const CopyScore& score) {
  QString sent;
  QString typed;
  for (const Mark& mark : score.marks) {
    const bool error = mark.kind != MarkKind::Right;
    // A side without a character holds 0 and gets a placeholder, so both rows have one cell per
    // mark and stay aligned.
    const QChar sentChar = mark.sent ? QChar(QLatin1Char(mark.sent)) : QChar(0x00B7);
    const QChar typedChar = mark.typed ? QChar(QLatin1Char(mark.typed)) : QLatin1Char('_');
    // The underline goes on real characters: both rows for a wrong one, the upper row for a missed
    // one, the lower row for an extra one. Placeholders and spaces get none.
    sent += Cell(sentChar, mark.kind, error && mark.sent && mark.sent != ' ');
    typed += Cell(typedChar, mark.kind, error && mark.typed && mark.typed != ' ');
  }
  return QStringLiteral("<table><tr><td>%1</td><td>%2</td></tr>"
                        "<tr><td>%3</td><td>%4</td></tr></table>")
      .arg(CopyMarks::tr("发送："), sent, CopyMarks::tr("抄收："), typed);
}

// Sorts the marks into three lists in text order, with repeats kept, so each list's size is its
// count. Missed or extra spaces are passed over, so a copy whose one fault is a group break reads
// as all right.
QString CopyMarksDescription(const CopyScore& score) {
  QStringList wrong;
  QStringList missed;
  QStringList extra;
  for (const Mark& mark : score.marks) {
    if (mark.kind == MarkKind::Wrong) {
      wrong << CopyMarks::tr("%1 抄成 %2").arg(QLatin1Char(mark.sent)).arg(QLatin1Char(mark.typed));
    } else if (mark.kind == MarkKind::Missed && mark.sent != ' ') {
      missed << QString(QLatin1Char(mark.sent));
    } else if (mark.kind == MarkKind::Extra && mark.typed != ' ') {
      extra << QString(QLatin1Char(mark.typed));
    }
  }
  QStringList parts;
  const QString comma = CopyMarks::tr("，");
  // The count goes in before the characters, so a % among them cannot be taken for a place still
  // to fill.
  if (!wrong.isEmpty()) parts << CopyMarks::tr("错 %1：%2").arg(wrong.size()).arg(wrong.join(comma));
  if (!missed.isEmpty()) parts << CopyMarks::tr("漏 %1：%2").arg(missed.size()).arg(missed.join(comma));
  if (!extra.isEmpty()) parts << CopyMarks::tr("多 %1：%2").arg(extra.size()).arg(extra.join(comma));
  return parts.isEmpty() ? CopyMarks::tr("每个字符都抄对了。") : parts.join(CopyMarks::tr("；"));
}

QString CopyScoreLine(const CopyScore& score) {
  // Rounded to a whole number for display; the score keeps its fraction.
  return CopyMarks::tr("得分 %1%（对 %2，错 %3，漏 %4，多 %5）")
      .arg(score.percent, 0, 'f', 0)
      .arg(score.right)
      .arg(score.wrong)
      .arg(score.missed)
      .arg(score.extra);
}

}  // namespace corvane
