// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Whether the AVX2 kernels may run. The programs are built for the plain
// x86-64 every Debian machine has; the kernels that need AVX2 live in files
// of their own built for it, and are chosen here, once, at run time.

namespace corvane {

// True where this build has AVX2 kernels, the processor runs them (AVX2
// and BMI2), and no test has turned them off.
bool UseAvx2();

// Tests run the baseline kernels and the AVX2 ones over the same input.
void AllowAvx2ForTesting(bool allowed);

}  // namespace corvane
