// The text value that printed reports are assembled from: a zero-terminated buffer of fixed
// capacity that may be loaded from the string table of a resource module. Invariant: length + 1
// never exceeds the capacity.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "platform/os2def.h"

class ResString {
 public:
  explicit ResString(const char* text);
  // Empty unless both id and anchor are non-zero; a longer table text is cut to capacity - 1.
  ResString(HAB anchor, HMODULE module, ULONG id, ULONG capacity);
  explicit ResString(std::int16_t value);
  ResString(const ResString& other);
  ResString& operator=(const ResString& other);
  ~ResString() = default;

  HAB anchor() const { return anchor_; }
  HMODULE module() const { return module_; }
  ULONG capacity() const { return capacity_; }
  ULONG length() const { return length_; }
  const char* text() const { return text_.get(); }

  // A copy of left followed by right; the buffer grows to exactly the joined text when needed.
  friend ResString operator+(const ResString& left, const ResString& right);

 private:
  ResString(HAB anchor, HMODULE module, ULONG capacity);
  void append(const ResString& right);

  HAB anchor_ = 0;
  HMODULE module_ = 0;
  ULONG capacity_ = 0;
  ULONG length_ = 0;
  std::unique_ptr<char[]> text_;
};

// The whole text as one string, so the stream's width, fill and alignment apply to it.
std::ostream& operator<<(std::ostream& out, const ResString& s);
