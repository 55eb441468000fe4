// Buttons (WC_BUTTON): push buttons post WM_COMMAND (or WM_HELP for BS_HELP) to the owner;
// auto radio buttons and check boxes set themselves and send WM_CONTROL BN_CLICKED.
#pragma once

#include <vector>

#include "platform/win/pm_types.h"

inline constexpr ULONG BM_CLICK = 0x0120;
inline constexpr ULONG BM_QUERYCHECKINDEX = 0x0121;
inline constexpr ULONG BM_QUERYCHECK = 0x0124;
inline constexpr ULONG BM_SETCHECK = 0x0125;
inline constexpr ULONG BM_SETDEFAULT = 0x0126;

inline constexpr USHORT BN_CLICKED = 1;

namespace pm {
MRESULT buttonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Every window of the control's group in template order: from the one with WS_GROUP up to the
// next one with it. The control alone when it has no parent.
std::vector<HWND> groupMembersOf(HWND control);
// The radio buttons of that group.
std::vector<HWND> groupOf(HWND control);
bool isDefaultButton(HWND hwnd);
}  // namespace pm
