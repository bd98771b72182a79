// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Where the Morse edits' text meets the byte strings of the codec, over the
// shared code page 936 edge.

#include <QByteArray>
#include <QString>

namespace corvane {

// A character that code page 936 lacks is folded to its compatibility form
// when that is held (a no-break space to a space), else it becomes '?'.
QByteArray ToCodePage936(const QString& text);

// Bytes that form no code page 936 character become U+FFFD, a lone lead
// byte at the very end included: an edit line has no use for the bytes.
QString FromCodePage936(QByteArrayView bytes);

}  // namespace corvane
