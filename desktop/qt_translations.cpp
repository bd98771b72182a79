// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "files/data_files.h"

namespace corvane {
namespace {

// Picks one of three languages from the desktop's list and loads the translation files for it.
// InstallTranslations runs ChooseLanguage, records the result in g_installed for
// InstalledLanguage, and passes each file needed to Install. The application must exist by then,
// as it owns the translators.
Language g_installed = Language::Simplified;

bool Install(QCoreApplication& app, const QString& name, const QString& folder) {
  // Must outlive this call, since Qt keeps only a pointer to it; the application deletes it as its
  // child.
  auto* translator = new QTranslator(&app);
  if (!translator->load(name, folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace

Language ChooseLanguage(const QStringList& uiLanguages) {
  for (const QString& tag : uiLanguages) {
    const QStringList parts = tag.split(QLatin1Char('-'));
    const QString language = parts.front().toLower();
    if (language == u"c" || language == u"posix") return Language::Simplified;
    if (language == u"en") return Language::English;
    // A language without a translation is passed over, not answered with English: "de", "zh-HK",
    // "en" gives Traditional.
    if (language != u"zh") continue;
    // Script or region may decide, wherever it stands: "zh-TW" and "zh-Hant" give Traditional,
    // "zh-CN" and plain "zh" Simplified.
    for (const QString& part : parts.mid(1)) {
      const QString p = part.toLower();
      if (p == u"hant" || p == u"tw" || p == u"hk" || p == u"mo") return Language::Traditional;
    }
    return Language::Simplified;
  }
  return uiLanguages.isEmpty() ? Language::Simplified : Language::English;
}

QString TranslationsFolder() { return QDir(InstalledDataFolder()).filePath(QStringLiteral("translations")); }

bool InstallTranslations(QCoreApplication& app) {
  // Recorded before any file is loaded, so InstalledLanguage tells the choice even when loading
  // fails.
  g_installed = ChooseLanguage(QLocale::system().uiLanguages());
  // Qt's own files are named outright: looked up by the locale, they would
  // miss a desktop whose language reaches ours only through the fallbacks.
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  switch (g_installed) {
    case Language::Simplified:
      return Install(app, QStringLiteral("qtbase_zh_CN"), qtFolder);
    case Language::Traditional: {
      const bool ours = Install(app, QStringLiteral("corvane_zh_TW"), TranslationsFolder());
      // Install stands before && so that Qt's file is loaded even when ours was not.
      return Install(app, QStringLiteral("qtbase_zh_TW"), qtFolder) && ours;
    }
    case Language::English:
      // Qt's texts are English as written.
      return Install(app, QStringLiteral("corvane_en"), TranslationsFolder());
  }
  return false;
}

Language InstalledLanguage() { return g_installed; }

}  // namespace corvane
