// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A block of UTF-8 translated in parts at once on several threads. The
// block is cut just after LFs; every part but the first has a translation
// of its own, which needs nothing from before the LF, and the stream's own
// translation takes the first part and then goes on from where the last
// part's got to. The bytes come out as one translation of the whole block
// would give them. Each thread takes the next part left until none is: a
// thread that runs slower, or starts later, takes fewer, and all end at
// about the same time.

#include <chrono>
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
  // This thread and threads - 1 helpers, which spin as long as `spin`
  // before they sleep (see helper_thread.h).
  BlockParts(int threads, std::chrono::microseconds spin);

  // Translates block, the text that follows what `stream` has read, in
  // parts of about partSize bytes, into outs (one buffer a part, in order,
  // and any past the last part empty).
  // This thread first runs `meanwhile`, then takes parts with the helpers;
  // once the parts are all taken, the threads take `jobs` more, job(0) to
  // job(jobs - 1), the same way. A block without an LF to cut at is one
  // part. When all parts translate, `stream` has gone on to the end of the
  // block, and it gives true; when one fails, false, and what `stream`
  // holds is not to be used.
  bool Translate(std::string_view block, FusedTranslation& stream, std::size_t partSize,
                 std::vector<corvane::ByteBuffer>& outs, const std::function<void()>& meanwhile, std::size_t jobs,
                 const std::function<void(std::size_t)>& job);

 private:
  std::vector<std::unique_ptr<Helper>> helpers_;
  std::vector<std::optional<FusedTranslation>> parts_;  // the translations of parts 1 on
};

}  // namespace telecode
