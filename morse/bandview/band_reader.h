// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Reads every signal of a recording's band on a thread of its own, as the
// window's main decode reads the one it follows, and hands the window what
// it has so far some 25 times a second.

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "morse/band/band_decoder.h"

namespace corvane {

// The band decoder's state at one moment, with the waterfall's rows that
// came since the last one.
struct BandSnapshot {
  std::vector<BandSignal> found;
  double seconds = 0;  // of sound read
  // The rows' shape, as WaterfallRows takes it.
  double lowestHz = 0, binHz = 1, rowSeconds = 0;
  std::size_t bins = 0;
  std::vector<float> rows;  // new rows in dB, oldest first, `bins` each
};

class BandReader : public QObject {
  Q_OBJECT

 public:
  explicit BandReader(QObject* parent = nullptr);
  ~BandReader() override;

  void Start(const QString& path);
  // Asks the thread to end; Finished still follows.
  void Stop();
  bool Running() const { return thread_.joinable(); }

 signals:
  void Read(std::shared_ptr<const BandSnapshot> snapshot);
  // error: the file could not be read (one line).
  void Finished(const QString& error);

 private:
  void Run(std::string path, std::uint64_t reading);
  void Join();

  std::thread thread_;
  std::atomic<bool> stop_{false};
  // Which reading is the latest: what an earlier one left queued is dropped.
  std::uint64_t reading_ = 0;
};

}  // namespace corvane
