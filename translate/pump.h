// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Called by the translations between units and tokens so that a window can
// keep handling its input while a long text is translated.

#include <functional>

namespace corvane {

using Pump = std::function<void()>;

// The translations call the pump before the first unit (or token) and then
// once every kPumpInterval of them; the caller throttles further by time.
inline constexpr unsigned kPumpInterval = 1024;

}  // namespace corvane
