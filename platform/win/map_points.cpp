#include <QGuiApplication>
#include <QScreen>

#include "platform/win/pm_errors.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"

namespace {

// The desktop's height, as WinQueryPointerPos and WinPopupMenu count from its lower left.
int screenHeight() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().height() : 0;
}

// Null for a window without a widget, which has no place on the screen.
const QWidget* widgetOf(HWND hwnd) {
  const pm::QtPeer* p = pm::qtPeerOf(hwnd);
  return p ? p->widget() : nullptr;
}

}  // namespace

namespace pm {

QPoint toQtScreen(const QWidget* w, POINTL p) {
  const int x = static_cast<int>(p.x);
  const int y = static_cast<int>(p.y);
  return w ? w->mapToGlobal(QPoint(x, w->height() - 1 - y)) : QPoint(x, screenHeight() - 1 - y);
}

POINTL fromQtScreen(const QWidget* w, QPoint p) {
  if (!w) return {p.x(), screenHeight() - 1 - p.y()};
  const QPoint local = w->mapFromGlobal(p);
  return {local.x(), w->height() - 1 - local.y()};
}

}  // namespace pm

BOOL WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count) {
  const QWidget* source = from == HWND_DESKTOP ? nullptr : widgetOf(from);
  const QWidget* target = to == HWND_DESKTOP ? nullptr : widgetOf(to);
  if ((from != HWND_DESKTOP && !source) || (to != HWND_DESKTOP && !target)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window has no place on the screen.");
    return FALSE;
  }
  if (count < 0 || (count > 0 && !points)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "The points are missing.");
    return FALSE;
  }
  for (LONG i = 0; i < count; ++i)
    points[i] = pm::fromQtScreen(target, pm::toQtScreen(source, points[i]));
  return TRUE;
}
