// Little-endian writing of resources into their stored form (used when a module is built).
#pragma once

#include <string>
#include <vector>

#include "platform/os2def.h"

class ByteWriter {
 public:
  void u8(BYTE v) { bytes_.push_back(v); }
  void u16(USHORT v) { put(v, 2); }
  void s16(SHORT v) { u16(static_cast<USHORT>(v)); }
  void u32(ULONG v) { put(v, 4); }
  // A text as a 16-bit length and its bytes; longer texts cannot be stored and are cut.
  void text(const std::string& s) {
    const std::size_t n = s.size() < 0xFFFF ? s.size() : 0xFFFF;
    u16(static_cast<USHORT>(n));
    bytes_.insert(bytes_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
  }
  void raw(const std::vector<BYTE>& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }

  std::vector<BYTE> take() { return std::move(bytes_); }

 private:
  void put(unsigned long long v, unsigned n) {
    for (unsigned i = 0; i < n; ++i)
      bytes_.push_back(static_cast<BYTE>(v >> (8 * i)));
  }

  std::vector<BYTE> bytes_;
};
