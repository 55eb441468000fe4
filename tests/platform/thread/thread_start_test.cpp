#include <gtest/gtest.h>
#include <pthread.h>

#include "platform/thread/thread_start.h"

namespace {

struct Seen {
  std::size_t stack = 0;
  int arg = 0;
};

void body(void* p) {
  auto* seen = static_cast<Seen*>(p);
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstacksize(&attr, &seen->stack);
    pthread_attr_destroy(&attr);
  }
  seen->arg = 42;
}

TEST(BeginThread, SmallStackRequestIsRaisedToTheMinimum) {
  Seen seen;
  const ULONG tid = beginThread(body, 16384, &seen);
  ASSERT_NE(tid, 0u);
  ASSERT_TRUE(waitThread(tid));
  EXPECT_EQ(seen.arg, 42);
  EXPECT_GE(seen.stack, pm::kMinimumStack);
}

TEST(BeginThread, LargerStackIsKept) {
  Seen seen;
  const ULONG tid = beginThread(body, 4 * pm::kMinimumStack, &seen);
  ASSERT_NE(tid, 0u);
  EXPECT_EQ(threadStackSize(tid), 4 * pm::kMinimumStack);
  ASSERT_TRUE(waitThread(tid));
  EXPECT_GE(seen.stack, 4 * pm::kMinimumStack);
}

TEST(BeginThread, UnknownThreadAndMissingBodyFail) {
  EXPECT_FALSE(waitThread(987654));
  EXPECT_EQ(beginThread(nullptr, 0, nullptr), 0u);
}

}  // namespace
