#include "print/text_stream.h"

namespace {
constexpr std::size_t kFirstGrowingSize = 256;
}

TextBuffer::TextBuffer() : bytes_(kFirstGrowingSize), fixed_(false) {
  resetPut(0);
}

TextBuffer::TextBuffer(std::size_t capacity) : bytes_(capacity < 1 ? 1 : capacity), fixed_(true) {
  resetPut(0);
}

// The last byte is never handed out for text: it holds the terminator.
void TextBuffer::resetPut(std::size_t used) {
  char* const start = bytes_.data();
  setp(start, start + bytes_.size() - 1);
  pbump(static_cast<int>(used));
}

void TextBuffer::rewind() {
  resetPut(0);
}

const char* TextBuffer::text() {
  *pptr() = '\0';
  return pbase();
}

TextBuffer::int_type TextBuffer::overflow(int_type ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  if (fixed_) return traits_type::eof();
  const std::size_t used = count();
  bytes_.resize(bytes_.size() * 2);
  resetPut(used);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

TextStream::TextStream() : std::ostream(nullptr) {
  rdbuf(&buffer_);
}

TextStream::TextStream(std::size_t capacity) : std::ostream(nullptr), buffer_(capacity) {
  rdbuf(&buffer_);
}

void TextStream::rewind() {
  buffer_.rewind();
  clear();
}
