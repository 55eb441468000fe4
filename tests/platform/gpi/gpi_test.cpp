#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/dos/dos_module.h"
#include "platform/gpi/gpi.h"
#include "platform/resource/resource_access.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/presentation_params.h"
#include "platform/win/qt_peer.h"
#include "platform/win/win_styles.h"

namespace {

HBITMAP shownBitmap = NULLHANDLE;
LONG blitResult = -1;

// Paints white, then the bitmap with its lower left at (10, 10), as a cover page does.
MRESULT paintingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  RECTL update;
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL all;
  WinQueryWindowRect(hwnd, &all);
  WinFillRect(hps, &all, CLR_WHITE);
  BITMAPINFOHEADER h;
  GpiQueryBitmapParameters(shownBitmap, &h);
  const POINTL p[4] = {{10, 10}, {10 + h.cx, 10 + h.cy}, {0, 0}, {h.cx, h.cy}};
  blitResult = GpiWCBitBlt(hps, shownBitmap, 4, p, ROP_SRCCOPY, BBO_IGNORE);
  WinEndPaint(hps);
  return nullptr;
}

class Graphics : public ::testing::Test {
 protected:
  void SetUp() override {
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    char failed[100];
    ASSERT_EQ(DosLoadModule(failed, sizeof failed, "KAVROE", &module), NO_ERROR);
    WinRegisterClass(hab, "TESTCOVER", paintingProc, CS_SIZEREDRAW, 4);
  }
  void TearDown() override {
    DosFreeModule(module);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
  }
  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
  HMODULE module = NULLHANDLE;
};

TEST_F(Graphics, BitmapsLoadAtTheirSizeOrStretched) {
  BitmapResource r;
  ASSERT_EQ(loadBitmapResource(module, 6, r), NO_ERROR);
  const HBITMAP own = GpiLoadBitmap(NULLHANDLE, module, 6, 0, 0);
  const HBITMAP stretched = GpiLoadBitmap(NULLHANDLE, module, 6, 40, 30);
  ASSERT_NE(own, NULLHANDLE);
  BITMAPINFOHEADER h{};
  ASSERT_TRUE(GpiQueryBitmapParameters(own, &h));
  EXPECT_EQ(h.cbFix, 12u);
  EXPECT_EQ(h.cx, r.width);
  EXPECT_EQ(h.cy, r.height);
  ASSERT_TRUE(GpiQueryBitmapParameters(stretched, &h));
  EXPECT_EQ(h.cx, 40);
  EXPECT_EQ(h.cy, 30);
  EXPECT_TRUE(GpiDeleteBitmap(own));
  EXPECT_FALSE(GpiDeleteBitmap(own)) << "a deleted bitmap's handle is stale";
  EXPECT_FALSE(GpiQueryBitmapParameters(own, &h));
  EXPECT_TRUE(GpiDeleteBitmap(stretched));
  EXPECT_EQ(GpiLoadBitmap(NULLHANDLE, module, 999, 0, 0), NULLHANDLE);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_BASE_ERROR);
}

TEST_F(Graphics, PaintingFillsAndBlitsWithTheLowerLeftOrigin) {
  shownBitmap = GpiLoadBitmap(NULLHANDLE, module, 6, 0, 0);
  ASSERT_NE(shownBitmap, NULLHANDLE);
  BitmapResource r;
  ASSERT_EQ(loadBitmapResource(module, 6, r), NO_ERROR);
  QImage expected;
  ASSERT_TRUE(expected.loadFromData(r.bytes.data(), static_cast<int>(r.bytes.size()), "BMP"));
  const LONG w = r.width + 40, h = r.height + 40;
  const HWND page = WinCreateWindow(HWND_DESKTOP, "TESTCOVER", "", WS_VISIBLE, 0, 0, w, h,
                                    NULLHANDLE, HWND_TOP, 6, nullptr, nullptr);
  const QImage shot = pm::qtPeerOf(page)->widget()->grab().toImage();
  EXPECT_EQ(blitResult, GPI_OK);
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::white));
  // Bitmap row 0 is its top row; it sits 10 pixels above the bottom edge plus the bitmap height.
  const int top = static_cast<int>(h) - 10 - r.height;
  for (auto [x, y] : {std::pair{0, 0}, {r.width - 1, r.height - 1}, {r.width / 2, r.height / 3}})
    EXPECT_EQ(shot.pixelColor(10 + x, top + y), expected.pixelColor(x, y))
        << "pixel " << x << "," << y;
  WinDestroyWindow(page);
  GpiDeleteBitmap(shownBitmap);
}

