// Where the help manager joins the window layer: a WM_HELP that nobody handled, and the help
// system commands of a frame's menu.
#pragma once

#include <functional>

#include "platform/win/pm_types.h"

namespace pm {

struct HelpHooks {
  // The window at the top of the owner chain that WM_HELP reached, and the message's mp1
  // (the id of the control that had the focus). True when help was shown.
  std::function<bool(HWND top, USHORT control)> unhandledHelp;
  // SC_HELPEXTENDED, SC_HELPINDEX ... chosen in a frame's menu.
  std::function<bool(HWND frame, USHORT command)> systemCommand;
};

void setHelpHooks(HelpHooks hooks);
bool showHelpFor(HWND top, USHORT control);
bool helpSystemCommand(HWND frame, USHORT command);

}  // namespace pm
