// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// telecode -o interrupted by a signal while it writes: the file it was
// writing beside the target goes, the target stays as it was, and the
// process still dies of the signal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Writes to a pipe until told to stop, so that telecode has written well past
// what it holds back and is waiting for more.
void Feed(int fd, const std::string& chunk, std::size_t total) {
  for (std::size_t sent = 0; sent < total;) {
    const ssize_t n = ::write(fd, chunk.data(), chunk.size());
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

TEST(TelecodeInterrupted, SignalRemovesTheTemporaryOutputFile) {
  const std::string sentence = "中文电报，今天下午三点到。\nHello 北京！\n";
  std::string chunk;
  while (chunk.size() < (64u << 10)) chunk += sentence;
  for (const int signo : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signo));
    char name[] = "/tmp/telecode-interrupted-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string dir = name, out = dir + "/codes.txt";
    std::ofstream(out) << "old content";

    int input[2];
    ASSERT_EQ(pipe(input), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      // Whatever this test was started with, telecode starts with the
      // signals' default actions, as from a shell.
      for (const int s : {SIGINT, SIGTERM, SIGHUP}) signal(s, SIG_DFL);
      dup2(input[0], 0);
      close(input[0]);
      close(input[1]);
      execl(TELECODE_PATH, TELECODE_PATH, "--table", CORVANE_DATA_DIR "/telex.dat", "encode", "-o", out.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(input[0]);
    // Several megabytes written, so that the file beside the target holds
    // some; the pipe stays open, and telecode waits for the rest.
    Feed(input[1], chunk, 4u << 20);
    std::string temporary;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      const std::vector<std::string> names = Entries(dir);
      bool grown = false;
      for (const std::string& n : names) {
        if (n.rfind(".codes.txt.telecode-", 0) != 0) continue;
        temporary = n;
        grown = std::filesystem::file_size(dir + "/" + n) > 0;
      }
      if (grown) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(temporary, "") << "telecode made no file beside the target";
    kill(pid, signo);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(input[1]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signo) << "status " << status;
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"codes.txt"});
    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old content");
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
