// Creating, destroying and arranging windows, their words, texts, states and focus.
#pragma once

#include "platform/win/pm_messages.h"
#include "platform/win/pm_types.h"
#include "platform/win/window_class.h"

// What WM_CREATE's mp2 points at.
struct CREATESTRUCT {
  PVOID pPresParams;
  PVOID pCtlData;
  ULONG id;
  HWND hwndInsertBehind;
  HWND hwndOwner;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  ULONG flStyle;
  PCSZ pszText;
  PCSZ pszClass;
  HWND hwndParent;
};

// WinSetWindowPos
inline constexpr ULONG SWP_SIZE = 0x0001;
inline constexpr ULONG SWP_MOVE = 0x0002;
inline constexpr ULONG SWP_ZORDER = 0x0004;
inline constexpr ULONG SWP_SHOW = 0x0008;
inline constexpr ULONG SWP_HIDE = 0x0010;
inline constexpr ULONG SWP_NOREDRAW = 0x0020;
inline constexpr ULONG SWP_NOADJUST = 0x0040;
inline constexpr ULONG SWP_ACTIVATE = 0x0080;
inline constexpr ULONG SWP_DEACTIVATE = 0x0100;

// Where a window stands in its parent: WinQueryWindowPos.
struct SWP {
  ULONG fl;  // SWP_SHOW or SWP_HIDE
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  HWND hwndInsertBehind;
  HWND hwnd;
  ULONG ulReserved1;
  ULONG ulReserved2;
};

// WinQueryWindow
inline constexpr LONG QW_NEXT = 0;
inline constexpr LONG QW_PREV = 1;
inline constexpr LONG QW_TOP = 2;
inline constexpr LONG QW_BOTTOM = 3;
inline constexpr LONG QW_OWNER = 4;
inline constexpr LONG QW_PARENT = 5;

// WinQueryWindowPtr: the window's current procedure.
inline constexpr LONG QWP_PFNWP = -3;

HWND WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y, LONG cx,
                     LONG cy, HWND owner, HWND insertBehind, ULONG id, PVOID ctlData,
                     PVOID presParams);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);

BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p);
PVOID WinQueryWindowPtr(HWND hwnd, LONG index);
// Returns the procedure replaced, which the new one calls for everything it leaves alone.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

HWND WinWindowFromID(HWND parent, ULONG id);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
USHORT WinQueryWindowUShortId(HWND hwnd);

BOOL WinSetWindowPos(HWND hwnd, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinQueryWindowRect(HWND hwnd, RECTL* rect);
// Position (in the parent, lower-left origin) and size of the window.
BOOL WinQueryWindowPos(HWND hwnd, SWP* swp);
// Points of `from` (lower-left origin; HWND_DESKTOP for the screen) in `to`'s coordinates.
BOOL WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count);
// The process the window belongs to, which is this one. Threads are numbered by beginThread,
// not by their queues, so the thread is reported as 0.
BOOL WinQueryWindowProcess(HWND hwnd, PID* pid, TID* tid);
BOOL WinEnableWindow(HWND hwnd, BOOL enable);
// Our own: as WinEnableWindow, but a window disabled this way refuses input at once and shows as
// disabled only if it still is after a short while, so a short busy spell repaints nothing.
BOOL WinEnableWindowDeferredPaint(HWND hwnd, BOOL enable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinShowWindow(HWND hwnd, BOOL show);
BOOL WinIsWindowVisible(HWND hwnd);

BOOL WinSetWindowText(HWND hwnd, PCSZ text);
// Copies at most size - 1 characters and a terminator; returns the characters copied.
LONG WinQueryWindowText(HWND hwnd, LONG size, PSZ buffer);
LONG WinQueryWindowTextLength(HWND hwnd);
BOOL WinSetDlgItemText(HWND dlg, ULONG id, PCSZ text);
ULONG WinQueryDlgItemText(HWND dlg, ULONG id, LONG size, PSZ buffer);
MRESULT WinSendDlgItemMsg(HWND dlg, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);

// A focus change asked for while one is being announced waits until that announcement returns.
BOOL WinSetFocus(HWND desktop, HWND hwnd);
HWND WinQueryFocus(HWND desktop);
