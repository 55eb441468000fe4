// Where the main frame stands: centred, and cut to the screen's height when it is taller, on
// exact cases and on a screen shorter and narrower than the program's window.
#include "ui/frame_placement.h"

#include <QRect>
#include <QTest>

#include "platform/win/dialog.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_values.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/page_index.h"

namespace {

struct PlacementCase {
  const char* name;
  LONG frameWidth, frameHeight, screenWidth, screenHeight;
  FramePlace place;
};

const PlacementCase kPlacementCases[] = {
    {"fits, centred", 600, 400, 1024, 768, {212, 184, 600, 400}},
    {"odd differences truncate", 601, 401, 1024, 768, {211, 183, 601, 401}},
    {"exactly the screen", 1024, 768, 1024, 768, {0, 0, 1024, 768}},
    {"one taller than the screen", 600, 769, 1024, 768, {212, 0, 600, 768}},
    {"much taller", 600, 1500, 1024, 768, {212, 0, 600, 768}},
    // Wider than the screen: once centred off both sides, which put the tabs out of reach; cut
    // to the screen's width at its left edge instead.
    {"wider: cut to the screen's width", 1030, 400, 1024, 768, {0, 184, 1024, 400}},
    {"wider by an odd amount", 1027, 401, 1024, 768, {0, 183, 1024, 401}},
    {"wider and taller", 700, 500, 480, 320, {0, 0, 480, 320}},
};

TEST(FramePlacement, CentresTheFrameAndCutsOneLargerThanTheScreen) {
  for (const auto& c : kPlacementCases)
    EXPECT_EQ(CentredFrame(c.frameWidth, c.frameHeight, c.screenWidth, c.screenHeight), c.place)
        << c.name;
}

using ShortScreen = test::ProgramTest;

// The size of frame the program wants: the calculator page's template with the message line in
// a notebook, below the action bar.
QSize wantedFrame(const AppContext& ctx) {
  const HWND alone = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, WinDefDlgProc, ctx.resourceModule,
                                DLG_CALCULATOR, nullptr);
  RECTL page{};
  WinQueryWindowRect(alone, &page);
  WinDestroyWindow(alone);
  RECTL r{0, 0, page.xRight, page.yTop + ctx.windows->messageLineHeight};
  WinSendMsg(ctx.windows->notebook, BKM_CALCPAGERECT, &r, MPFROMSHORT(FALSE));
  return {static_cast<int>(r.xRight - r.xLeft),
          static_cast<int>(r.yTop - r.yBottom + WinQuerySysValue(HWND_DESKTOP, SV_CYMENU))};
}

// ctest runs this on an offscreen screen of 480 x 320 (ui_tests_on_a_short_screen).
TEST_F(ShortScreen, AFrameLargerThanTheScreenIsCutToIt) {
  ASSERT_TRUE(startReady());
  const LONG screenX = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screenY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  const QSize wanted = wantedFrame(ctx());
  if (wanted.height() <= screenY || wanted.width() <= screenX)
    GTEST_SKIP() << "needs a screen smaller than " << wanted.width() << " x " << wanted.height();
  SWP swp{};
  WinQueryWindowPos(frame(), &swp);
  EXPECT_EQ((std::vector<LONG>{swp.x, swp.y, swp.cx, swp.cy}),
            (std::vector<LONG>{0, 0, screenX, screenY}));
  // The tabs down the notebook's right edge stay on the screen.
  const QWidget* book = test::widgetOf(ctx().windows->notebook);
  EXPECT_LE(book->mapToGlobal(QPoint(book->width(), 0)).x(), screenX);
  // On the screen from top to bottom: the action bar at the top edge stays within reach.
  const QRect onScreen = test::widgetOf(frame())->geometry();
  EXPECT_EQ(onScreen.top(), 0);
  EXPECT_EQ(onScreen.height(), screenY);
  const QRect bar = test::widgetOf(ctx().windows->menuWindow)->geometry();
  EXPECT_EQ(bar.top(), 0);
  EXPECT_GT(bar.height(), 0);
  // The client keeps the message line and the notebook below the action bar, cut short.
  RECTL client{};
  WinQueryWindowRect(ctx().windows->clientWindow, &client);
  EXPECT_EQ(client.yTop, screenY - bar.height());
  EXPECT_EQ(test::widgetOf(ctx().windows->messageLine)->geometry().top(), 0);
  EXPECT_TRUE(boxes.empty()) << "a small screen is nothing to report";
  // The window still works: a page turn by its accelerator, and a clean close.
  QTest::keyClick(test::inputWidgetOf(ctx().windows->notebook), Qt::Key_PageDown,
                  Qt::ControlModifier);
  dispatchPosted();
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_CALCULATOR});
  ASSERT_TRUE(closeAndRunToEnd());
}

}  // namespace
