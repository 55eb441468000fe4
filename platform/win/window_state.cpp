#include <algorithm>
#include <cstring>

#include <unistd.h>

#include "platform/win/desktop_place.h"
#include "platform/win/owner_thread.h"
#include "platform/win/peer_factory.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/window.h"

namespace {

std::shared_ptr<pm::Window> windowOrError(HWND hwnd) {
  auto w = pm::findWindow(hwnd);
  if (!w) pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window does not exist.");
  return w;
}

void setVisible(pm::Window& w, bool show) {
  const ULONG style = w.style();
  if (static_cast<bool>(style & pm::kStyleVisible) == show) return;
  w.setStyle(show ? style | pm::kStyleVisible : style & ~pm::kStyleVisible);
  WinSendMsg(w.hwnd, WM_SHOW, MPFROMSHORT(show), nullptr);
  if (auto* p = w.peer()) p->visibilityChanged(show);
}

void reorder(pm::Window& w, HWND behind) {
  auto parent = pm::findWindow(w.parent());
  if (!parent) return;
  parent->removeChild(w.hwnd);
  parent->addChild(w.hwnd, behind == HWND_BOTTOM);
  if (auto* p = w.peer()) p->zOrderChanged(behind);
}

std::string currentText(const pm::Window& w) {
  std::string text = w.text();
  pm::runOnOwnerThread(w.hwnd, [&] {
    if (auto* p = w.peer())
      if (auto t = p->text()) text = *t;
  });
  return text;
}

bool onOwner(const pm::Window& w) {
  return w.queue->owner() == std::this_thread::get_id();
}

void sendSizeChange(HWND hwnd, const pm::WindowGeometry& old, const pm::WindowGeometry& g) {
  if (g.cx != old.cx || g.cy != old.cy)
    WinSendMsg(hwnd, WM_SIZE,
               MPFROM2SHORT(static_cast<USHORT>(old.cx), static_cast<USHORT>(old.cy)),
               MPFROM2SHORT(static_cast<USHORT>(g.cx), static_cast<USHORT>(g.cy)));
}

// A window of the desktop sized without a move keeps its top edge, as desktops do, and not its
// lower-left origin: the title bar and the action bar stay where the user put them.
void keepTopOfDesktopWindow(const pm::Window& w, const pm::WindowGeometry& old,
                            pm::WindowGeometry& g) {
  if (w.parent() == HWND_DESKTOP) g.y = old.y + old.cy - g.cy;
}

}  // namespace

BOOL WinSetWindowPos(HWND hwnd, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  auto w = windowOrError(hwnd);
  if (!w) return FALSE;
  if (!onOwner(*w)) {
    BOOL r = FALSE;
    pm::runOnOwnerThread(hwnd, [&] { r = WinSetWindowPos(hwnd, insertBehind, x, y, cx, cy, fl); });
    return r;
  }
  const pm::WindowGeometry old = w->geometry();
  pm::WindowGeometry g = old;
  if (fl & SWP_MOVE) {
    g.x = x;
    g.y = y;
  }
  if (fl & SWP_SIZE) {
    g.cx = std::max<LONG>(cx, 0);
    g.cy = std::max<LONG>(cy, 0);
    if (!(fl & SWP_MOVE)) keepTopOfDesktopWindow(*w, old, g);
  }
  if (fl & SWP_ZORDER) reorder(*w, insertBehind);
  if (fl & (SWP_MOVE | SWP_SIZE)) {
    w->setGeometry(g);
    if (auto* p = w->peer()) p->geometryChanged(g.x, g.y, g.cx, g.cy);
    sendSizeChange(hwnd, old, g);
  }
  if (fl & SWP_SHOW) setVisible(*w, true);
  if (fl & SWP_HIDE) setVisible(*w, false);
  if (fl & SWP_ACTIVATE)
    if (auto* p = w->peer()) p->activated();
  return TRUE;
}

namespace pm {

void takeDesktopPlace(HWND hwnd, const WindowGeometry& g) {
  auto w = findWindow(hwnd);
  if (!w) return;
  const WindowGeometry old = w->geometry();
  if (g == old) return;
  w->setGeometry(g);
  if (g.x != old.x || g.y != old.y) WinSendMsg(hwnd, WM_MOVE, nullptr, nullptr);
  sendSizeChange(hwnd, old, g);
}

}  // namespace pm

BOOL WinQueryWindowRect(HWND hwnd, RECTL* rect) {
  auto w = windowOrError(hwnd);
  if (!w || !rect) return FALSE;
  const auto g = w->geometry();
  *rect = {0, 0, g.cx, g.cy};
  return TRUE;
}

