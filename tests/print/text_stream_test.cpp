#include "print/text_stream.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <string>

namespace {

struct BlockCase {
  const char* name;
  std::size_t capacity;
  std::string written;
  std::string kept;
};

TEST(TextStream, BlockKeepsCapacityLessOneCharacters) {
  const BlockCase cases[] = {
      {"fits", 16, "short text", "short text"},
      {"exactly capacity - 1", 11, "0123456789", "0123456789"},
      {"one too many", 10, "0123456789", "012345678"},
      {"far too many", 8, std::string(5000, 'x'), std::string(7, 'x')},
      {"capacity 1 keeps nothing", 1, "abc", ""},
  };
  for (const auto& c : cases) {
    TextStream block(c.capacity);
    block << c.written;
    EXPECT_EQ(std::string(block.text()), c.kept) << c.name;
    EXPECT_EQ(block.count(), c.kept.size()) << c.name;
  }
}

TEST(TextStream, CutBlockDropsTheRestThenRewindsWhole) {
  TextStream block(6);
  block << "abc" << std::setw(6) << 42 << "more";
  EXPECT_STREQ(block.text(), "abc  ");
  block.rewind();
  block << "fresh";
  EXPECT_STREQ(block.text(), "fresh");
  block.release();
  EXPECT_EQ(block.count(), 0u);
  EXPECT_STREQ(block.text(), "");
}

TEST(TextStream, GrowingStreamKeepsEverything) {
  TextStream stream;
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    stream << std::setw(5) << i << "\r\n";
    std::string n = std::to_string(i);
    expected += std::string(5 - n.size(), ' ') + n + "\r\n";
  }
  EXPECT_EQ(std::string(stream.text()), expected);
  EXPECT_EQ(stream.count(), expected.size());
}

TEST(TextStream, RewindKeepsTheFormatting) {
  TextStream block(64);
  block << std::fixed << std::setprecision(2) << std::left;
  block.rewind();
  block << std::setw(6) << 1.5 << '|';
  EXPECT_STREQ(block.text(), "1.50  |");
}

}  // namespace
