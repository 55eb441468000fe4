// System values the program asks for. The frame's title bar and borders are drawn by the desktop
// outside the frame's rectangle, so their sizes count as 0 here.
#pragma once

#include "platform/win/pm_types.h"

inline constexpr LONG SV_CXSIZEBORDER = 4;
inline constexpr LONG SV_CYSIZEBORDER = 5;
inline constexpr LONG SV_CXSCREEN = 20;
inline constexpr LONG SV_CYSCREEN = 21;
inline constexpr LONG SV_CXVSCROLL = 22;
inline constexpr LONG SV_CYHSCROLL = 23;
inline constexpr LONG SV_CYTITLEBAR = 30;
inline constexpr LONG SV_CYMENU = 35;
inline constexpr LONG SV_INSERTMODE = 59;

LONG WinQuerySysValue(HWND desktop, LONG index);

namespace pm {
// The Insert key switches between insert and overwrite mode for every entry field.
void toggleInsertMode();
void setInsertMode(bool on);
}  // namespace pm
