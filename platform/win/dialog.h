// Dialogs from the templates of a resource module, modal and modeless, and the keyboard
// behaviour of their default procedure.
#pragma once

#include "platform/win/pm_types.h"

inline constexpr USHORT DID_OK = 1;
inline constexpr USHORT DID_CANCEL = 2;
inline constexpr USHORT DID_ERROR = 0xffff;

HWND WinLoadDlg(HWND parent, HWND owner, PFNWP dlgProc, HMODULE module, ULONG id,
                PVOID createParams);
ULONG WinProcessDlg(HWND dlg);
BOOL WinDismissDlg(HWND dlg, ULONG result);
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP dlgProc, HMODULE module, ULONG id,
                PVOID createParams);
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

namespace pm {
// Dialog units of a font to pixels: x counts quarters of the average character width, y
// eighths of the character height.
struct DialogUnits {
  int averageWidth;
  int height;
  LONG x(LONG du) const { return du * averageWidth / 4; }
  LONG y(LONG du) const { return du * height / 8; }
};
}  // namespace pm
