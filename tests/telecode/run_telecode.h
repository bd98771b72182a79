// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The real telecode binary run from a test: its arguments, standard input
// and working folder in, status and both streams out.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kTable = CORVANE_DATA_DIR "/telex.dat";

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A scratch directory, removed with its files at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    char name[] = "/tmp/telecode-test-XXXXXX";
    path_ = mkdtemp(name) ? name : "";
  }
  ~ScratchDir() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Runs telecode with the given arguments, standard input and working
// directory. The streams go through files so that no pipe can fill up.
Result RunTelecode(const std::vector<std::string>& args, const std::string& input, const std::string& cwd = ".",
                   std::string program = TELECODE_PATH) {
  ScratchDir scratch;
  const std::string in = scratch.Path() + "/in", out = scratch.Path() + "/out", err = scratch.Path() + "/err";
  std::ofstream(in, std::ios::binary) << input;
  std::vector<char*> argv;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(126);
    const int fdIn = open(in.c_str(), O_RDONLY);
    const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fdIn < 0 || fdOut < 0 || fdErr < 0) _exit(126);
    dup2(fdIn, 0);
    dup2(fdOut, 1);
    dup2(fdErr, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Result r;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  r.out = ReadWhole(out);
  r.err = ReadWhole(err);
  return r;
}

std::string Gbk(const std::string& utf8) {
  iconv_t cd = iconv_open("CP936", "UTF-8");
  std::string in = utf8;
  std::string out(in.size() * 2 + 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) ADD_FAILURE() << utf8;
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

// utf8 in the charset iconv names `to`.
std::string Iconv(const char* to, const std::string& utf8) {
  iconv_t cd = iconv_open(to, "UTF-8");
  std::string in = utf8;
  std::string out(in.size() * 4 + 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  if (cd == reinterpret_cast<iconv_t>(-1) || iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1))
    ADD_FAILURE() << to << ": " << utf8;
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace
