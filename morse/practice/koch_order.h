// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The Koch method's order of characters and its lessons: lesson n holds the
// first n + 1 characters of the order, so lesson 1 is K and M, and each
// further lesson adds one character, up to the last, which holds them all.

#include <string_view>

namespace corvane {

inline constexpr std::string_view kKochOrder = "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X";
inline constexpr int kFirstLesson = 1;
inline constexpr int kLastLesson = static_cast<int>(kKochOrder.size()) - 1;

// Clamped to the first and the last lesson.
int ClampLesson(int lesson);
// The characters of a lesson, in Koch order.
std::string_view LessonCharacters(int lesson);
// The character a lesson adds to the one before it (lesson 1: M).
char NewCharacter(int lesson);
// Whether c (upper case) is one of the lesson's characters.
bool InLesson(char c, int lesson);

}  // namespace corvane
