// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The one place where widget text meets the byte strings of the codec.

#include <QByteArray>
#include <QString>

namespace corvane {

// A character that code page 936 cannot hold becomes '?'.
QByteArray ToCodePage936(const QString& text);

// Bytes that form no code page 936 character become U+FFFD, a lone lead
// byte at the very end included.
QString FromCodePage936(QByteArrayView bytes);

}  // namespace corvane
