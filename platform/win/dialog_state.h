// What the layer keeps about each dialog: whether it runs modally, its result once dismissed,
// and the control that is to get the focus first.
#pragma once

#include <vector>

#include "platform/win/pm_types.h"

namespace pm {

// `focusBefore` is where the focus was before the dialog was made: its procedure may move the
// focus into it while it initialises, and the focus goes back there when it ends.
void registerDialog(HWND dlg, HWND focusBefore = NULLHANDLE);
void forgetDialog(HWND dlg);
bool isDialog(HWND dlg);
void setModal(HWND dlg, bool modal);
bool isModal(HWND dlg);
bool dismiss(HWND dlg, ULONG result);
bool isDismissed(HWND dlg);
// DID_ERROR when the dialog was not dismissed.
ULONG dismissResult(HWND dlg);
void setInitialFocus(HWND dlg, HWND control);
// The focus before the dialog was made, when that was outside it; else the focus now.
HWND focusBeforeDialog(HWND dlg);
// Gives the focus to the initial control unless the dialog procedure put it inside already.
void focusInitially(HWND dlg);

// Controls that take part in keyboard navigation: enabled and visible, in template order.
std::vector<HWND> navigableControls(HWND dlg);
HWND firstTabStop(HWND dlg);
// The frame on the desktop that a window belongs to.
HWND topLevelOf(HWND hwnd);
// A modal window (leaving, when it is a window of ours) has ended: its owner is the active window
// again, and the focus, if it went with that window, is back where it was before.
void returnToOwner(HWND owner, HWND focusBefore, HWND leaving);

}  // namespace pm
