// The scroll bar (WC_SCROLLBAR): it moves only when its owner sets the position, answering the
// WM_VSCROLL or WM_HSCROLL it sends with the SB_ command (mp2 = position | command << 16).
#pragma once

#include "platform/win/pm_types.h"

inline constexpr ULONG SBM_SETSCROLLBAR = 0x01a0;
inline constexpr ULONG SBM_SETPOS = 0x01a1;
inline constexpr ULONG SBM_QUERYPOS = 0x01a2;
inline constexpr ULONG SBM_QUERYRANGE = 0x01a3;
inline constexpr ULONG SBM_SETTHUMBSIZE = 0x01a6;

inline constexpr USHORT SB_LINEUP = 1;
inline constexpr USHORT SB_LINELEFT = 1;
inline constexpr USHORT SB_LINEDOWN = 2;
inline constexpr USHORT SB_LINERIGHT = 2;
inline constexpr USHORT SB_PAGEUP = 3;
inline constexpr USHORT SB_PAGELEFT = 3;
inline constexpr USHORT SB_PAGEDOWN = 4;
inline constexpr USHORT SB_PAGERIGHT = 4;
inline constexpr USHORT SB_SLIDERTRACK = 5;
inline constexpr USHORT SB_SLIDERPOSITION = 6;
inline constexpr USHORT SB_ENDSCROLL = 7;

namespace pm {
MRESULT scrollBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
}
