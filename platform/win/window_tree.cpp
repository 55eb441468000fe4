#include <algorithm>

#include "platform/win/pm_errors.h"
#include "platform/win/pm_window.h"
#include "platform/win/window.h"

namespace {

HWND sibling(const pm::Window& w, LONG cmd) {
  auto parent = pm::findWindow(w.parent());
  if (!parent) return NULLHANDLE;
  const auto list = parent->children();
  auto it = std::find(list.begin(), list.end(), w.hwnd);
  if (it == list.end()) return NULLHANDLE;
  if (cmd == QW_NEXT) return std::next(it) == list.end() ? NULLHANDLE : *std::next(it);
  return it == list.begin() ? NULLHANDLE : *std::prev(it);
}

}  // namespace

HWND WinWindowFromID(HWND parent, ULONG id) {
  auto p = pm::findWindow(parent);
  if (!p) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window does not exist.");
    return NULLHANDLE;
  }
  for (HWND child : p->children())
    if (auto c = pm::findWindow(child); c && c->id() == id) return child;
  return NULLHANDLE;
}

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
  auto w = pm::findWindow(hwnd);
  if (!w) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window does not exist.");
    return NULLHANDLE;
  }
  switch (cmd) {
    case QW_PARENT:
      return w->parent();
    case QW_OWNER:
      return w->owner();
    case QW_NEXT:
    case QW_PREV:
      return sibling(*w, cmd);
    case QW_TOP:
    case QW_BOTTOM: {
      const auto list = w->children();
      if (list.empty()) return NULLHANDLE;
      return cmd == QW_TOP ? list.front() : list.back();
    }
    default:
      pm::recordError(SEVERITY_ERROR, PMERR_PARAMETER_OUT_OF_RANGE, "Unknown relation.");
      return NULLHANDLE;
  }
}

USHORT WinQueryWindowUShortId(HWND hwnd) {
  auto w = pm::findWindow(hwnd);
  return w ? w->id() : 0;
}
