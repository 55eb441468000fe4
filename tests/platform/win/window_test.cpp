#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/win/message_trace.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "recording_window.h"

namespace {

using test::Logged;
using test::MessageLog;

constexpr ULONG UM_PING = WM_USER + 1;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::registerRecordingClass();
    MessageLog::instance().clear();
  }
  HWND create(HWND parent, ULONG id, PCSZ cls = test::kRecordingClass) {
    return WinCreateWindow(parent, cls, "text", 0, 0, 0, 10, 10, parent, HWND_TOP, id, nullptr,
                           nullptr);
  }
  test::QueueScope scope;
};

MRESULT refuseCreation(HWND, ULONG msg, MPARAM, MPARAM) {
  return msg == WM_CREATE ? MRFROMLONG(TRUE) : nullptr;
}

TEST_F(WindowTest, CreationAnnouncesAndDestructionGoesParentFirst) {
  const HWND parent = create(HWND_OBJECT, 1);
  const HWND child = create(parent, 2);
  const HWND grandchild = create(child, 3);
  MessageLog::instance().clear();
  ASSERT_TRUE(WinDestroyWindow(parent));
  EXPECT_EQ(
      MessageLog::instance().entries(),
      (std::vector<Logged>{
          {parent, WM_DESTROY, 0, 0}, {child, WM_DESTROY, 0, 0}, {grandchild, WM_DESTROY, 0, 0}}));
  EXPECT_FALSE(WinIsWindow(scope.hab(), child));
}

TEST_F(WindowTest, CreateDataReachesCreate) {
  static void* seen = nullptr;
  static CREATESTRUCT seenCs{};
  WinRegisterClass(
      scope.hab(), "TESTCREATE",
      [](HWND, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == WM_CREATE) {
          seen = mp1;
          seenCs = *static_cast<CREATESTRUCT*>(mp2);
        }
        return nullptr;
      },
      0, 4);
  int data = 5;
  const HWND w = WinCreateWindow(HWND_OBJECT, "TESTCREATE", "t", 0, 1, 2, 3, 4, NULLHANDLE,
                                 HWND_BOTTOM, 42, &data, nullptr);
  ASSERT_NE(w, NULLHANDLE);
  EXPECT_EQ(seen, &data);
  EXPECT_EQ(seenCs.id, 42u);
  EXPECT_EQ(seenCs.cx, 3);
  EXPECT_EQ(seenCs.cy, 4);
  EXPECT_STREQ(seenCs.pszText, "t");
  WinDestroyWindow(w);
}

// Refuses after a call of its own failed, as a frame whose menu is missing does.
MRESULT refuseWithReason(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
  if (msg != WM_CREATE) return nullptr;
  WinSetWindowPtr(hwnd, 400, nullptr);
  return MRFROMLONG(TRUE);
}

TEST_F(WindowTest, RefusedCreationLeavesNoWindowAndSaysWhy) {
  WinRegisterClass(scope.hab(), "TESTREFUSE", refuseCreation, 0, 0);
  WinRegisterClass(scope.hab(), "TESTREFUSEWHY", refuseWithReason, 0, 0);
  struct Case {
    const char* name;
    PCSZ cls;
    USHORT error;
  };
  const Case cases[] = {
      {"refused without a reason", "TESTREFUSE", PMERR_INVALID_PARAMETER},
      {"refused after a failed call", "TESTREFUSEWHY", PMERR_PARAMETER_OUT_OF_RANGE},
      {"class not registered", "NOSUCHCLASS", PMERR_INVALID_PARAMETER},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(create(HWND_OBJECT, 1, c.cls), NULLHANDLE) << c.name;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(scope.hab())), c.error) << c.name;
  }
}

TEST_F(WindowTest, DestroyedHandleFailsCleanlyAndIsNeverReused) {
  const HWND w = create(HWND_OBJECT, 1);
  ASSERT_TRUE(WinDestroyWindow(w));
  EXPECT_EQ(WinSendMsg(w, UM_PING, nullptr, nullptr), nullptr);
  const ERRORID e = WinGetLastError(scope.hab());
  EXPECT_EQ(ERRORIDERROR(e), PMERR_INVALID_HWND);
  EXPECT_EQ(ERRORIDSEV(e), SEVERITY_ERROR);
  EXPECT_FALSE(WinPostMsg(w, UM_PING, nullptr, nullptr));
  EXPECT_FALSE(WinSetWindowPtr(w, 0, nullptr));
  EXPECT_FALSE(WinDestroyWindow(w));
  const HWND again = create(HWND_OBJECT, 1);
  EXPECT_NE(again, w);
  EXPECT_EQ(again & 0xffff, w & 0xffff) << "the slot is reused, with a new generation";
  MessageLog::instance().clear();
  EXPECT_EQ(WinSendMsg(w, UM_PING, nullptr, nullptr), nullptr);
  EXPECT_TRUE(MessageLog::instance().entries().empty()) << "the new window got the stale message";
  WinDestroyWindow(again);
}

