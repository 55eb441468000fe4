#include <QPainter>

#include "platform/gpi/gpi.h"
#include "platform/win/paint_session.h"
#include "platform/win/pm_errors.h"
#include "platform/win/presentation_params.h"
#include "platform/win/qt_peer.h"

namespace {

QWidget* widgetOrError(HWND hwnd) {
  auto* p = pm::qtPeerOf(hwnd);
  if (!p)
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND,
                    "The window does not exist or does not paint.");
  return p ? p->widget() : nullptr;
}

std::shared_ptr<pm::PresentationSpace> spaceOrError(HPS hps) {
  auto ps = pm::findPresentationSpace(hps);
  if (!ps) pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "Invalid presentation space.");
  return ps;
}

}  // namespace

HPS WinBeginPaint(HWND hwnd, HPS, RECTL* update) {
  QWidget* w = widgetOrError(hwnd);
  if (!w) return NULLHANDLE;
  auto ps = std::make_shared<pm::PresentationSpace>();
  ps->widget = w;
  ps->font = w->font();
  QRect area = w->rect();
  // Outside a paint of the widget nothing is drawn; the window is only told it is valid.
  if (auto* session = pm::PaintSession::innermostFor(w)) {
    ps->painter = &session->painter();
    ps->painter->setFont(ps->font);
    area = session->updateRect();
  } else {
    area = QRect();
  }
  if (update)
    *update = {area.left(), w->height() - area.bottom() - 1, area.right() + 1,
               w->height() - area.top()};
  return pm::createPresentationSpace(std::move(ps));
}

BOOL WinEndPaint(HPS hps) {
  return pm::destroyPresentationSpace(hps) ? TRUE : FALSE;
}

HPS WinGetPS(HWND hwnd) {
  QWidget* w = widgetOrError(hwnd);
  if (!w) return NULLHANDLE;
  auto ps = std::make_shared<pm::PresentationSpace>();
  ps->widget = w;
  ps->font = w->font();
  if (auto* session = pm::PaintSession::innermostFor(w)) ps->painter = &session->painter();
  return pm::createPresentationSpace(std::move(ps));
}

BOOL WinReleasePS(HPS hps) {
  return pm::destroyPresentationSpace(hps) ? TRUE : FALSE;
}

BOOL WinFillRect(HPS hps, const RECTL* rect, LONG color) {
  auto ps = spaceOrError(hps);
  if (!ps || !rect) return FALSE;
  ULONG rgb;
  if (!pm::colorOfIndex(color, &rgb)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "Unknown colour index.");
    return FALSE;
  }
  if (ps->painter) ps->painter->fillRect(ps->toQt(*rect), QColor(QRgb(0xff000000 | rgb)));
  return TRUE;
}

BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL) {
  QWidget* w = hwnd == HWND_DESKTOP ? nullptr : widgetOrError(hwnd);
  if (!w) return FALSE;
  if (!rect)
    w->update();
  else
    w->update(QRect(rect->xLeft, w->height() - rect->yTop, rect->xRight - rect->xLeft,
                    rect->yTop - rect->yBottom));
  return TRUE;
}

LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, const RECTL* scroll, const RECTL*, LHANDLE,
                     RECTL* update, ULONG) {
  QWidget* w = widgetOrError(hwnd);
  if (!w) return 0;
  const int h = w->height();
  const QRect area = scroll ? QRect(scroll->xLeft, h - scroll->yTop, scroll->xRight - scroll->xLeft,
                                    scroll->yTop - scroll->yBottom)
                            : w->rect();
  // Up in OS/2 coordinates is down in Qt's; the uncovered strip is painted again.
  w->scroll(dx, -dy, area);
  if (update) *update = {0, 0, w->width(), h};
  return 1;
}
