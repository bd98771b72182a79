// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// How much more memory this process can get, and whether a command's need
// fits in it. Two limits apply: the memory the system can still hand out
// (MemAvailable) and, when one is set, the address-space limit (RLIMIT_AS),
// against which reserved but unwritten room counts as well. A command that
// would not fit is refused before it changes anything.

#include <QString>

#include <cstdint>
#include <optional>

namespace corvane {

struct MemorySize {
  std::uint64_t resident = 0;      // pages written
  std::uint64_t addressSpace = 0;  // pages mapped, written or not
};

// What the process can still get; a limit that is not set is UINT64_MAX.
MemorySize MemoryRoom();

// True when need fits in room with a margin for what the estimate leaves out.
bool FitsIn(const MemorySize& need, const MemorySize& room);

// Throws std::bad_alloc when need does not fit in the room the process has
// now. Called before work that the toolkit does inside itself, whose own
// allocations may not report running out, so that the command fails where
// it can be undone. Measures always: the replacement below is not used.
void EnsureRoom(const MemorySize& need);

// Tests that make an allocation fail part way replace the room the estimate
// sees; nullopt restores the measured one.
void SetMemoryRoomForTesting(std::optional<MemorySize> room);

// A field of /proc/self/status in bytes ("VmSize:", "VmHWM:"), 0 when absent.
std::uint64_t ProcessStatusBytes(const char* field);

// A byte count for a box: "780 KB", "78.0 MB", "1.34 GB".
QString FormatBytes(std::uint64_t bytes);

// The lines of a box that refuses a command: the size of the text, what it
// would need and what the process can get, for whichever limit it exceeds.
QString NeedAndRoomText(std::uint64_t size, const MemorySize& need, const MemorySize& room);

}  // namespace corvane
