// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// What the main window needs in memory to take a text into a pane and
// translate it into the other: a cost per code page 936 byte of the text
// for each direction, and a cost per line, which the text documents of the
// two panes pay for every line whatever it holds. The figures come from
// bench_pane_memory (growth of a load or a paste into an empty window,
// whichever is more, in resident memory and in address space).

#include <QStringView>

#include <cstdint>
#include <string_view>

#include "desktop/memory_room.h"
#include "translate/live_translation.h"

namespace corvane {

// The need of a text of `bytes` code page 936 bytes in `lines` lines
// arriving in the pane that translates in `direction`.
MemorySize PaneTextNeed(Direction direction, std::uint64_t bytes, std::uint64_t lines);

// What a pane's text document needs to take `chars` characters in `lines`
// lines in one insertion (a paste builds them as a fragment first).
MemorySize PaneInsertNeed(std::uint64_t chars, std::uint64_t lines);

// Lines in file bytes of any of the encodings a load reads: counted by
// their line feed or carriage return bytes, whichever are more. A two-byte
// character holding such a byte only counts a line too many.
std::uint64_t FileLineCount(std::string_view bytes);

// The code page 936 size and the lines of a text as a paste brings it.
struct TextExtent {
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
};
TextExtent PastedTextExtent(QStringView text);

}  // namespace corvane
