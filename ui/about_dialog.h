// The About dialog (dialog 200): the version and the lettering bitmap, opened by Help About
// with WinDlgBox and the AppContext as its parameter.
#pragma once

#include "platform/win/pm_types.h"

MRESULT AboutDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// The lettering the open dialog shows; NULLHANDLE while none is open.
HBITMAP AboutLettering();
