// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "morse/band/band_decoder.h"
#include "morse/codec/morse_alphabet.h"

namespace corvane {

// The signals of the band as a table for a QTableView (or a list for a
// QListView, which shows the first column): one row per signal in the
// order found, with its pitch, speed, SNR and the text as it comes. A
// signal that has ended keeps its row, greyed. Copying rows copies their
// text.
class SignalListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kPitch, kSpeed, kSnr, kText, kColumns };
  // The row's signal, as BandDecoder::Signals() numbers it.
  static constexpr int kIdRole = Qt::UserRole;

  explicit SignalListModel(QObject* parent = nullptr);
  // The band decoder's signals as they are now; rows are added and changed,
  // never removed.
  void Update(const std::vector<BandSignal>& band);
  // No rows: a new recording or a new session of listening.
  void Clear();
  void SetAlphabet(MorseAlphabet alphabet);
  QString TextAt(int row) const;
  // The text of the rows the indexes lie in, one line each, to the clipboard.
  void CopyRows(const QModelIndexList& indexes) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;

 private:
  QString RowsText(const QModelIndexList& indexes) const;

  std::vector<BandSignal> signals_;
  std::vector<QString> texts_;  // decoded, by row
  MorseAlphabet alphabet_ = MorseAlphabet::Latin;
};

}  // namespace corvane
