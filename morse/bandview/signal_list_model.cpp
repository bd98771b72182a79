// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/bandview/signal_list_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>

#include <cmath>
#include <set>

#include "morse/codec/decode_morse.h"

namespace corvane {

namespace {

// Spaces at the end are dropped, so a pause after the last word doesn't show in the list or in
// copied text.
QString Decoded(const std::string& morse, MorseAlphabet alphabet) {
  QString text = QString::fromStdString(DecodeMorse(morse, alphabet));
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

}  // namespace

SignalListModel::SignalListModel(QObject* parent) : QAbstractTableModel(parent) {}

// Rows are matched by position, so the band must be the same list as last time, grown at its end.
// A shorter one leaves the rows past its end as they were; Clear() is what empties the table.
void SignalListModel::Update(const std::vector<BandSignal>& band) {
  const std::size_t old = signals_.size();
  // Rows that changed, then rows that are new.
  int first = -1, last = -1;
  for (std::size_t i = 0; i < std::min(old, band.size()); ++i) {
    const BandSignal& a = signals_[i];
    const BandSignal& b = band[i];
    // Only the fields the table shows are compared, so a signal whose other figures moved causes
    // no repaint.
    if (a.morse == b.morse && a.pitchHz == b.pitchHz && a.wpm == b.wpm && a.snrDb == b.snrDb && a.active == b.active)
      continue;
    // Decoding is done again only for new Morse. It must come before the assignment below, as a
    // refers to the very entry that is overwritten.
    if (a.morse != b.morse) texts_[i] = Decoded(b.morse, alphabet_);
    signals_[i] = b;
    if (first < 0) first = static_cast<int>(i);
    last = static_cast<int>(i);
  }
  // One signal covers the whole span from first to last: changes in rows 2 and 7 also repaint
  // those between, which costs less than a signal for each row.
  if (first >= 0) emit dataChanged(index(first, 0), index(last, kColumns - 1));
  if (band.size() > old) {
    // Qt takes the last row inclusively: going from 3 signals to 5 announces rows 3 to 4. Both
    // vectors must grow between the begin and end calls, so that views never see a count that
    // doesn't match.
    beginInsertRows(QModelIndex(), static_cast<int>(old), static_cast<int>(band.size()) - 1);
    for (std::size_t i = old; i < band.size(); ++i) {
      signals_.push_back(band[i]);
      texts_.push_back(Decoded(band[i].morse, alphabet_));
    }
    endInsertRows();
  }
}

void SignalListModel::Clear() {
  // A reset makes attached views drop their selection and current index, which would otherwise
  // point at rows that are gone. The alphabet is kept.
  beginResetModel();
  signals_.clear();
  texts_.clear();
  endResetModel();
}

void SignalListModel::SetAlphabet(MorseAlphabet alphabet) {
  if (alphabet == alphabet_) return;
  alphabet_ = alphabet;
  // The Morse is kept beside each text, so a new alphabet can be applied to everything heard so
  // far. Only the text column is then reported as changed.
  for (std::size_t i = 0; i < signals_.size(); ++i) texts_[i] = Decoded(signals_[i].morse, alphabet_);
  if (!signals_.empty()) emit dataChanged(index(0, kText), index(rowCount() - 1, kText));
}

QString SignalListModel::TextAt(int row) const {
  return row >= 0 && row < rowCount() ? texts_[static_cast<std::size_t>(row)] : QString();
}

int SignalListModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so any valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(signals_.size());
}

int SignalListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant SignalListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const BandSignal& s = signals_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      switch (index.column()) {
        case kPitch:
          return QStringLiteral("%1 Hz").arg(std::lround(s.pitchHz));
        case kSpeed:
          // Zero means no speed has been found yet; the cell then stays blank, and so does the
          // SNR, which hangs on the same test.
          return s.wpm > 0 ? QStringLiteral("%1 WPM").arg(std::lround(s.wpm)) : QString();
        case kSnr:
          // The sign of the rounded figure: a little under nothing is +0.
          return s.wpm > 0 ? QStringLiteral("%1%2 dB").arg(std::lround(s.snrDb) >= 0 ? QStringLiteral("+") : QString()).arg(std::lround(s.snrDb))
                           : QString();
        case kText:
          return texts_[static_cast<std::size_t>(index.row())];
        default:
          return {};
      }
    case Qt::ToolTipRole:
      return s.active ? QVariant() : QVariant(tr("这个信号已经结束"));
    case Qt::ForegroundRole:
      // An empty value leaves a signal still keying in the view's own colour; only ended ones get
      // the palette's disabled text.
      if (s.active) return {};
      return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    case Qt::TextAlignmentRole:
      return index.column() == kText ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case kIdRole:
      return index.row();
    default:
      return {};
  }
}

QVariant SignalListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
    case kPitch:
      return tr("音调");
    case kSpeed:
      return tr("速度");
    case kSnr:
      return tr("信噪比");
    case kText:
      return tr("文字");
    default:
      return {};
  }
}

Qt::ItemFlags SignalListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren
                         : Qt::NoItemFlags;
}

QString SignalListModel::RowsText(const QModelIndexList& indexes) const {
  // A selection brings one index per cell, so a row can come up to four times. The set keeps each
  // once and in table order: rows 5 and then 2, all columns chosen, give two lines with row 2
  // first.
  std::set<int> rows;
  for (const QModelIndex& i : indexes)
    if (i.isValid()) rows.insert(i.row());
  QStringList lines;
  for (int row : rows) lines << TextAt(row);
  return lines.join(QLatin1Char('\n'));
}

// Must name the format that mimeData() fills in, as drop targets are matched by it.
QStringList SignalListModel::mimeTypes() const { return {QStringLiteral("text/plain")}; }

QMimeData* SignalListModel::mimeData(const QModelIndexList& indexes) const {
  // The caller owns the result; in a drag, Qt takes it over and deletes it.
  auto* data = new QMimeData;
  data->setText(RowsText(indexes));
  return data;
}

void SignalListModel::CopyRows(const QModelIndexList& indexes) const {
  QGuiApplication::clipboard()->setText(RowsText(indexes));
}

}  // namespace corvane
