// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/code_book.h"

#include <QSettings>

namespace corvane {
namespace {

// The application is named here rather than taken from the application
// object, whose name is the executable's and changes with it.
constexpr const char* kOrganisation = "Corvane";
// This name and the keys below locate the stored choices, and each key is shared by its load and
// save functions. Changing one makes earlier choices unreachable, and the defaults apply again.
constexpr const char* kApplication = "brannic";
constexpr const char* kKey = "codeBook";
constexpr const char* kMarksKey = "markDifferentCodes";
constexpr const char* kKeepKey = "keepOnClose";

}  // namespace

QString CodeBookFile(CodeBook book) {
  return book == CodeBook::Taiwan ? QStringLiteral("telex-tw.dat") : QStringLiteral("telex.dat");
}

CodeBook SavedCodeBook() {
  const QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  const QString book = settings.value(QString::fromUtf8(kKey)).toString();
  // Only the exact word "taiwan" selects that book; a missing key reads as an empty string and,
  // like an unknown word, gives the mainland book.
  return book == QStringLiteral("taiwan") ? CodeBook::Taiwan : CodeBook::Mainland;
}

void SaveCodeBook(CodeBook book) {
  QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  // The choice is stored as a word, not as the enumerator's number, so reordering CodeBook does
  // not change what a stored setting means.
  settings.setValue(QString::fromUtf8(kKey),
                    book == CodeBook::Taiwan ? QStringLiteral("taiwan") : QStringLiteral("mainland"));
}

bool SavedMarkDifferentCodes() {
  const QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  // The second argument is the answer while the key is absent.
  return settings.value(QString::fromUtf8(kMarksKey), true).toBool();
}

void SaveMarkDifferentCodes(bool on) {
  QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  settings.setValue(QString::fromUtf8(kMarksKey), on);
}

bool SavedKeepOnClose() {
  const QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  return settings.value(QString::fromUtf8(kKeepKey), true).toBool();
}

void SaveKeepOnClose(bool on) {
  // The settings object is local, and its destructor writes out the pending change.
  QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  settings.setValue(QString::fromUtf8(kKeepKey), on);
}

}  // namespace corvane
