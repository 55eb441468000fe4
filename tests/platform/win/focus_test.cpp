#include <gtest/gtest.h>

#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "recording_window.h"

namespace {

using test::Logged;
using test::MessageLog;

HWND redirectTo = NULLHANDLE;

// On losing the focus it asks for the focus to go elsewhere, as a page does when a field's
// value is refused.
MRESULT redirectingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  MessageLog::instance().add(hwnd, msg, mp1, mp2);
  if (msg == WM_SETFOCUS && !SHORT1FROMMP(mp2) && redirectTo) {
    WinSetFocus(HWND_DESKTOP, redirectTo);
    // Deferred: the change under way is still being announced.
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), HWNDFROMMP(mp1));
  }
  return nullptr;
}

class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::registerRecordingClass();
    WinRegisterClass(scope.hab(), "TESTREDIRECT", redirectingProc, 0, 0);
    parent = make(HWND_OBJECT, test::kRecordingClass);
    WinSetFocus(HWND_DESKTOP, HWND_DESKTOP);
    MessageLog::instance().clear();
  }
  void TearDown() override { WinDestroyWindow(parent); }
  HWND make(HWND p, PCSZ cls) {
    return WinCreateWindow(p, cls, "", 0, 0, 0, 0, 0, p, HWND_BOTTOM, 0, nullptr, nullptr);
  }
  test::QueueScope scope;
  HWND parent = NULLHANDLE;
};

TEST_F(FocusTest, LoserHearsBeforeGainer) {
  const HWND a = make(parent, test::kRecordingClass);
  const HWND b = make(parent, test::kRecordingClass);
  MessageLog::instance().clear();
  WinSetFocus(HWND_DESKTOP, a);
  WinSetFocus(HWND_DESKTOP, b);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), b);
  EXPECT_EQ(MessageLog::instance().entries(),
            (std::vector<Logged>{
                {a, WM_SETFOCUS, 0, 1}, {a, WM_SETFOCUS, b, 0}, {b, WM_SETFOCUS, a, 1}}));
}

TEST_F(FocusTest, ChangeAskedForDuringAnAnnouncementWaitsForIt) {
  const HWND a = make(parent, "TESTREDIRECT");
  const HWND b = make(parent, test::kRecordingClass);
  const HWND c = make(parent, test::kRecordingClass);
  WinSetFocus(HWND_DESKTOP, a);
  MessageLog::instance().clear();
  redirectTo = c;
  WinSetFocus(HWND_DESKTOP, b);
  redirectTo = NULLHANDLE;
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), c);
  EXPECT_EQ(MessageLog::instance().entries(), (std::vector<Logged>{{a, WM_SETFOCUS, b, 0},
                                                                   {b, WM_SETFOCUS, a, 1},
                                                                   {b, WM_SETFOCUS, c, 0},
                                                                   {c, WM_SETFOCUS, b, 1}}));
}

TEST_F(FocusTest, DestroyedFocusWindowTakesTheFocusAlong) {
  const HWND a = make(parent, test::kRecordingClass);
  const HWND inner = make(a, test::kRecordingClass);
  WinSetFocus(HWND_DESKTOP, inner);
  WinDestroyWindow(a);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), NULLHANDLE);
  EXPECT_FALSE(WinSetFocus(HWND_DESKTOP, inner));
}

}  // namespace
