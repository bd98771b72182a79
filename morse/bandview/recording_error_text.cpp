// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/bandview/recording_error_text.h"

#include <QCoreApplication>

#include "morse/sound/audio_file.h"

namespace corvane {

// The texts were first the recording reader's and keep its context, so its
// translations (lupdate needs the context written out at each text).
QString RecordingErrorText(const AudioFileError& error, const QString& path) {
  switch (error.kind) {
    case AudioFileError::Kind::Folder:
      return QCoreApplication::translate("corvane::RecordingReader", "%1 是文件夹，不是录音文件。").arg(path);
    case AudioFileError::Kind::NotAFile:
      return QCoreApplication::translate("corvane::RecordingReader", "%1 不是普通文件（是命名管道、设备或套接字），没有读取。").arg(path);
    case AudioFileError::Kind::NoAudio:
      return QCoreApplication::translate("corvane::RecordingReader", "录音 %1 里没有声音。").arg(path);
    case AudioFileError::Kind::RateOutOfRange:
      return QCoreApplication::translate("corvane::RecordingReader", "录音 %1 的文件头声称采样率为 %2 Hz；能读的采样率是 1 Hz 到 4 MHz。").arg(path).arg(error.claimed);
    case AudioFileError::Kind::System:
      return QCoreApplication::translate("corvane::RecordingReader", "无法读取录音 %1：%2").arg(path, qt_error_string(error.systemError));
    case AudioFileError::Kind::Format:
    case AudioFileError::Kind::None:
      break;
  }
  return QCoreApplication::translate("corvane::RecordingReader", "无法读取录音 %1：%2").arg(path, QString::fromStdString(error.reason));
}

}  // namespace corvane
