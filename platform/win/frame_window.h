// Frame windows (WC_FRAME): the top-level window with its client, action bar and accelerators,
// and the frame of every dialog.
#pragma once

#include "platform/win/pm_types.h"
#include "platform/win/win_styles.h"

inline constexpr USHORT FID_SYSMENU = 0x8002;
inline constexpr USHORT FID_TITLEBAR = 0x8003;
inline constexpr USHORT FID_MINMAX = 0x8004;
inline constexpr USHORT FID_MENU = 0x8005;
inline constexpr USHORT FID_CLIENT = 0x8008;

// The creation data of a frame made with WinCreateWindow(WC_FRAME): which frame controls it
// gets (FCF_MENU, FCF_ICON, FCF_ACCELTABLE) and the module and id of their resources.
struct FRAMECDATA {
  USHORT cb;
  ULONG flCreateFlags;
  HMODULE hmodResources;
  USHORT idResources;
};

// Creates the frame and its client; resources come from `module` under `resourceId`.
HWND WinCreateStdWindow(HWND parent, ULONG frameStyle, ULONG* createFlags, PCSZ clientClass,
                        PCSZ title, ULONG clientStyle, HMODULE module, ULONG resourceId,
                        HWND* client);

namespace pm {
MRESULT frameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// A key that the accelerator table of the window's frame names becomes that frame's WM_COMMAND
// before any window sees the key, wherever the focus is within the frame.
bool translateAccelerator(HWND hwnd, MPARAM mp1, MPARAM mp2);
// Makes a frame's widget a window of the desktop: a dialog or a main window.
void makeTopLevel(HWND frame, bool dialog);
}  // namespace pm
