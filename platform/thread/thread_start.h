// Starting a thread with a given stack size. Stacks smaller than kMinimumStack are raised to
// it: the window and print libraries underneath need far more than a small stack holds.
#pragma once

#include <cstddef>

#include "platform/os2def.h"

namespace pm {
inline constexpr std::size_t kMinimumStack = 1024 * 1024;
}

using ThreadBody = void (*)(void*);

// The new thread's id, or 0 when it could not be started.
ULONG beginThread(ThreadBody body, std::size_t stackSize, void* arg);
// Waits for a thread started by beginThread to end; FALSE for an unknown id.
BOOL waitThread(ULONG tid);
// The stack size a thread started by beginThread actually got, 0 for an unknown id.
std::size_t threadStackSize(ULONG tid);
