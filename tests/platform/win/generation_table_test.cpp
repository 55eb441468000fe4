#include <gtest/gtest.h>

#include <thread>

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

// A thread's last answer is kept for its next lookup: it must not outlive the object's place in
// the table, whoever erased it, nor answer for another table's handle of the same number.
TEST(GenerationTable, TheHandleFoundLastFindsNothingOnceErased) {
  pm::GenerationTable<int> t;
  const auto h = t.insert(std::make_shared<int>(1));
  ASSERT_NE(t.find(h), nullptr);
  const auto erased = t.erase(h);
  ASSERT_NE(erased, nullptr) << "held here, so a kept answer could still reach it";
  EXPECT_EQ(t.find(h), nullptr);
}

TEST(GenerationTable, TheHandleFoundLastFindsNothingOnceAnotherThreadErasedIt) {
  pm::GenerationTable<int> t;
  const auto h = t.insert(std::make_shared<int>(1));
  ASSERT_NE(t.find(h), nullptr);
  std::shared_ptr<int> erased;
  std::thread other([&] { erased = t.erase(h); });
  other.join();
  ASSERT_NE(erased, nullptr);
  EXPECT_EQ(t.find(h), nullptr);
}

TEST(GenerationTable, TablesAnswerOnlyForTheirOwnObjects) {
  pm::GenerationTable<int> first;
  pm::GenerationTable<int> second;
  const auto h = first.insert(std::make_shared<int>(1));
  ASSERT_EQ(second.insert(std::make_shared<int>(2)), h) << "the same number in both";
  ASSERT_NE(first.find(h), nullptr);
  ASSERT_NE(second.find(h), nullptr);
  EXPECT_EQ(*first.find(h), 1);
  EXPECT_EQ(*second.find(h), 2);
  EXPECT_EQ(*first.find(h), 1);
}

}  // namespace
