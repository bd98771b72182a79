// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/memory_room.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <fstream>
#include <limits>
#include <new>
#include <string>

namespace corvane {

namespace {

constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

std::optional<MemorySize> g_testRoom;

// A "Name:  123 kB" field of a /proc file, in bytes; nullopt when absent.
std::optional<std::uint64_t> KiBField(const char* file, const std::string& name) {
  std::ifstream in(file);
  std::string key;
  std::string rest;
  while (in >> key) {
    if (key == name) {
      std::uint64_t kib = 0;
      if (in >> kib) return kib * 1024;
      return std::nullopt;
    }
    std::getline(in, rest);
  }
  return std::nullopt;
}

std::uint64_t Saturating(std::uint64_t a, std::uint64_t b) { return a > kUnlimited - b ? kUnlimited : a + b; }

}  // namespace

static MemorySize MeasuredRoom() {
  MemorySize room{kUnlimited, kUnlimited};
  if (const auto available = KiBField("/proc/meminfo", "MemAvailable:")) room.resident = *available;
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const std::uint64_t used = KiBField("/proc/self/status", "VmSize:").value_or(0);
    room.addressSpace = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
    // Nothing is resident that was never mapped.
    if (room.addressSpace < room.resident) room.resident = room.addressSpace;
  }
  return room;
}

MemorySize MemoryRoom() { return g_testRoom ? *g_testRoom : MeasuredRoom(); }

void EnsureRoom(const MemorySize& need) {
  if (!FitsIn(need, MeasuredRoom())) throw std::bad_alloc();
}

bool FitsIn(const MemorySize& need, const MemorySize& room) {
  // The factors are measured on typical text; an eighth more and a few
  // megabytes cover the allocator's rounding and the window's own needs.
  constexpr std::uint64_t kSlack = 16u << 20;
  auto withMargin = [](std::uint64_t n) { return Saturating(Saturating(n, n / 8), kSlack); };
  return withMargin(need.resident) <= room.resident && withMargin(need.addressSpace) <= room.addressSpace;
}

std::uint64_t ProcessStatusBytes(const char* field) { return KiBField("/proc/self/status", field).value_or(0); }

void SetMemoryRoomForTesting(std::optional<MemorySize> room) { g_testRoom = room; }

QString FormatBytes(std::uint64_t bytes) {
  constexpr double kKB = 1000.0;
  const auto b = static_cast<double>(bytes);
  if (b < kKB * kKB) return QStringLiteral("%1 KB").arg(static_cast<qulonglong>((bytes + 999) / 1000));
  if (b < kKB * kKB * kKB) return QStringLiteral("%1 MB").arg(b / (kKB * kKB), 0, 'f', 1);
  return QStringLiteral("%1 GB").arg(b / (kKB * kKB * kKB), 0, 'f', 2);
}

QString NeedAndRoomText(std::uint64_t size, const MemorySize& need, const MemorySize& room) {
  // Show the limit the need exceeds: the address-space limit when that is it.
  const bool address = !FitsIn({0, need.addressSpace}, {kUnlimited, room.addressSpace});
  const std::uint64_t needed = address ? need.addressSpace : need.resident;
  const std::uint64_t available = address ? room.addressSpace : room.resident;
  return QCoreApplication::translate("corvane::MemoryRoom", "文本大小：%1\n约需内存：%2\n可用内存：%3")
      .arg(FormatBytes(size), FormatBytes(needed), FormatBytes(available));
}

}  // namespace corvane
