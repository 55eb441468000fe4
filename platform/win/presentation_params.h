// Presentation parameters of a window: its font and colours, inherited by its children.
#pragma once

#include "platform/win/pm_types.h"

inline constexpr ULONG PP_FOREGROUNDCOLOR = 1;
inline constexpr ULONG PP_FOREGROUNDCOLORINDEX = 2;
inline constexpr ULONG PP_BACKGROUNDCOLOR = 3;
inline constexpr ULONG PP_BACKGROUNDCOLORINDEX = 4;
inline constexpr ULONG PP_FONTNAMESIZE = 15;

// Colour indexes.
inline constexpr LONG CLR_WHITE = -2;
inline constexpr LONG CLR_BLACK = -1;
inline constexpr LONG CLR_BACKGROUND = 0;
inline constexpr LONG CLR_BLUE = 1;
inline constexpr LONG CLR_RED = 2;
inline constexpr LONG CLR_PINK = 3;
inline constexpr LONG CLR_GREEN = 4;
inline constexpr LONG CLR_CYAN = 5;
inline constexpr LONG CLR_YELLOW = 6;
inline constexpr LONG CLR_NEUTRAL = 7;
inline constexpr LONG CLR_DARKGRAY = 8;
inline constexpr LONG CLR_DARKBLUE = 9;
inline constexpr LONG CLR_DARKRED = 10;
inline constexpr LONG CLR_DARKPINK = 11;
inline constexpr LONG CLR_DARKGREEN = 12;
inline constexpr LONG CLR_DARKCYAN = 13;
inline constexpr LONG CLR_BROWN = 14;
inline constexpr LONG CLR_PALEGRAY = 15;
inline constexpr LONG SYSCLR_BUTTONMIDDLE = -41;

// PP_FONTNAMESIZE takes the zero-terminated text and its size with the terminator; the colour
// index parameters a LONG; the colour parameters a 0x00RRGGBB value.
// Presentation parameters handed to WinCreateWindow: cb bytes of PARAM entries, each its id,
// the size of its value and the value.
struct PARAM {
  ULONG id;
  ULONG cb;
  BYTE ab[1];
};
struct PRESPARAMS {
  ULONG cb;
  PARAM aparam[1];
};

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG size, PVOID value);

namespace pm {
// 0x00RRGGBB of a colour index; false for an index it does not know.
bool colorOfIndex(LONG index, ULONG* rgb);
// Sets each entry of a PRESPARAMS block on the window; FALSE when an entry runs past the
// block's size or is refused, with the entries before it set.
BOOL applyPresParams(HWND hwnd, const void* presParams);
}  // namespace pm
