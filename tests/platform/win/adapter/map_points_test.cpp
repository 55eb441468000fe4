// Points mapped between windows count from each window's lower left, as the desktop's do, and
// come back where they started.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/win/pm_errors.h"
#include "platform/win/pm_window.h"
#include "platform/win/win_styles.h"
#include "qt_fixture.h"

namespace {

MRESULT plainProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Holds three windows, each inside the one before and placed by its lower-left corner in its
// parent, so a mapping may have to add up several offsets.
class MapPoints : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    WinRegisterClass(hab_, "TESTPLAIN", plainProc, 0, 0);
    outer = make(HWND_DESKTOP, 50, 60, 400, 300);
    middle = make(outer, 30, 40, 200, 150);
    inner = make(middle, 10, 20, 60, 50);
    test::showAndActivate(outer);
  }
  void TearDown() override {
    // The middle and inner windows are descendants of this one and are destroyed with it.
    WinDestroyWindow(outer);
    WindowFixture::TearDown();
  }
  HWND make(HWND parent, LONG x, LONG y, LONG cx, LONG cy) {
    return WinCreateWindow(parent, "TESTPLAIN", "", WS_VISIBLE, x, y, cx, cy, parent, HWND_TOP, 1,
                           nullptr, nullptr);
  }
  // Where Qt shows a window's lower-left point (x, y), in the desktop's lower-left points.
  static POINTL onScreen(HWND hwnd, POINTL p) {
    const QWidget* w = test::widgetOf(hwnd);
    // Qt counts rows from the top: in the inner window, 50 high, y 0 is row 50 - 1 - 0 = 49. The
    // screen's height turns the global row back in the same way.
    const QPoint g = w->mapToGlobal(QPoint(p.x, w->height() - 1 - p.y));
    return {g.x(), QGuiApplication::primaryScreen()->size().height() - 1 - g.y()};
  }
  HWND outer = NULLHANDLE;
  HWND middle = NULLHANDLE;
  HWND inner = NULLHANDLE;
};

TEST_F(MapPoints, PointsGoToTheDesktopAndBetweenNestedWindowsAndBack) {
  struct Case {
    const char* name;
    HWND from;
    HWND to;
  };
  const Case cases[] = {
      {"inner to desktop", inner, HWND_DESKTOP},
      {"middle to desktop", middle, HWND_DESKTOP},
      {"inner to outer", inner, outer},
      {"outer to inner", outer, inner},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND from = c.from;
    const HWND to = c.to;
    const POINTL start[] = {{0, 0}, {5, 7}, {40, 1}};
    POINTL points[3] = {start[0], start[1], start[2]};
    ASSERT_TRUE(WinMapWindowPoints(from, to, points, 3));
    for (int k = 0; k < 3; ++k) {
      const POINTL screen = onScreen(from, start[k]);
      // Both points are brought to the desktop through Qt's own geometry, which does not depend on
      // the call under test. Points mapped to the desktop are in that form already.
      const POINTL there = to == HWND_DESKTOP ? points[k] : onScreen(to, points[k]);
      EXPECT_EQ(there.x, screen.x) << k;
      EXPECT_EQ(there.y, screen.y) << k;
    }
    // The array still holds the mapped points, so mapping them the other way must give the start
    // values exactly.
    ASSERT_TRUE(WinMapWindowPoints(to, from, points, 3));
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(points[k].x, start[k].x) << k;
      EXPECT_EQ(points[k].y, start[k].y) << k;
    }
  }
  // Between the nested windows the offsets are the windows' own places, lower-left counted.
  POINTL p{0, 0};
  // The inner window's origin is at 10 + 30 = 40 across and 20 + 40 = 60 up in the outer one.
  ASSERT_TRUE(WinMapWindowPoints(inner, outer, &p, 1));
  EXPECT_EQ(p.x, 40);
  EXPECT_EQ(p.y, 60);
}

TEST_F(MapPoints, AWindowThatIsGoneIsAnError) {
  POINTL p{3, 4};
  // Reading the last error also resets it, so the code checked below must come from the mapping
  // call.
  WinGetLastError(hab_);
  EXPECT_FALSE(WinMapWindowPoints(static_cast<HWND>(0xdead), HWND_DESKTOP, &p, 1));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_INVALID_HWND);
  // A call that fails leaves the caller's point as it was.
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 4);
}

}  // namespace
