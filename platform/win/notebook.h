// The notebook (WC_NOTEBOOK) as the main window uses it: major tabs down the right, the minor
// tabs of the current section along the bottom, a status line and page-turn buttons.
#pragma once

#include "platform/win/pm_types.h"

inline constexpr ULONG BKS_BACKPAGESBR = 0x00000001;
inline constexpr ULONG BKS_MAJORTABRIGHT = 0x00000010;
inline constexpr ULONG BKS_SPIRALBIND = 0x00000400;
inline constexpr ULONG BKS_STATUSTEXTCENTER = 0x00002000;
inline constexpr ULONG BKS_TABTEXTCENTER = 0x00008000;

// Page styles (low word of BKM_INSERTPAGE's mp2) and orders (high word).
inline constexpr USHORT BKA_STATUSTEXTON = 0x0001;
inline constexpr USHORT BKA_MAJOR = 0x0040;
inline constexpr USHORT BKA_MINOR = 0x0080;
inline constexpr USHORT BKA_AUTOPAGESIZE = 0x0100;
inline constexpr USHORT BKA_LAST = 0x0002;
inline constexpr USHORT BKA_FIRST = 0x0004;
inline constexpr USHORT BKA_NEXT = 0x0008;
inline constexpr USHORT BKA_PREV = 0x0010;
inline constexpr USHORT BKA_TOP = 0x0020;
// BKM_SETDIMENSIONS: which tabs.
inline constexpr USHORT BKA_MAJORTAB = 0x0001;
inline constexpr USHORT BKA_MINORTAB = 0x0002;
inline constexpr USHORT BKA_PAGEBUTTON = 0x0100;

inline constexpr ULONG BKM_CALCPAGERECT = 0x0353;
inline constexpr ULONG BKM_INSERTPAGE = 0x0355;
inline constexpr ULONG BKM_TURNTOPAGE = 0x0357;
inline constexpr ULONG BKM_QUERYPAGECOUNT = 0x0358;
inline constexpr ULONG BKM_QUERYPAGEID = 0x0359;
inline constexpr ULONG BKM_QUERYPAGEWINDOWHWND = 0x035b;
inline constexpr ULONG BKM_SETDIMENSIONS = 0x035e;
inline constexpr ULONG BKM_SETPAGEWINDOWHWND = 0x0360;
inline constexpr ULONG BKM_SETSTATUSLINETEXT = 0x0361;
inline constexpr ULONG BKM_SETTABTEXT = 0x0363;

inline constexpr USHORT BKN_PAGESELECTED = 130;
inline constexpr USHORT BKN_HELP = 132;

// BKN_PAGESELECTED's mp2.
struct PAGESELECTNOTIFY {
  HWND hwndBook;
  ULONG ulPageIdCur;
  ULONG ulPageIdNew;
};

namespace pm {
MRESULT notebookProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
}
