// Graphics for windows: painting a window's presentation space, filling, scrolling, bitmaps of
// the resource module and font metrics. Coordinates count from the lower left.
#pragma once

#include "platform/win/pm_types.h"

// A 1.x bitmap header, 12 bytes as stored.
struct BITMAPINFOHEADER {
  ULONG cbFix;
  USHORT cx;
  USHORT cy;
  USHORT cPlanes;
  USHORT cBitCount;
};
static_assert(sizeof(BITMAPINFOHEADER) == 12);

struct FONTMETRICS {
  CHAR szFamilyname[32];
  CHAR szFacename[32];
  LONG lEmHeight;
  LONG lXHeight;
  LONG lMaxAscender;
  LONG lMaxDescender;
  LONG lInternalLeading;
  LONG lExternalLeading;
  LONG lAveCharWidth;
  LONG lMaxCharInc;
  LONG lMaxBaselineExt;
};

inline constexpr LONG GPI_ERROR = 0;
inline constexpr LONG GPI_OK = 1;
inline constexpr LONG ROP_SRCCOPY = 0x00CC;
inline constexpr ULONG BBO_IGNORE = 2;
inline constexpr ULONG DBM_NORMAL = 0x0000;
inline constexpr ULONG DBM_IMAGEATTRS = 0x0002;
inline constexpr ULONG DBM_STRETCH = 0x0004;
inline constexpr ULONG SW_INVALIDATERGN = 0x0002;

HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* update);
BOOL WinEndPaint(HPS hps);
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
BOOL WinFillRect(HPS hps, const RECTL* rect, LONG color);
BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL includeChildren);
// Moves the window's picture by (dx, dy) and has the uncovered part painted again.
LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, const RECTL* scroll, const RECTL* clip,
                     LHANDLE updateRegion, RECTL* update, ULONG flags);

// cx and cy 0: the bitmap at its own size; otherwise stretched to cx by cy.
HBITMAP GpiLoadBitmap(HPS hps, HMODULE module, ULONG id, LONG cx, LONG cy);
BOOL GpiQueryBitmapParameters(HBITMAP hbm, BITMAPINFOHEADER* header);
BOOL GpiDeleteBitmap(HBITMAP hbm);
// Draws the part `source` of the bitmap (all of it when null) with its lower left at `at`.
BOOL WinDrawBitmap(HPS hps, HBITMAP hbm, const RECTL* source, const POINTL* at, LONG foreground,
                   LONG background, ULONG flags);
// points: target lower left, target upper right, source lower left, source upper right.
LONG GpiWCBitBlt(HPS hps, HBITMAP hbm, LONG count, const POINTL* points, LONG rop, ULONG options);
BOOL GpiQueryFontMetrics(HPS hps, LONG size, FONTMETRICS* metrics);
