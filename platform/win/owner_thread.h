// Calls that change or read a window's widget run on the thread that owns the window: from
// another thread they travel as a sent message, so the worker's progress texts and state
// changes reach the user-interface thread the way sent messages do.
#pragma once

#include <functional>

#include "platform/win/pm_types.h"

namespace pm {

// Not a message any procedure sees: the delivery runs the call instead.
inline constexpr ULONG kRunOnOwnerThread = 0x0fff;

// Runs `call` on the owner thread of `hwnd` and returns its result; false when the window or
// its queue is gone.
bool runOnOwnerThread(HWND hwnd, const std::function<void()>& call);

}  // namespace pm
