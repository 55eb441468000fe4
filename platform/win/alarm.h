// Alarms, and a hook through which tests hear them instead of the speaker.
#pragma once

#include <functional>

#include "platform/win/pm_types.h"

inline constexpr ULONG WA_WARNING = 0;
inline constexpr ULONG WA_NOTE = 1;
inline constexpr ULONG WA_ERROR = 2;

BOOL WinAlarm(HWND desktop, ULONG type);

namespace pm {
// While set, every alarm goes to the hook; an empty function restores the bell.
void setAlarmHook(std::function<void(ULONG type)> hook);
}  // namespace pm