// A send remembers the window it went to; the window's end is noticed on the next send, whether
// the caller destroyed it, its own procedure did, or a procedure one send deeper did.
MRESULT destroyItselfOnPing(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != UM_PING) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  WinDestroyWindow(hwnd);
  return MRFROMLONG(1);
}

MRESULT sendDestroySend(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != UM_PING) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const HWND other = HWNDFROMMP(mp1);
  WinSendMsg(other, UM_PING, nullptr, nullptr);
  WinDestroyWindow(other);
  MessageLog::instance().clear();
  return WinSendMsg(other, UM_PING, nullptr, nullptr);
}

TEST_F(WindowTest, ASendToAWindowThatWentFailsHoweverItWent) {
  WinRegisterClass(scope.hab(), "TESTSELFDESTROY", destroyItselfOnPing, 0, 0);
  WinRegisterClass(scope.hab(), "TESTSENDDESTROY", sendDestroySend, 0, 0);
  const HWND byCaller = create(HWND_OBJECT, 1);
  WinSendMsg(byCaller, UM_PING, nullptr, nullptr);
  ASSERT_TRUE(WinDestroyWindow(byCaller));
  const HWND byItself = create(HWND_OBJECT, 2, "TESTSELFDESTROY");
  ASSERT_EQ(LONGFROMMR(WinSendMsg(byItself, UM_PING, nullptr, nullptr)), 1u);
  MessageLog::instance().clear();
  for (const HWND gone : {byCaller, byItself}) {
    EXPECT_EQ(WinSendMsg(gone, UM_PING, nullptr, nullptr), nullptr) << gone;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(scope.hab())), PMERR_INVALID_HWND) << gone;
  }
  EXPECT_TRUE(MessageLog::instance().entries().empty());

  const HWND outer = create(HWND_OBJECT, 3, "TESTSENDDESTROY");
  const HWND inner = create(HWND_OBJECT, 4);
  EXPECT_EQ(WinSendMsg(outer, UM_PING, MPFROMHWND(inner), nullptr), nullptr);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(scope.hab())), PMERR_INVALID_HWND);
  EXPECT_TRUE(MessageLog::instance().entries().empty()) << "one send deeper";
  WinDestroyWindow(outer);
}

TEST_F(WindowTest, PostedMessageForADestroyedWindowIsDropped) {
  const HWND w = create(HWND_OBJECT, 1);
  WinPostMsg(w, UM_PING, nullptr, nullptr);
  WinDestroyWindow(w);
  WinPostQueueMsg(scope.hmq(), WM_QUIT, nullptr, nullptr);
  MessageLog::instance().clear();
  QMSG q;
  while (WinGetMsg(scope.hab(), &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(scope.hab(), &q);
  EXPECT_TRUE(MessageLog::instance().entries().empty());
}

TEST_F(WindowTest, WindowWordsHoldAPointerWithinTheClassWords) {
  const HWND w = create(HWND_OBJECT, 1);  // 8 bytes of window words
  int a = 0, b = 0;
  EXPECT_TRUE(WinSetWindowPtr(w, 0, &a));
  EXPECT_TRUE(WinSetWindowPtr(w, 4, &b));
  EXPECT_EQ(WinQueryWindowPtr(w, 0), &a);
  EXPECT_EQ(WinQueryWindowPtr(w, 4), &b);
  EXPECT_FALSE(WinSetWindowPtr(w, 8, &a));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(scope.hab())), PMERR_PARAMETER_OUT_OF_RANGE);
  EXPECT_FALSE(WinSetWindowPtr(w, -1, &a));
  EXPECT_EQ(WinQueryWindowPtr(w, QWP_PFNWP), reinterpret_cast<PVOID>(test::recordingProc));
  WinDestroyWindow(w);
}

PFNWP previous = nullptr;
MRESULT swallowPing(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == UM_PING && LONGFROMMP(mp1) == 1) return MRFROMLONG(99);
  return previous(hwnd, msg, mp1, mp2);
}

