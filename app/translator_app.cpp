// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/translator_app.h"

#include <QFileInfo>

#include "app/song_font.h"
#include "app/translator_dlg.h"
#include "desktop/painting_threads.h"
#include "desktop/qt_translations.h"

CTranslatorApp::CTranslatorApp(int& argc, char** argv) : QApplication(argc, argv) {
  // The boxes' caption is the executable's name, whatever it was started as.
  setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName());
  corvane::StartPaintingThreads();
  corvane::RegisterSongSubstitution();
  corvane::InstallTranslations(*this);
}

bool CTranslatorApp::InitInstance() {
  CTranslatorDlg dlg;
  dlg.DoModal();
  return false;
}
