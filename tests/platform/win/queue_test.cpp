#include <gtest/gtest.h>

#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "recording_window.h"

namespace {

using test::Logged;
using test::MessageLog;

class QueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::registerRecordingClass();
    MessageLog::instance().clear();
  }
  HWND objectWindow() {
    return WinCreateWindow(HWND_OBJECT, test::kRecordingClass, "", 0, 0, 0, 0, 0, HWND_OBJECT,
                           HWND_BOTTOM, 0, nullptr, nullptr);
  }
  test::QueueScope scope;
};

TEST_F(QueueTest, PostedMessagesArriveInOrderAndQuitEndsTheLoop) {
  const HWND w = objectWindow();
  ASSERT_NE(w, NULLHANDLE);
  ASSERT_TRUE(WinPostMsg(w, WM_USER + 1, MPFROMLONG(1), nullptr));
  ASSERT_TRUE(WinPostMsg(w, WM_USER + 2, MPFROMLONG(2), nullptr));
  ASSERT_TRUE(WinPostQueueMsg(scope.hmq(), WM_QUIT, nullptr, nullptr));
  ASSERT_TRUE(WinPostMsg(w, WM_USER + 3, nullptr, nullptr));  // after the quit: stays queued
  MessageLog::instance().clear();
  QMSG q;
  int loops = 0;
  while (WinGetMsg(scope.hab(), &q, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(scope.hab(), &q);
    ++loops;
  }
  EXPECT_EQ(loops, 2);
  EXPECT_EQ(q.msg, WM_QUIT);
  EXPECT_EQ(MessageLog::instance().entries(),
            (std::vector<Logged>{{w, WM_USER + 1, 1, 0}, {w, WM_USER + 2, 2, 0}}));
  WinDestroyWindow(w);
}

TEST_F(QueueTest, CloseThroughTheDefaultProcedurePostsQuit) {
  const HWND w = objectWindow();
  WinSendMsg(w, WM_CLOSE, nullptr, nullptr);
  QMSG q;
  EXPECT_FALSE(WinGetMsg(scope.hab(), &q, NULLHANDLE, 0, 0));
  EXPECT_EQ(q.msg, WM_QUIT);
  WinDestroyWindow(w);
}

TEST_F(QueueTest, PostToNoWindowGoesToTheThreadsQueue) {
  ASSERT_TRUE(WinPostMsg(NULLHANDLE, WM_USER + 9, MPFROMLONG(7), nullptr));
  QMSG q;
  ASSERT_TRUE(WinGetMsg(scope.hab(), &q, NULLHANDLE, 0, 0));
  EXPECT_EQ(q.hwnd, NULLHANDLE);
  EXPECT_EQ(q.msg, WM_USER + 9u);
  EXPECT_EQ(LONGFROMMP(q.mp1), 7u);
}

TEST_F(QueueTest, FilterTakesMatchingMessagesFirst) {
  const HWND a = objectWindow();
  const HWND b = objectWindow();
  WinPostMsg(a, WM_USER + 1, nullptr, nullptr);
  WinPostMsg(b, WM_USER + 2, nullptr, nullptr);
  QMSG q;
  ASSERT_TRUE(WinGetMsg(scope.hab(), &q, b, 0, 0));
  EXPECT_EQ(q.hwnd, b);
  ASSERT_TRUE(WinGetMsg(scope.hab(), &q, NULLHANDLE, WM_USER + 1, WM_USER + 1));
  EXPECT_EQ(q.hwnd, a);
  WinDestroyWindow(a);
  WinDestroyWindow(b);
}

TEST_F(QueueTest, SecondQueueOnOneThreadIsRefused) {
  EXPECT_EQ(WinCreateMsgQueue(scope.hab(), 0), NULLHANDLE);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(scope.hab())), PMERR_MSG_QUEUE_ALREADY_EXISTS);
}

TEST(QueueWithout, CallsFailCleanlyWithoutAQueue) {
  const HAB hab = WinInitialize(0);
  QMSG q;
  EXPECT_FALSE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_NO_MSG_QUEUE);
  EXPECT_FALSE(WinPostMsg(NULLHANDLE, WM_USER, nullptr, nullptr));
  test::registerRecordingClass();
  EXPECT_EQ(WinCreateWindow(HWND_OBJECT, test::kRecordingClass, "", 0, 0, 0, 0, 0, NULLHANDLE,
                            HWND_BOTTOM, 0, nullptr, nullptr),
            NULLHANDLE);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_NO_MSG_QUEUE);
  WinTerminate(hab);
}

}  // namespace
