#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test under ctest; telecode's
# threads also run under ThreadSanitizer, and its test under clang's
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_BENCH=OFF
cmake --build build/test
# telecode's threads under ThreadSanitizer: a small build of just it and its
# test, running the rows that compare one thread with three.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_TSAN=ON -DCORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build/tsan --target telecode telecode_test
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/telecode/telecode_test --gtest_filter='Streams/OneThreadOrSeveral.*'
# telecode's test and the fuzz corpora again from clang, whose
# UndefinedBehaviorSanitizer also sees a null pointer handed to memcpy,
# which GCC's lets pass.
CC=clang CXX=clang++ cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON \
  -DCORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build/clang --target telecode telecode_test telecode_fuzz_corpus translate_fuzz_corpus
build/clang/tests/telecode/telecode_test --gtest_brief=1
build/clang/tests/fuzz/telecode_fuzz_corpus tests/fuzz/telecode_corpus >/dev/null
build/clang/tests/fuzz/translate_fuzz_corpus tests/fuzz/corpus >/dev/null
cd build/test
ctest --output-on-failure --timeout 900 "$@"
