// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Runs a fuzz target over seeded random inputs when libFuzzer is not linked
// in, so that every build tries it. Each input is an exactly sized heap copy,
// so that over-reads are caught.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS SEED [MOST_BYTES]\n", argv[0]);
    return 2;
  }
  const long runs = std::strtol(argv[1], nullptr, 10);
  std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
  const std::size_t most = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 4096;
  for (long run = 0; run < runs; ++run) {
    // Short inputs more often than long ones, as a fuzzer's corpus grows.
    const std::size_t size = std::uniform_int_distribution<std::size_t>(0, most)(random) >> (random() % 6);
    std::vector<std::uint8_t> data(size);
    // Runs of one byte now and then: the lengths and kinds they make differ
    // from those of uniform bytes.
    for (std::size_t i = 0; i < size;) {
      const std::uint8_t byte = static_cast<std::uint8_t>(random());
      std::size_t repeat = random() % 8 == 0 ? 1 + random() % 16 : 1;
      for (; repeat > 0 && i < size; --repeat) data[i++] = byte;
    }
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  std::printf("%ld inputs\n", runs);
  return 0;
}