TEST_F(WindowTest, SubclassSeesMessagesFirstAndPassesTheRestOn) {
  const HWND w = create(HWND_OBJECT, 1);
  previous = WinSubclassWindow(w, swallowPing);
  EXPECT_EQ(previous, test::recordingProc);
  MessageLog::instance().clear();
  EXPECT_EQ(LONGFROMMR(WinSendMsg(w, UM_PING, MPFROMLONG(1), nullptr)), 99u);
  WinSendMsg(w, UM_PING, MPFROMLONG(2), nullptr);
  EXPECT_EQ(MessageLog::instance().entries(), (std::vector<Logged>{{w, UM_PING, 2, 0}}));
  WinDestroyWindow(w);
}

TEST_F(WindowTest, FamilyQueries) {
  const HWND parent = create(HWND_OBJECT, 1);
  const HWND first = create(parent, 10);
  const HWND second = create(parent, 11);  // HWND_TOP: goes in front of the first
  EXPECT_EQ(WinWindowFromID(parent, 10), first);
  EXPECT_EQ(WinWindowFromID(parent, 12), NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(first, QW_PARENT), parent);
  EXPECT_EQ(WinQueryWindow(first, QW_OWNER), parent);
  EXPECT_EQ(WinQueryWindow(parent, QW_TOP), second);
  EXPECT_EQ(WinQueryWindow(second, QW_NEXT), first);
  EXPECT_EQ(WinQueryWindow(first, QW_NEXT), NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(first, QW_PREV), second);
  EXPECT_EQ(WinQueryWindowUShortId(second), 11);
  WinDestroyWindow(parent);
}

TEST_F(WindowTest, TextIsCutToTheBuffer) {
  const HWND dlg = create(HWND_OBJECT, 1);
  create(dlg, 5);
  ASSERT_TRUE(WinSetDlgItemText(dlg, 5, "Needs to be recalculated."));
  char buf[8];
  EXPECT_EQ(WinQueryDlgItemText(dlg, 5, sizeof buf, buf), 7u);
  EXPECT_STREQ(buf, "Needs t");
  EXPECT_EQ(WinQueryWindowTextLength(WinWindowFromID(dlg, 5)), 25);
  std::strcpy(buf, "x");
  EXPECT_EQ(WinQueryDlgItemText(dlg, 6, sizeof buf, buf), 0u);
  EXPECT_STREQ(buf, "") << "a missing item leaves an empty text";
  WinDestroyWindow(dlg);
}

// Texts are UTF-8: a text cut to the buffer keeps whole characters only.
TEST_F(WindowTest, TextIsCutToTheBufferOnWholeCharacters) {
  struct CutCase {
    const char* name;
    const char* text;
    LONG size;
    const char* kept;
  };
  const CutCase kCutCases[] = {
      {"two-byte character fits whole", "M\xC3\xBCller", 4, "M\xC3\xBC"},
      {"two-byte character would be split", "M\xC3\xBCller", 3, "M"},
      {"three-byte character would be split",
       "\xE2\x82\xAC"
       "5",
       3, ""},
      {"four-byte character would be split", "a\xF0\x9F\x8F\xA0", 4, "a"},
      {"four-byte character fits whole", "a\xF0\x9F\x8F\xA0", 6, "a\xF0\x9F\x8F\xA0"},
  };
  const HWND w = create(HWND_OBJECT, 1);
  for (const CutCase& c : kCutCases) {
    ASSERT_TRUE(WinSetWindowText(w, c.text)) << c.name;
    char buf[16];
    EXPECT_EQ(WinQueryWindowText(w, c.size, buf), static_cast<LONG>(std::strlen(c.kept))) << c.name;
    EXPECT_STREQ(buf, c.kept) << c.name;
  }
  WinDestroyWindow(w);
}

TEST_F(WindowTest, PositionSizeEnableAndShowAnnounceChanges) {
  const HWND w = create(HWND_OBJECT, 1);
  MessageLog::instance().clear();
  WinSetWindowPos(w, NULLHANDLE, 5, 6, 30, 40, SWP_MOVE | SWP_SIZE | SWP_SHOW);
  WinSetWindowPos(w, NULLHANDLE, 7, 8, 0, 0, SWP_MOVE);  // no size change: no WM_SIZE
  WinEnableWindow(w, FALSE);
  WinEnableWindow(w, FALSE);  // unchanged: no message
  RECTL r;
  ASSERT_TRUE(WinQueryWindowRect(w, &r));
  EXPECT_EQ(r.xRight, 30);
  EXPECT_EQ(r.yTop, 40);
  EXPECT_FALSE(WinIsWindowEnabled(w));
  EXPECT_TRUE(WinIsWindowVisible(w));
  EXPECT_EQ(MessageLog::instance().entries(),
            (std::vector<Logged>{
                {w, WM_SIZE, 0x000a000au, 0x0028001eu}, {w, WM_SHOW, 1, 0}, {w, WM_ENABLE, 0, 0}}));
  WinDestroyWindow(w);
}

