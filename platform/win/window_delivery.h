// Calling a window's procedure: the one place every message passes, where nesting is capped
// and the message trace records it.
#pragma once

#include <memory>

#include "platform/win/pm_types.h"

namespace pm {

// Deepest nesting of messages on one thread before a send fails.
inline constexpr int kMaxSendDepth = 100;

// On the owner thread. On failure returns 0 with the error code in *error (and recorded).
MRESULT deliverMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, USHORT* error);
class Window;
MRESULT deliverTo(const std::shared_ptr<Window>& w, ULONG msg, MPARAM mp1, MPARAM mp2,
                  USHORT* error);
// The window whose procedure runs innermost on this thread, so that a procedure's own lookups of
// its window cost nothing; null outside any procedure.
Window* windowBeingServed(HWND hwnd);

}  // namespace pm
