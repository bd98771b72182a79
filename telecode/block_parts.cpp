// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "block_parts.h"

#include <atomic>

namespace telecode {

BlockParts::BlockParts(int threads, std::chrono::microseconds spin) {
  for (int i = 1; i < threads; ++i) helpers_.push_back(std::make_unique<Helper>(spin));
}

bool BlockParts::Translate(std::string_view block, FusedTranslation& stream, std::size_t partSize,
                           std::vector<corvane::ByteBuffer>& outs, const std::function<void()>& meanwhile,
                           std::size_t jobs, const std::function<void(std::size_t)>& job) {
  // Where the parts start: cut[0] is 0, the others just after the first LF
  // from a multiple of partSize on; fewer parts where the LFs run out.
  std::vector<std::size_t> cut = {0};
  if (partSize > 0) {
    for (std::size_t target = partSize; target < block.size(); target += partSize) {
      const std::size_t from = cut.back();
      const std::size_t at = corvane::Utf8SplitPoint(block.substr(from), target > from ? target - from : 0);
      if (at == std::string_view::npos) break;
      cut.push_back(from + at);
    }
  }
  cut.push_back(block.size());
  const std::size_t parts = cut.size() - 1;
  // Buffers are kept from block to block, past the last part empty.
  if (outs.size() < parts) outs.resize(parts);
  for (corvane::ByteBuffer& out : outs) out.clear();
  if (parts_.size() < parts) parts_.resize(parts);
  const std::uint64_t start = stream.offset();
  for (std::size_t j = 1; j < parts; ++j) parts_[j].emplace(stream.AfterBreak(start + cut[j]));

  std::vector<char> ok(parts, 1);
  std::atomic<std::size_t> nextPart{0}, nextJob{0};
  const auto work = [&] {
    for (std::size_t j; (j = nextPart.fetch_add(1, std::memory_order_relaxed)) < parts;) {
      const std::string_view text = block.substr(cut[j], cut[j + 1] - cut[j]);
      FusedTranslation& translation = j == 0 ? stream : *parts_[j];
      ok[j] = text.empty() || translation.Feed(text, outs[j]);
    }
    for (std::size_t i; (i = nextJob.fetch_add(1, std::memory_order_relaxed)) < jobs;) job(i);
  };
  for (const auto& helper : helpers_) helper->Run(work);
  if (meanwhile) meanwhile();
  work();
  for (const auto& helper : helpers_) helper->Wait();

  for (std::size_t j = 0; j < parts; ++j) {
    if (!ok[j]) return false;
  }
  for (std::size_t j = 1; j < parts; ++j) stream.Continue(*parts_[j]);
  return true;
}

}  // namespace telecode
