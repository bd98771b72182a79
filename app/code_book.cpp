// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/code_book.h"

#include <QLocale>
#include <QSettings>

namespace corvane {
namespace {

// The application is named here rather than taken from the application
// object, whose name is the executable's and changes with it.
constexpr const char* kOrganisation = "Corvane";
// Together with the organisation this picks the settings store, so changing either loses sight of
// the choices already saved.
constexpr const char* kApplication = "brannic";
constexpr const char* kKey = "codeBook";
constexpr const char* kMarksKey = "markDifferentCodes";
constexpr const char* kKeepKey = "keepOnClose";

}  // namespace

QString CodeBookFile(CodeBook book) {
  return book == CodeBook::Taiwan ? QStringLiteral("telex-tw.dat") : QStringLiteral("telex.dat");
}

// Only the first language counts: zh-TW after en-US still gives the mainland book.
CodeBook DefaultCodeBook(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return CodeBook::Mainland;
  // Lower case and hyphens make zh_TW and zh-tw alike: both split into zh and tw.
  const QStringList parts = uiLanguages.first().toLower().replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
  if (parts.value(0) != QLatin1String("zh")) return CodeBook::Mainland;
  // Subtags match at any place after the language, so zh-Hant-TW is settled by hant and zh-TW by
  // tw; plain zh has none and falls through to the mainland book.
  for (const QString& part : parts.mid(1)) {
    if (part == QLatin1String("tw") || part == QLatin1String("hk") || part == QLatin1String("mo") ||
        part == QLatin1String("hant")) {
      return CodeBook::Taiwan;
    }
  }
  return CodeBook::Mainland;
}

// A missing value, or one that is neither of the two words SaveCodeBook writes, falls back to the
// desktop's default.
CodeBook SavedCodeBook() {
  const QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  const QString book = settings.value(QString::fromUtf8(kKey)).toString();
  if (book == QStringLiteral("taiwan")) return CodeBook::Taiwan;
  if (book == QStringLiteral("mainland")) return CodeBook::Mainland;
  return DefaultCodeBook(QLocale::system().uiLanguages());
}

void SaveCodeBook(CodeBook book) {
  QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  // Stored as words rather than enum numbers, so reordering CodeBook leaves saved choices valid.
  // SavedCodeBook compares with these exact spellings; change both together.
  settings.setValue(QString::fromUtf8(kKey),
                    book == CodeBook::Taiwan ? QStringLiteral("taiwan") : QStringLiteral("mainland"));
}

bool SavedMarkDifferentCodes() {
  const QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  // The second argument is the answer while the key has never been written.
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

// Must write the same key that SavedKeepOnClose reads, or the choice would be forgotten at the
// next start.
void SaveKeepOnClose(bool on) {
  QSettings settings(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
  settings.setValue(QString::fromUtf8(kKeepKey), on);
}

}  // namespace corvane
