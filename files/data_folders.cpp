// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/data_folders.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "encoding/qt_utf8.h"

namespace corvane {
namespace {

std::string& InstalledOverride() {
  static std::string folder;
  return folder;
}

// The working folder; empty when the system cannot tell it.
std::string WorkingFolder() {
  char path[PATH_MAX + 1];
  return ::getcwd(path, PATH_MAX) != nullptr ? Utf8AsQt(path) : std::string();
}

std::string Absolute(const std::string& path) {
  return CleanPath(!path.empty() && path[0] == '/' ? path : WorkingFolder() + '/' + path);
}

// The folder part of an absolute path: "/" for a file at the root.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The executable's folder, read from the process itself.
std::string ExecutableFolder() {
  char target[PATH_MAX + 1];
  const ssize_t n = ::readlink("/proc/self/exe", target, PATH_MAX);
  if (n <= 0) return {};
  return FolderOf(CleanPath(Utf8AsQt(std::string_view(target, static_cast<std::size_t>(n)))));
}

// The path with every link resolved; empty when it does not exist.
std::string Canonical(const std::string& path) {
  const std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path.c_str(), nullptr), &::free);
  return resolved ? Utf8AsQt(resolved.get()) : std::string();
}

std::string Join(const std::string& folder, const std::string& name) {
  if (name.empty()) return folder;
  return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

}  // namespace

std::string CleanPath(std::string_view path) {
  if (path.empty()) return {};
  const bool absolute = path[0] == '/';
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    if (part.empty() || part == ".") continue;
    // ".." goes with the part before it; above the root it stays.
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else {
      parts.push_back(part);
    }
  }
  std::string clean = absolute ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) clean += '/';
    clean += parts[i];
  }
  return clean.empty() ? "." : clean;
}

std::string InstalledDataPath() {
  if (!InstalledOverride().empty()) return Absolute(InstalledOverride());
  return CleanPath(ExecutableFolder() + "/" CORVANE_DATADIR_FROM_BINDIR);
}

void SetInstalledDataPath(std::string folder) { InstalledOverride() = std::move(folder); }

std::vector<std::string> DataFolderPaths() {
  std::vector<std::string> folders{WorkingFolder()};
  const std::string installed = InstalledDataPath();
  // Started in the data folder itself, the program looks there only once.
  const std::string same = Canonical(installed);
  if (same.empty() || same != Canonical(folders.front())) folders.push_back(installed);
  return folders;
}

bool PathExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::string LocateDataPath(const std::string& name) {
  if (PathExists(name)) return name;
  const std::string installed = !name.empty() && name[0] == '/' ? name : Join(InstalledDataPath(), name);
  if (PathExists(installed)) return installed;
  return name;
}

}  // namespace corvane
