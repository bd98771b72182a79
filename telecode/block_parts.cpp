// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "block_parts.h"

#include <algorithm>
#include <chrono>

namespace telecode {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

BlockParts::BlockParts(int threads) : parts_(static_cast<std::size_t>(std::max(threads, 1) - 1)) {
  for (int i = 1; i < threads; ++i) helpers_.push_back(std::make_unique<Helper>(true));
}

BlockParts::Outcome BlockParts::Translate(std::string_view block, FusedTranslation& stream, double share,
                                          std::size_t minParts, std::vector<corvane::ByteBuffer>& outs,
                                          const std::function<void()>& meanwhile,
                                          const std::function<void(int)>& after) {
  const std::size_t most = static_cast<std::size_t>(threads());
  outs.resize(most);
  for (corvane::ByteBuffer& out : outs) out.clear();

  // Where the parts start: cut[0] is 0, the others just after an LF near
  // their share's end; fewer parts where the LFs run out.
  std::vector<std::size_t> cut = {0};
  if (block.size() >= minParts && most > 1) {
    const double size = static_cast<double>(block.size());
    const double first = std::clamp(share, 0.0, 1.0) * size;
    const double rest = (size - first) / static_cast<double>(most - 1);
    for (std::size_t j = 1; j < most; ++j) {
      const std::size_t from = cut.back();
      const double target = first + rest * static_cast<double>(j - 1);
      const std::size_t near = target > static_cast<double>(from) ? static_cast<std::size_t>(target) - from : 0;
      const std::size_t at = corvane::Utf8SplitPoint(block.substr(from), near);
      if (at == std::string_view::npos) break;
      cut.push_back(from + at);
    }
  }
  cut.push_back(block.size());
  const std::size_t parts = cut.size() - 1;
  const auto part = [&](std::size_t j) { return block.substr(cut[j], cut[j + 1] - cut[j]); };

  std::vector<char> ok(parts, 1);
  std::vector<double> seconds(parts, 0.0);
  const std::uint64_t start = stream.offset();
  for (std::size_t j = 1; j < most; ++j) {
    if (j < parts) parts_[j - 1].emplace(stream.AfterBreak(start + cut[j]));
    helpers_[j - 1]->Run([&, j] {
      if (j < parts) {
        const Clock::time_point begin = Clock::now();
        ok[j] = parts_[j - 1]->Feed(part(j), outs[j]);
        seconds[j] = Seconds(Clock::now() - begin);
      }
      if (after) after(static_cast<int>(j));
    });
  }
  const Clock::time_point begin = Clock::now();
  ok[0] = part(0).empty() || stream.Feed(part(0), outs[0]);
  seconds[0] = Seconds(Clock::now() - begin);
  if (meanwhile) meanwhile();
  for (std::size_t j = 1; j < most; ++j) helpers_[j - 1]->Wait();

  Outcome outcome;
  for (const double s : seconds) outcome.translationSeconds += s;
  for (std::size_t j = 0; j < parts; ++j) {
    if (ok[j]) continue;
    outcome.ok = false;
    outcome.failed = j == 0 ? &stream : &*parts_[j - 1];
    return outcome;
  }
  for (std::size_t j = 1; j < parts; ++j) stream.Continue(*parts_[j - 1]);
  return outcome;
}

}  // namespace telecode
