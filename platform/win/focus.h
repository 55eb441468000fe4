// The input focus: one window at a time, announced to the window losing it before the one
// gaining it. A change asked for during an announcement is carried out after it.
#pragma once

#include "platform/win/pm_types.h"

namespace pm {

// moveWidget false: the widget already has the focus (the user moved it), only announce.
void changeFocus(HWND to, bool moveWidget);
// A window being destroyed takes the focus with it, without announcements.
void forgetFocusWithin(HWND hwnd);
bool isAncestorOrSelf(HWND ancestor, HWND hwnd);

}  // namespace pm