TEST_F(Graphics, FontMetricsOfAWindowFollowItsFont) {
  const HWND line = WinCreateWindow(HWND_DESKTOP, "TESTCOVER", "", 0, 0, 0, 100, 20, NULLHANDLE,
                                    HWND_TOP, 2, nullptr, nullptr);
  char font[] = "10.Helv";
  WinSetPresParam(line, PP_FONTNAMESIZE, sizeof font, font);
  const HPS hps = WinGetPS(line);
  FONTMETRICS fm{};
  ASSERT_TRUE(GpiQueryFontMetrics(hps, sizeof fm, &fm));
  const QFontMetrics qfm(pm::qtPeerOf(line)->widget()->font());
  EXPECT_EQ(fm.lAveCharWidth, qfm.averageCharWidth());
  EXPECT_EQ(fm.lEmHeight + fm.lInternalLeading, qfm.height()) << "the message line's height";
  EXPECT_GT(fm.lEmHeight, 0);
  EXPECT_TRUE(WinReleasePS(hps));
  EXPECT_FALSE(GpiQueryFontMetrics(hps, sizeof fm, &fm));
  WinDestroyWindow(line);
}

}  // namespace

namespace {

HBITMAP drawn = NULLHANDLE;
// Draws the whole bitmap with its lower left at (5, 5), as the About dialog does.
MRESULT drawingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
  RECTL all;
  WinQueryWindowRect(hwnd, &all);
  WinFillRect(hps, &all, CLR_BLACK);
  const POINTL at{5, 5};
  WinDrawBitmap(hps, drawn, nullptr, &at, 0, 0, DBM_IMAGEATTRS);
  WinEndPaint(hps);
  return nullptr;
}

TEST_F(Graphics, DrawBitmapPlacesTheWholeBitmapAtItsLowerLeft) {
  WinRegisterClass(hab, "TESTABOUT", drawingProc, 0, 4);
  drawn = GpiLoadBitmap(NULLHANDLE, module, 6, 20, 10);
  ASSERT_NE(drawn, NULLHANDLE);
  const HWND w = WinCreateWindow(HWND_DESKTOP, "TESTABOUT", "", WS_VISIBLE, 0, 0, 40, 30,
                                 NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
  const QImage shot = pm::qtPeerOf(w)->widget()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::black)) << "outside the bitmap";
  EXPECT_EQ(shot.pixelColor(30, 5), QColor(Qt::black)) << "right of the bitmap";
  // 20 x 10 at (5, 5) from the lower left: Qt rows 15 to 24, columns 5 to 24.
  int differing = 0;
  for (int y = 15; y < 25; ++y)
    for (int x = 5; x < 25; ++x)
      if (shot.pixelColor(x, y) != QColor(Qt::black)) ++differing;
  EXPECT_GT(differing, 0) << "the bitmap shows where it was drawn";
  EXPECT_TRUE(WinInvalidateRect(w, nullptr, FALSE));
  RECTL part{0, 0, 10, 10};
  EXPECT_TRUE(WinInvalidateRect(w, &part, FALSE));
  EXPECT_EQ(WinScrollWindow(w, 0, 15, nullptr, nullptr, NULLHANDLE, nullptr, SW_INVALIDATERGN), 1);
  EXPECT_FALSE(WinInvalidateRect(0x00090001, nullptr, FALSE));
  WinDestroyWindow(w);
  GpiDeleteBitmap(drawn);
}

}  // namespace
