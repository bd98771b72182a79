// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Where the practice panel's sound goes: the sound device in the Morse
// window, a WAV file in the tests.

#include <QObject>
#include <QString>

#include <string>

#include "morse/sound/keying.h"

namespace corvane {

class PracticePlayer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Starts the Morse text sounding; false, with Error() set, when it cannot.
  virtual bool Play(const std::string& morse, const KeyingSettings& settings) = 0;
  virtual void Stop() = 0;
  virtual QString Error() const = 0;

 signals:
  // The sound has ended, played out or stopped.
  void Finished();
};

}  // namespace corvane
