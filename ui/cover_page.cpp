#include "ui/cover_page.h"

#include <algorithm>
#include <memory>

#include "platform/gpi/gpi.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/presentation_params.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/system_classes.h"
#include "platform/win/system_values.h"
#include "platform/win/win_styles.h"
#include "ui/app_context.h"
#include "ui/error_box.h"
#include "ui/internal_messages.h"
#include "ui/notebook_pages.h"
#include "ui/tell_user.h"

namespace {

// One direction of scrolling: the bitmap's size across it, the offset shown and the largest.
struct ScrollAxis {
  LONG extent = 0;
  LONG position = 0;
  LONG maximum = 0;
};

struct CoverPageState {
  HWND window = NULLHANDLE;
  HWND notebook = NULLHANDLE;
  HWND verticalScrollBar = NULLHANDLE;
  HWND horizontalScrollBar = NULLHANDLE;
  HBITMAP bitmap = NULLHANDLE;
  BITMAPINFOHEADER bitmapHeader{};
  USHORT bitmapId = 0;
  LONG width = 0;
  LONG height = 0;
  LONG scrollBarWidth = 0;
  LONG scrollBarHeight = 0;
  HMODULE resourceModule = NULLHANDLE;
  ScrollAxis vertical;
  ScrollAxis horizontal;
  AppContext* context = nullptr;

  // The client less the scroll bars.
  RECTL drawingArea() const { return {0, scrollBarHeight, width - scrollBarWidth, height}; }
};

CoverPageState* stateOf(HWND hwnd) {
  return static_cast<CoverPageState*>(WinQueryWindowPtr(hwnd, 0));
}

HWND createScrollBar(HWND page, ULONG direction, USHORT id) {
  return WinCreateWindow(page, WC_SCROLLBAR, "", direction | SBS_AUTOTRACK, 0, 0, 0, 0, page,
                         HWND_TOP, id, nullptr, nullptr);
}

bool createState(HWND hwnd, AppContext* ctx) {
  auto state = std::make_unique<CoverPageState>();
  state->window = hwnd;
  state->context = ctx;
  state->notebook = ctx ? notebookOf(*ctx) : NULLHANDLE;
  state->resourceModule = ctx ? ctx->resourceModule : NULLHANDLE;
  state->bitmapId = WinQueryWindowUShortId(hwnd);
  state->scrollBarWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
  state->scrollBarHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
  state->verticalScrollBar = createScrollBar(hwnd, SBS_VERT, IDC_COVER_VERTICAL_SCROLL);
  state->horizontalScrollBar = createScrollBar(hwnd, SBS_HORZ, IDC_COVER_HORIZONTAL_SCROLL);
  if (!state->verticalScrollBar || !state->horizontalScrollBar) return false;
  const HPS ps = WinGetPS(hwnd);
  state->bitmap = GpiLoadBitmap(ps, state->resourceModule, state->bitmapId, 0, 0);
  WinReleasePS(ps);
  if (state->bitmap) GpiQueryBitmapParameters(state->bitmap, &state->bitmapHeader);
  WinSetWindowPtr(hwnd, 0, state.release());
  return true;
}

void destroyState(HWND hwnd) {
  const std::unique_ptr<CoverPageState> state(stateOf(hwnd));
  WinSetWindowPtr(hwnd, 0, nullptr);
  if (state && state->bitmap) GpiDeleteBitmap(state->bitmap);
}

// Range and thumb of one scroll bar for the picture's extent across `visible` pixels.
void setRange(HWND bar, ScrollAxis& axis, LONG extent, LONG visible) {
  axis.extent = extent;
  axis.maximum = std::max<LONG>(extent - visible, 0);
  axis.position = std::min(axis.position, axis.maximum);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(static_cast<USHORT>(axis.position)),
             MPFROM2SHORT(0, static_cast<USHORT>(axis.maximum)));
  const auto shown = static_cast<USHORT>(std::max<LONG>(visible, 0));
  WinSendMsg(bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(shown, static_cast<USHORT>(extent)), nullptr);
}

void setRanges(CoverPageState& s) {
  const bool loaded = s.bitmap != NULLHANDLE;
  setRange(s.verticalScrollBar, s.vertical, loaded ? s.bitmapHeader.cy : 0,
           s.height - s.scrollBarHeight);
  setRange(s.horizontalScrollBar, s.horizontal, loaded ? s.bitmapHeader.cx : 0,
           s.width - s.scrollBarWidth);
}

void resize(CoverPageState& s, LONG cx, LONG cy) {
  s.width = cx;
  s.height = cy;
  WinSetWindowPos(s.verticalScrollBar, NULLHANDLE, cx - s.scrollBarWidth, s.scrollBarHeight,
                  s.scrollBarWidth, cy - s.scrollBarHeight, SWP_MOVE | SWP_SIZE | SWP_SHOW);
  WinSetWindowPos(s.horizontalScrollBar, NULLHANDLE, 0, 0, cx - s.scrollBarWidth, s.scrollBarHeight,
                  SWP_MOVE | SWP_SIZE | SWP_SHOW);
  s.vertical.position = 0;
  s.horizontal.position = 0;
  setRanges(s);
}

