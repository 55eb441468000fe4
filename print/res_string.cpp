#include "print/res_string.h"

#include <cstdio>
#include <cstring>

#include "platform/resource/resource_access.h"

namespace {
// "-32768" and its terminator, with room to spare.
constexpr ULONG kIntegerCapacity = 10;
}  // namespace

ResString::ResString(HAB anchor, HMODULE module, ULONG capacity)
    : anchor_(anchor),
      module_(module),
      capacity_(capacity < 1 ? 1 : capacity),
      text_(new char[capacity_]()) {}

ResString::ResString(const char* text)
    : ResString(0, 0, static_cast<ULONG>(std::strlen(text)) + 1) {
  length_ = capacity_ - 1;
  std::memcpy(text_.get(), text, length_);
}

ResString::ResString(HAB anchor, HMODULE module, ULONG id, ULONG capacity)
    : ResString(anchor, module, capacity) {
  if (id == 0 || anchor == 0) return;
  const LONG loaded = WinLoadString(anchor, module, id, static_cast<LONG>(capacity_), text_.get());
  length_ = loaded > 0 ? static_cast<ULONG>(loaded) : 0;
  text_[length_] = '\0';
}

ResString::ResString(std::int16_t value) : ResString(0, 0, kIntegerCapacity) {
  length_ = static_cast<ULONG>(std::snprintf(text_.get(), capacity_, "%d", value));
}

ResString::ResString(const ResString& other)
    : ResString(other.anchor_, other.module_, other.capacity_) {
  length_ = other.length_;
  std::memcpy(text_.get(), other.text_.get(), length_ + 1);
}

ResString& ResString::operator=(const ResString& other) {
  if (this == &other) return *this;
  ResString copy(other);
  anchor_ = copy.anchor_;
  module_ = copy.module_;
  capacity_ = copy.capacity_;
  length_ = copy.length_;
  text_ = std::move(copy.text_);
  return *this;
}

void ResString::append(const ResString& right) {
  const ULONG needed = length_ + right.length_ + 1;
  if (needed > capacity_) {
    std::unique_ptr<char[]> grown(new char[needed]());
    std::memcpy(grown.get(), text_.get(), length_);
    text_ = std::move(grown);
    capacity_ = needed;
  }
  std::memcpy(text_.get() + length_, right.text_.get(), right.length_ + 1);
  length_ += right.length_;
}

ResString operator+(const ResString& left, const ResString& right) {
  ResString joined(left);
  if (right.length_ > 0) joined.append(right);
  return joined;
}

std::ostream& operator<<(std::ostream& out, const ResString& s) {
  return out << s.text();
}
