// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/koch_order.h"

#include <algorithm>

namespace corvane {

// Turns a lesson number, clamped first, into its part of the Koch order.
int ClampLesson(int lesson) { return std::clamp(lesson, kFirstLesson, kLastLesson); }

std::string_view LessonCharacters(int lesson) {
  // Lesson 5 takes 6 characters, KMURES, and the last of them, at index 5, is its new one.
  return kKochOrder.substr(0, static_cast<std::size_t>(ClampLesson(lesson)) + 1);
}

char NewCharacter(int lesson) { return kKochOrder[static_cast<std::size_t>(ClampLesson(lesson))]; }

bool InLesson(char c, int lesson) { return LessonCharacters(lesson).find(c) != std::string_view::npos; }

}  // namespace corvane