// The part of the bitmap that falls into the drawing area, centred where the area is larger:
// target lower left, target upper right, source lower left, source upper right.
bool blitPoints(const CoverPageState& s, const RECTL& window, POINTL points[4]) {
  const LONG cx = s.bitmapHeader.cx;
  const LONG cy = s.bitmapHeader.cy;
  const LONG areaWidth = s.width - s.scrollBarWidth;
  const LONG areaHeight = s.height - s.scrollBarHeight;
  const LONG yOffset = s.scrollBarHeight + (areaHeight > cy ? (areaHeight - cy) / 2 : 0);
  const LONG xOffset = areaWidth > cx ? (areaWidth - cx) / 2 : 0;
  POINTL lowerLeft{std::max(window.xLeft, xOffset), std::max(window.yBottom, yOffset)};
  POINTL upperRight{std::min({window.xRight, areaWidth, lowerLeft.x + cx}),
                    std::min(window.yTop, lowerLeft.y + cy)};
  if (upperRight.x <= lowerLeft.x || upperRight.y <= lowerLeft.y) return false;
  const POINTL source{s.horizontal.position + lowerLeft.x - xOffset,
                      s.vertical.maximum - s.vertical.position + lowerLeft.y - yOffset};
  points[0] = lowerLeft;
  points[1] = upperRight;
  points[2] = source;
  points[3] = {source.x + (upperRight.x - lowerLeft.x), source.y + (upperRight.y - lowerLeft.y)};
  return true;
}

void paint(HWND hwnd, const CoverPageState& s) {
  const HPS ps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
  RECTL window;
  WinQueryWindowRect(hwnd, &window);
  WinFillRect(ps, &window, CLR_WHITE);
  POINTL points[4];
  if (s.bitmap && blitPoints(s, window, points) &&
      GpiWCBitBlt(ps, s.bitmap, 4, points, ROP_SRCCOPY, BBO_IGNORE) == GPI_ERROR) {
    const HAB hab = s.context ? s.context->anchorBlock : NULLHANDLE;
    if (const auto text = ErrorText(hab, "GpiWCBitBlt()", "WM_PAINT")) TellUser(hwnd, *text);
  }
  WinEndPaint(ps);
}

LONG scrollChange(USHORT command, LONG sliderPosition, LONG position) {
  switch (command) {
    case SB_LINEUP:
      return -kCoverLineStep;
    case SB_LINEDOWN:
      return kCoverLineStep;
    case SB_PAGEUP:
      return -kCoverPageStep;
    case SB_PAGEDOWN:
      return kCoverPageStep;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION:
      return sliderPosition - position;
    default:
      return 0;
  }
}

void scroll(HWND hwnd, CoverPageState& s, bool vertical, MPARAM mp2) {
  ScrollAxis& axis = vertical ? s.vertical : s.horizontal;
  LONG change =
      scrollChange(SHORT2FROMMP(mp2), static_cast<SHORT>(SHORT1FROMMP(mp2)), axis.position);
  change = std::clamp(axis.position + change, LONG{0}, axis.maximum) - axis.position;
  if (change == 0) return;
  axis.position += change;
  const RECTL area = s.drawingArea();
  WinScrollWindow(hwnd, vertical ? 0 : -change, vertical ? change : 0, &area, &area, NULLHANDLE,
                  nullptr, SW_INVALIDATERGN);
  WinSendMsg(vertical ? s.verticalScrollBar : s.horizontalScrollBar, SBM_SETPOS,
             MPFROMSHORT(static_cast<USHORT>(axis.position)), nullptr);
}

void showError(HWND hwnd, const CoverPageState* s, MPARAM text) {
  ShowToldFailure(hwnd, s && s->context ? s->context->appTitle.c_str() : "", text);
}

}  // namespace

MRESULT CoverPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE)
    return createState(hwnd, static_cast<AppContext*>(mp1)) ? nullptr : MRFROMLONG(TRUE);
  CoverPageState* s = stateOf(hwnd);
  if (msg == UM_SHOW_ERROR) {
    showError(hwnd, s, mp1);
    return nullptr;
  }
  if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_SIZE:
      resize(*s, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      return nullptr;
    case WM_PAINT:
      paint(hwnd, *s);
      return nullptr;
    case WM_VSCROLL:
    case WM_HSCROLL:
      scroll(hwnd, *s, msg == WM_VSCROLL, mp2);
      return nullptr;
    case WM_DESTROY:
      destroyState(hwnd);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case UM_ACTIVATE:
      WinSetFocus(HWND_DESKTOP, s->notebook);
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

BOOL RegisterCoverPageClass(HAB hab) {
  return WinRegisterClass(hab, kCoverPageClass, CoverPageProc, CS_SIZEREDRAW, 4);
}
