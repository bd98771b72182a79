// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/program_icon.h"

#include <QtGlobal>

// The resources live in a static library, so they are registered by hand.
static void InitResources() { Q_INIT_RESOURCE(brannic); }

namespace corvane {

QIcon ProgramIcon() {
  InitResources();
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/brannic/icons/brannic-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace corvane
