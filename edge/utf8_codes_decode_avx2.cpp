// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Built with -mavx2 on x86-64 only; see edge/simd_level.h.
