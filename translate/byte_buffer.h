// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// An output buffer for the block-wise translations and conversions: room is
// made before a block is written, never zero-filled, and kept from block to
// block, so a stream settles on one allocation. The room starts on a cache
// line: the system copies into and out of memory that starts 8 or 16 bytes
// into one several times slower on some processors, and a large allocation
// starts 16 bytes into a page.

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

namespace corvane {

class ByteBuffer {
 public:
  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view View() const { return {data_.get(), size_}; }
  void clear() { size_ = 0; }

  // Room for n more bytes after the current ones; returns where they go.
  char* Reserve(std::size_t n) {
    if (capacity_ - size_ < n) {
      const std::size_t wanted = size_ + n;
      std::size_t capacity = capacity_ < 4096 ? 4096 : capacity_;
      while (capacity < wanted) capacity *= 2;
      Storage bigger(new (std::align_val_t{kAlignment}) char[capacity]);
      if (size_ != 0) std::memcpy(bigger.get(), data_.get(), size_);
      data_ = std::move(bigger);
      capacity_ = capacity;
    }
    return data_.get() + size_;
  }
  // Takes the bytes written up to end, a pointer into the reserved room.
  void CommitUpTo(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  void Append(std::string_view bytes) {
    if (bytes.empty()) return;
    std::memcpy(Reserve(bytes.size()), bytes.data(), bytes.size());
    size_ += bytes.size();
  }

 private:
  static constexpr std::size_t kAlignment = 64;
  struct Free {
    void operator()(char* p) const { ::operator delete[](p, std::align_val_t{kAlignment}); }
  };
  using Storage = std::unique_ptr<char[], Free>;

  Storage data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace corvane