TEST_F(WindowTest, PositionAndProcessOfAWindow) {
  const HWND parent = create(HWND_OBJECT, 1);
  const HWND w = create(parent, 201);
  WinSetWindowPos(w, NULLHANDLE, 12, 34, 160, 90, SWP_MOVE | SWP_SIZE | SWP_SHOW);
  SWP swp{};
  ASSERT_TRUE(WinQueryWindowPos(w, &swp));
  EXPECT_EQ((std::vector<LONG>{swp.x, swp.y, swp.cx, swp.cy}),
            (std::vector<LONG>{12, 34, 160, 90}));
  EXPECT_EQ(swp.hwnd, w);
  EXPECT_EQ(swp.fl, SWP_SHOW);
  WinShowWindow(w, FALSE);
  ASSERT_TRUE(WinQueryWindowPos(w, &swp));
  EXPECT_EQ(swp.fl, SWP_HIDE);
  PID pid = 0;
  ASSERT_TRUE(WinQueryWindowProcess(w, &pid, nullptr));
  EXPECT_EQ(pid, static_cast<PID>(getpid()));
  WinDestroyWindow(parent);
  EXPECT_FALSE(WinQueryWindowPos(w, &swp));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(scope.hab())), PMERR_INVALID_HWND);
  EXPECT_FALSE(WinQueryWindowProcess(w, &pid, nullptr));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(scope.hab())), PMERR_INVALID_HWND);
}

TEST_F(WindowTest, SystemClassCannotBeReplaced) {
  EXPECT_TRUE(WinRegisterClass(scope.hab(), "TESTMINE", test::recordingProc, 0, 0));
  EXPECT_TRUE(WinRegisterClass(scope.hab(), "TESTMINE", test::recordingProc, 0, 4));
  EXPECT_FALSE(WinRegisterClass(scope.hab(), "", test::recordingProc, 0, 0));
  EXPECT_FALSE(WinRegisterClass(scope.hab(), "TESTNULL", nullptr, 0, 0));
}

MRESULT recurse(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) {
  if (msg != UM_PING) return nullptr;
  const ULONG depth = LONGFROMMP(mp1);
  MRESULT r = WinSendMsg(hwnd, UM_PING, MPFROMLONG(depth + 1), nullptr);
  return r ? r : MRFROMLONG(depth);
}

TEST_F(WindowTest, NestedSendsAreCapped) {
  WinRegisterClass(scope.hab(), "TESTRECURSE", recurse, 0, 0);
  const HWND w = create(HWND_OBJECT, 1, "TESTRECURSE");
  const ULONG deepest = LONGFROMMR(WinSendMsg(w, UM_PING, MPFROMLONG(1), nullptr));
  EXPECT_EQ(deepest, 100u);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(scope.hab())), PMERR_SEND_NESTED_TOO_DEEP);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(w, UM_PING, MPFROMLONG(1), nullptr)), 100u)
      << "the depth is counted back down";
  WinDestroyWindow(w);
}

}  // namespace

namespace {

TEST_F(WindowTest, MessageTraceRecordsWhatEachWindowReceivedInOrder) {
  const HWND a = create(HWND_OBJECT, 1);
  const HWND b = create(HWND_OBJECT, 2);
  pm::MessageTrace trace;
  WinSendMsg(a, UM_PING, MPFROMLONG(1), nullptr);
  WinPostMsg(b, UM_PING + 1, nullptr, nullptr);
  WinSendMsg(b, UM_PING + 2, nullptr, nullptr);
  WinPostQueueMsg(scope.hmq(), WM_QUIT, nullptr, nullptr);
  QMSG q;
  while (WinGetMsg(scope.hab(), &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(scope.hab(), &q);
  EXPECT_EQ(trace.messagesOf(a), (std::vector<ULONG>{UM_PING}));
  EXPECT_EQ(trace.messagesOf(b), (std::vector<ULONG>{UM_PING + 2, UM_PING + 1}));
  EXPECT_EQ(trace.all().front(), (pm::TracedMessage{a, UM_PING, MPFROMLONG(1), nullptr}));
  WinDestroyWindow(a);
  WinDestroyWindow(b);
}

}  // namespace
