// Bounded little-endian reading of stored resource bytes: a read past the end marks the reader
// failed instead of touching memory beyond the resource.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/os2def.h"

class ByteReader {
 public:
  ByteReader(const BYTE* data, ULONG size) : data_(data), size_(data ? size : 0) {}

  bool ok() const { return ok_; }
  bool atEnd() const { return pos_ == size_; }
  ULONG position() const { return pos_; }
  ULONG remaining() const { return size_ - pos_; }

  BYTE u8() { return static_cast<BYTE>(take(1)); }
  USHORT u16() { return static_cast<USHORT>(take(2)); }
  SHORT s16() { return static_cast<SHORT>(u16()); }
  ULONG u32() { return static_cast<ULONG>(take(4)); }

  // A text stored as a 16-bit length and its bytes.
  std::string text() {
    const USHORT length = u16();
    if (!ok_ || length > remaining()) return fail(), std::string();
    std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return s;
  }

  // The next n bytes in place, or nullptr (and failed) when fewer remain.
  const BYTE* bytes(ULONG n) {
    if (!ok_ || n > remaining()) return fail(), nullptr;
    const BYTE* at = data_ + pos_;
    pos_ += n;
    return at;
  }

  void fail() { ok_ = false; }

 private:
  unsigned long long take(unsigned n) {
    if (!ok_ || n > remaining()) {
      ok_ = false;
      return 0;
    }
    unsigned long long v = 0;
    for (unsigned i = 0; i < n; ++i)
      v |= static_cast<unsigned long long>(data_[pos_ + i]) << (8 * i);
    pos_ += n;
    return v;
  }

  const BYTE* data_;
  ULONG size_;
  ULONG pos_ = 0;
  bool ok_ = true;
};

// Ends a decode: the value goes out only when every read succeeded and no byte is left over;
// otherwise out is emptied and the resource counts as damaged.
template <typename T>
APIRET finishDecode(const ByteReader& in, T& value, T& out) {
  if (!in.ok() || !in.atEnd()) {
    out = T();
    return ERROR_INVALID_DATA;
  }
  out = std::move(value);
  return NO_ERROR;
}
