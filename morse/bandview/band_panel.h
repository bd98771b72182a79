// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The band in the Morse window: the waterfall above, the list of every
// signal decoded on it below. It reads a recording's band on a thread of its
// own, or the live input's samples as they come, and paints at most 25
// times a second. Choosing a signal (a click on its mark, or its row) makes
// it the followed one, whose Morse the window's lines then show.

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "morse/band/band_decoder.h"
#include "morse/band/waterfall_rows.h"
#include "morse/codec/morse_alphabet.h"

class QLabel;
class QPushButton;
class QTableView;
class QTimer;

namespace corvane {

class BandReader;
struct BandSnapshot;
class SignalListModel;
class WaterfallWidget;

class BandPanel : public QWidget {
  Q_OBJECT

 public:
  explicit BandPanel(QWidget* parent = nullptr);
  ~BandPanel() override;

  // A new recording's band, from its start.
  void ReadRecording(const QString& path);
  void StopReading();
  // The live input's samples; the first after EndLive() start afresh.
  void FeedLive(const std::vector<float>& samples, int sampleRate);
  void EndLive();
  void SetAlphabet(MorseAlphabet alphabet);

  // The signal followed (its row), -1 for none.
  int Followed() const { return followed_; }
  void Follow(int id);
  const SignalListModel* Model() const { return model_; }
  WaterfallWidget* Waterfall() const { return waterfall_; }
  QTableView* List() const { return list_; }

 signals:
  // All of the followed signal's Morse so far, and what it is found to be,
  // each time either changes.
  void FollowedMorse(const QString& morse, double pitchHz, double wpm, double snrDb);
  // No signal is followed any more (a new recording, a new session).
  void FollowEnded();

 private:
  void Reset();
  void TakeSnapshot(const std::shared_ptr<const BandSnapshot>& snapshot);
  void Show(const std::vector<BandSignal>& band, const WaterfallRows& rows, double seconds);
  void EmitFollowed();
  void PaintLive();
  void FollowNear(double hz);
  void CopySelected();

  WaterfallWidget* waterfall_;
  QTableView* list_;
  QPushButton* copy_;
  QLabel* status_;
  SignalListModel* model_;
  BandReader* reader_;
  QTimer* paint_;
  std::unique_ptr<BandDecoder> live_;
  bool liveEnded_ = false;  // kept on show until the next session
  std::unique_ptr<WaterfallRows> rows_;  // a recording's, copied from its thread
  std::vector<BandSignal> signals_;
  int followed_ = -1;
  std::string followedMorse_;
  double followedFound_[3] = {};  // its pitch, speed and SNR as last told
};

}  // namespace corvane
