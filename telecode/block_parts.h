// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A block of UTF-8 translated in parts at once, one thread a part. The
// block is cut just after LFs; every part but the first has a translation
// of its own, which needs nothing from before the LF, and the stream's own
// translation takes the first part and then goes on from where the last
// part's got to. The bytes come out as one translation of the whole block
// would give them.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "fused_translation.h"
#include "helper_thread.h"
#include "translate/byte_buffer.h"

namespace telecode {

class BlockParts {
 public:
  // Parts at most: this thread and threads - 1 helpers.
  explicit BlockParts(int threads);

  int threads() const { return static_cast<int>(helpers_.size()) + 1; }

  struct Outcome {
    bool ok = true;
    // The first part that failed, in the order of the text: its reader
    // tells how and where.
    const FusedTranslation* failed = nullptr;
    double translationSeconds = 0;  // of all the parts together
  };

  // Translates block, the text that follows what `stream` has read, into
  // outs (one buffer a part, in order; those past the last part empty).
  // This thread takes the first part, about `share` of the block, the
  // helpers the rest in equal shares; then it runs `meanwhile` while they
  // finish, and each helper j (1 on), part or none, runs `after(j)`. Blocks under minParts bytes, and blocks without an LF to cut
  // at, are one part. When all parts translate, `stream` has gone on to
  // the end of the block; when one fails, what `stream` holds is not to be
  // used.
  Outcome Translate(std::string_view block, FusedTranslation& stream, double share, std::size_t minParts,
                    std::vector<corvane::ByteBuffer>& outs, const std::function<void()>& meanwhile,
                    const std::function<void(int)>& after);

 private:
  std::vector<std::unique_ptr<Helper>> helpers_;
  std::vector<std::optional<FusedTranslation>> parts_;  // the translations of parts 1 on
};

}  // namespace telecode
