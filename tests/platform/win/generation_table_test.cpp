#include <gtest/gtest.h>

#include "platform/win/generation_table.h"

namespace {

TEST(GenerationTable, StaleHandleFindsNothingAfterReuse) {
  pm::GenerationTable<int> t;
  const auto h1 = t.insert(std::make_shared<int>(1));
  ASSERT_NE(h1, 0u);
  ASSERT_TRUE(t.erase(h1));
  const auto h2 = t.insert(std::make_shared<int>(2));
  EXPECT_NE(h1, h2);
  EXPECT_EQ(t.find(h1), nullptr);
  ASSERT_NE(t.find(h2), nullptr);
  EXPECT_EQ(*t.find(h2), 2);
  EXPECT_EQ(t.erase(h1), nullptr);
  EXPECT_EQ(t.find(0), nullptr);
}

TEST(GenerationTable, SlotWhoseGenerationWouldWrapIsRetired) {
  pm::GenerationTable<int> t;
  std::uint32_t first = t.insert(std::make_shared<int>(0));
  std::uint32_t h = first;
  for (int i = 0; i < 0xfffe; ++i) {
    t.erase(h);
    h = t.insert(std::make_shared<int>(i));
    ASSERT_EQ(h & 0xffff, first & 0xffff) << "round " << i;
  }
  EXPECT_EQ(h >> 16, 0xffffu);
  t.erase(h);
  const auto next = t.insert(std::make_shared<int>(9));
  EXPECT_NE(next & 0xffff, first & 0xffff) << "a wrapped slot would make old handles valid again";
  EXPECT_EQ(t.find(first), nullptr);
}

}  // namespace
