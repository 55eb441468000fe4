#include "platform/win/help_hooks.h"

#include <mutex>

namespace pm {

namespace {
std::mutex hooksMutex;
HelpHooks installed;

HelpHooks current() {
  std::lock_guard lock(hooksMutex);
  return installed;
}
}  // namespace

void setHelpHooks(HelpHooks hooks) {
  std::lock_guard lock(hooksMutex);
  installed = std::move(hooks);
}

bool showHelpFor(HWND top, USHORT control) {
  const auto h = current();
  return h.unhandledHelp && h.unhandledHelp(top, control);
}

bool helpSystemCommand(HWND frame, USHORT command) {
  const auto h = current();
  return h.systemCommand && h.systemCommand(frame, command);
}

}  // namespace pm
