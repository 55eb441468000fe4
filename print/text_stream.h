// A formatted text stream over a buffer, in which reports compose their text. A block has a
// fixed capacity: it keeps the first capacity - 1 characters and its terminating zero, and the
// rest of a longer block is lost. A growing stream takes any length.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <vector>

class TextBuffer : public std::streambuf {
 public:
  TextBuffer();                               // grows as text arrives
  explicit TextBuffer(std::size_t capacity);  // capacity includes the terminating zero

  void rewind();
  // The text written since the last rewind, zero-terminated.
  const char* text();
  std::size_t count() const { return static_cast<std::size_t>(pptr() - pbase()); }

 protected:
  int_type overflow(int_type ch) override;

 private:
  void resetPut(std::size_t used);

  std::vector<char> bytes_;
  bool fixed_;
};

class TextStream : public std::ostream {
 public:
  TextStream();
  explicit TextStream(std::size_t capacity);
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  // Back to the start with an empty text; formatting flags stay as they are.
  void rewind();
  const char* text() { return buffer_.text(); }
  std::size_t count() const { return buffer_.count(); }
  // The output took the text: the stream is empty again.
  void release() { rewind(); }

 private:
  TextBuffer buffer_;
};
