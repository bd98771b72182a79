// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Small files for the window tests, written as code page 936 bytes.

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QString>
#include <QStringEncoder>
#include <QTest>

#include <string>

#include "app/gbk_text.h"

// A table of four characters, enough to tell translations apart.
inline std::string SmallTable() {
  return corvane::GbkText::ToBytes(QString::fromUtf8("一0001\n丁0002\n七0003\n中0022\n"));
}

// Code page 936 bytes of UTF-8 text, line breaks as they are.
inline std::string Gbk(const char* utf8) {
  QStringEncoder encoder("windows-936");
  const QByteArray bytes = encoder.encode(QString::fromUtf8(utf8));
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Failure messages show byte strings as escaped bytes.
namespace QTest {
template <>
inline char* toString(const std::string& bytes) {
  QByteArray shown = "\"";
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      shown += static_cast<char>(c);
    } else {
      shown += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0');
    }
  }
  return qstrdup(shown + "\"");
}
}  // namespace QTest

inline void WriteFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write a test file");
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline std::string ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Types text as a user would: ASCII through the keyboard, everything else as
// an input method commits it.
inline void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QInputMethodEvent event;
      event.setCommitString(QString(c));
      QApplication::sendEvent(widget, &event);
    }
  }
}
