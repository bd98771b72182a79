// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// telecode at a size where whole-text conversion once gave an empty result:
// more than 600 MB of output each way, through pipes, checked by byte count
// and checksum against the core's own translation of the same input. The
// input is made of seeded chunks that each end in a line break, where both
// translations start afresh, so the expected output is the chunks'
// translations end to end and nothing needs to be held whole.
#include <gtest/gtest.h>
#include <iconv.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "translate/codes_to_text.h"
#include "translate/telegraph_table.h"
#include "translate/text_to_codes.h"

namespace corvane {
namespace {

const std::string kTable = CORVANE_DATA_DIR "/telex.dat";
constexpr std::uint64_t kOutputWanted = 600'000'000;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Convert(const char* to, const char* from, const std::string& input) {
  iconv_t cd = iconv_open(to, from);
  std::string in = input;
  std::string out(in.size() * 2 + 16, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) ADD_FAILURE() << "iconv";
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

std::string LfFromCrLf(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    out += s[i];
  }
  return out;
}

// One chunk of text in both forms: code page 936 with CR LF, as the core
// sees it, and UTF-8 with LF, as telecode reads it. Common hanzi, marks and
// ASCII words, lines of varied length, so chunks cut blocks everywhere.
struct Chunk {
  std::string gbk;
  std::string utf8;
};

std::vector<Chunk> MakeChunks() {
  std::string all;
  for (unsigned lead = 0xB0; lead <= 0xD7; ++lead) {
    for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
      if (lead == 0xD7 && trail > 0xF9) break;
      all += static_cast<char>(lead);
      all += static_cast<char>(trail);
    }
  }
  std::vector<std::string> units;
  for (std::size_t i = 0; i < all.size(); i += 2) units.push_back(all.substr(i, 2));
  for (const char* mark : {"\xA3\xAC", "\xA1\xA3"}) units.push_back(mark);  // ，。
  for (const char* word : {" Corvane ", " 2026 ", " A1 "}) units.push_back(word);

  std::vector<Chunk> chunks;
  std::mt19937 rng(600);
  for (int c = 0; c < 12; ++c) {
    Chunk chunk;
    const std::size_t size = 700'000 + rng() % 300'000;
    while (chunk.gbk.size() < size) {
      for (int n = 8 + static_cast<int>(rng() % 40); n > 0; --n) {
        const std::size_t pick = rng() % 100 < 90 ? rng() % (units.size() - 5) : units.size() - 5 + rng() % 5;
        chunk.gbk += units[pick];
      }
      chunk.gbk += "\r\n";
    }
    chunk.utf8 = LfFromCrLf(Convert("UTF-8", "CP936", chunk.gbk));
    chunks.push_back(std::move(chunk));
  }
  return chunks;
}

struct Digest {
  std::uint64_t bytes = 0;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  void Add(const char* p, std::size_t n) {
    bytes += n;
    for (std::size_t i = 0; i < n; ++i) hash = (hash ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
  }
  void Add(const std::string& s) { Add(s.data(), s.size()); }
};

struct Outcome {
  Digest output;
  int status = -1;
  long peakKiB = 0;
};

// The peak resident memory of a running process's own image (VmHWM; the
// kernel's rusage figure would count this process too, which the child was
// started from), or 0 when it has already gone.
long PeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Streams inputs[k % size] for k = 0, 1, ... into telecode until the expected
// output passes kOutputWanted, digesting what it writes meanwhile.
Outcome RunTelecode(const std::vector<std::string>& args, const std::vector<std::string>& inputs,
                const std::vector<std::string>& outputs, Digest& expected) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) return {};
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  std::string program = TELECODE_PATH;
  argv.push_back(program.data());
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start telecode";
    return {};
  }
  close(toChild[0]);
  close(fromChild[1]);

  std::thread writer([&] {
    for (std::size_t k = 0; expected.bytes <= kOutputWanted; ++k) {
      const std::string& in = inputs[k % inputs.size()];
      for (std::size_t at = 0; at < in.size();) {
        const ssize_t n = write(toChild[1], in.data() + at, in.size() - at);
        if (n <= 0) {
          close(toChild[1]);
          return;
        }
        at += static_cast<std::size_t>(n);
      }
      expected.Add(outputs[k % outputs.size()]);
    }
    close(toChild[1]);
  });

  Outcome run;
  std::vector<char> buffer(1 << 20);
  std::uint64_t nextLook = 0;
  for (;;) {
    const ssize_t n = read(fromChild[0], buffer.data(), buffer.size());
    if (n <= 0) break;
    run.output.Add(buffer.data(), static_cast<std::size_t>(n));
    if (run.output.bytes >= nextLook) {
      run.peakKiB = std::max(run.peakKiB, PeakKiB(pid));
      nextLook = run.output.bytes + (16 << 20);
    }
  }
  run.peakKiB = std::max(run.peakKiB, PeakKiB(pid));
  close(fromChild[0]);
  writer.join();
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

class TelecodeLarge : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    signal(SIGPIPE, SIG_IGN);  // a telecode that dies early must fail the test, not end it
    chunks_ = new std::vector<Chunk>(MakeChunks());
    table_ = new TelegraphTable(ReadWhole(kTable));
  }
  static void TearDownTestSuite() {
    delete chunks_;
    delete table_;
  }

  static void Check(const Outcome& run, const Digest& expected) {
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(expected.bytes, kOutputWanted);
    EXPECT_EQ(run.output.bytes, expected.bytes);
    EXPECT_EQ(run.output.hash, expected.hash);
    std::printf("telecode peak RSS: %ld KiB for %llu bytes of output\n", run.peakKiB,
                static_cast<unsigned long long>(run.output.bytes));
#ifndef CORVANE_SANITIZED  // the sanitizers' own bookkeeping grows with the work
    EXPECT_LT(run.peakKiB, 64 * 1024);
#endif
  }

  static std::vector<Chunk>* chunks_;
  static TelegraphTable* table_;
};

std::vector<Chunk>* TelecodeLarge::chunks_ = nullptr;
TelegraphTable* TelecodeLarge::table_ = nullptr;

TEST_F(TelecodeLarge, EncodesPast600MegabytesAsTheCoreDoes) {
  std::vector<std::string> inputs, outputs;
  for (const Chunk& c : *chunks_) {
    inputs.push_back(c.utf8);
    outputs.push_back(LfFromCrLf(TextToCodes(*table_, c.gbk)));
  }
  Digest expected;
  const Outcome run = RunTelecode({"--table", kTable, "encode"}, inputs, outputs, expected);
  Check(run, expected);
}

TEST_F(TelecodeLarge, DecodesPast600MegabytesAsTheCoreDoes) {
  std::vector<std::string> inputs, outputs;
  for (const Chunk& c : *chunks_) {
    const std::string codes = TextToCodes(*table_, c.gbk);
    inputs.push_back(LfFromCrLf(codes));
    outputs.push_back(LfFromCrLf(Convert("UTF-8", "CP936", CodesToText(*table_, codes))));
  }
  Digest expected;
  const Outcome run = RunTelecode({"--table", kTable, "decode"}, inputs, outputs, expected);
  Check(run, expected);
}

}  // namespace
}  // namespace corvane
