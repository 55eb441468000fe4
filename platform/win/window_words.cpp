#include "platform/win/pm_errors.h"
#include "platform/win/pm_window.h"
#include "platform/win/window.h"

namespace {
std::shared_ptr<pm::Window> windowOrError(HWND hwnd) {
  auto w = pm::findWindow(hwnd);
  if (!w) pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window does not exist.");
  return w;
}
}  // namespace

BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p) {
  auto w = windowOrError(hwnd);
  if (!w) return FALSE;
  if (index == QWP_PFNWP) {
    w->setProcedure(reinterpret_cast<PFNWP>(p));
    return TRUE;
  }
  if (!w->setPointer(index, p)) {
    pm::recordError(SEVERITY_ERROR, PMERR_PARAMETER_OUT_OF_RANGE,
                    "The window word lies outside the class's window words.");
    return FALSE;
  }
  return TRUE;
}

PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
  auto w = windowOrError(hwnd);
  if (!w) return nullptr;
  if (index == QWP_PFNWP) return reinterpret_cast<PVOID>(w->procedure());
  void* p = nullptr;
  if (!w->queryPointer(index, &p)) {
    pm::recordError(SEVERITY_ERROR, PMERR_PARAMETER_OUT_OF_RANGE,
                    "The window word lies outside the class's window words.");
    return nullptr;
  }
  return p;
}

PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc) {
  auto w = windowOrError(hwnd);
  if (!w || !proc) return nullptr;
  return w->setProcedure(proc);
}