BOOL WinQueryWindowPos(HWND hwnd, SWP* swp) {
  auto w = windowOrError(hwnd);
  if (!w || !swp) return FALSE;
  const auto g = w->geometry();
  *swp = SWP{(w->style() & pm::kStyleVisible) ? SWP_SHOW : SWP_HIDE,
             g.cy,
             g.cx,
             g.y,
             g.x,
             NULLHANDLE,
             hwnd,
             0,
             0};
  return TRUE;
}

BOOL WinQueryWindowProcess(HWND hwnd, PID* pid, TID* tid) {
  if (!windowOrError(hwnd)) return FALSE;
  if (pid) *pid = static_cast<PID>(getpid());
  if (tid) *tid = 0;
  return TRUE;
}

namespace {

BOOL enableWindow(HWND hwnd, BOOL enable, bool deferPaint) {
  auto w = windowOrError(hwnd);
  if (!w) return FALSE;
  if (!onOwner(*w)) {
    BOOL r = FALSE;
    pm::runOnOwnerThread(hwnd, [&] { r = enableWindow(hwnd, enable, deferPaint); });
    return r;
  }
  const ULONG style = w->style();
  const bool enabled = !(style & pm::kStyleDisabled);
  if (enabled == static_cast<bool>(enable)) {
    // A plain disable of a window whose look was deferred shows it now.
    if (!enable && !deferPaint)
      if (auto* p = w->peer()) p->enabledChanged(false);
    return TRUE;
  }
  w->setStyle(enable ? style & ~pm::kStyleDisabled : style | pm::kStyleDisabled);
  WinSendMsg(hwnd, WM_ENABLE, MPFROMSHORT(enable ? TRUE : FALSE), nullptr);
  if (auto* p = w->peer()) {
    if (!enable && deferPaint)
      p->disabledForAWhile();
    else
      p->enabledChanged(enable);
  }
  return TRUE;
}

}  // namespace

BOOL WinEnableWindow(HWND hwnd, BOOL enable) {
  return enableWindow(hwnd, enable, false);
}

BOOL WinEnableWindowDeferredPaint(HWND hwnd, BOOL enable) {
  return enableWindow(hwnd, enable, true);
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  auto w = pm::findWindow(hwnd);
  return w && !(w->style() & pm::kStyleDisabled) ? TRUE : FALSE;
}

BOOL WinShowWindow(HWND hwnd, BOOL show) {
  auto w = windowOrError(hwnd);
  if (!w) return FALSE;
  if (!onOwner(*w)) {
    BOOL r = FALSE;
    pm::runOnOwnerThread(hwnd, [&] { r = WinShowWindow(hwnd, show); });
    return r;
  }
  setVisible(*w, show);
  return TRUE;
}

BOOL WinIsWindowVisible(HWND hwnd) {
  for (auto w = pm::findWindow(hwnd); w; w = pm::findWindow(w->parent()))
    if (!(w->style() & pm::kStyleVisible)) return FALSE;
  return pm::findWindow(hwnd) ? TRUE : FALSE;
}

BOOL WinSetWindowText(HWND hwnd, PCSZ text) {
  auto w = windowOrError(hwnd);
  if (!w) return FALSE;
  if (!onOwner(*w)) {
    BOOL r = FALSE;
    pm::runOnOwnerThread(hwnd, [&] { r = WinSetWindowText(hwnd, text); });
    return r;
  }
  std::string t = text ? text : "";
  w->setText(t);
  if (auto* p = w->peer()) p->textChanged(t);
  return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG size, PSZ buffer) {
  auto w = windowOrError(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  const std::string t = currentText(*w);
  auto n = std::min<std::size_t>(t.size(), static_cast<std::size_t>(size - 1));
  // A text cut to the buffer ends on a whole UTF-8 character: no continuation byte starts the rest.
  while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80)
    --n;
  std::memcpy(buffer, t.data(), n);
  buffer[n] = '\0';
  return static_cast<LONG>(n);
}

LONG WinQueryWindowTextLength(HWND hwnd) {
  auto w = windowOrError(hwnd);
  return w ? static_cast<LONG>(currentText(*w).size()) : 0;
}

BOOL WinSetDlgItemText(HWND dlg, ULONG id, PCSZ text) {
  const HWND item = WinWindowFromID(dlg, id);
  return item ? WinSetWindowText(item, text) : FALSE;
}

ULONG WinQueryDlgItemText(HWND dlg, ULONG id, LONG size, PSZ buffer) {
  if (buffer && size > 0) buffer[0] = '\0';
  const HWND item = WinWindowFromID(dlg, id);
  return item ? static_cast<ULONG>(WinQueryWindowText(item, size, buffer)) : 0;
}

MRESULT WinSendDlgItemMsg(HWND dlg, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const HWND item = WinWindowFromID(dlg, id);
  return item ? WinSendMsg(item, msg, mp1, mp2) : nullptr;
}
