#include "platform/win/alarm.h"

#include <QApplication>
#include <mutex>

namespace pm {
namespace {
std::mutex hookMutex;
std::function<void(ULONG)> alarmHook;
}  // namespace

void setAlarmHook(std::function<void(ULONG)> hook) {
  std::lock_guard lock(hookMutex);
  alarmHook = std::move(hook);
}
}  // namespace pm

BOOL WinAlarm(HWND, ULONG type) {
  if (type > WA_ERROR) return FALSE;
  std::function<void(ULONG)> hook;
  {
    std::lock_guard lock(pm::hookMutex);
    hook = pm::alarmHook;
  }
  if (hook)
    hook(type);
  else
    QApplication::beep();
  return TRUE;
}
