// Qt key events as the WM_CHAR that a window procedure receives.
#pragma once

#include <QKeyEvent>

#include "platform/win/pm_keyboard.h"

namespace pm {

struct CharMessage {
  MPARAM mp1;
  MPARAM mp2;
};

CharMessage charMessageFor(const QKeyEvent& e);

// A control's own procedure calls this for a WM_CHAR its widget is to handle; a key nobody
// claims is kept from the widget, so a subclass that consumes WM_CHAR keeps it out.
void allowNativeKey();

// Sends the key to the window; true when the widget is to see it as well.
bool deliverKey(HWND hwnd, const QKeyEvent& e);

}  // namespace pm
