// The entry field (WC_ENTRYFIELD): a one-line text with a limit, a changed flag and a
// selection, on QLineEdit.
#pragma once

#include "platform/win/pm_types.h"

inline constexpr ULONG EM_QUERYCHANGED = 0x0140;
inline constexpr ULONG EM_QUERYSEL = 0x0141;
inline constexpr ULONG EM_SETSEL = 0x0142;
inline constexpr ULONG EM_SETTEXTLIMIT = 0x0143;
inline constexpr ULONG EM_QUERYREADONLY = 0x014a;
inline constexpr ULONG EM_SETREADONLY = 0x014b;

inline constexpr USHORT EN_SETFOCUS = 0x0001;
inline constexpr USHORT EN_KILLFOCUS = 0x0002;
inline constexpr USHORT EN_CHANGE = 0x0004;

namespace pm {
MRESULT entryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
}
