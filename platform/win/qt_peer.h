// The adapter's side of a window that shows on the screen: the widget, and the mapping from the
// core's lower-left coordinates to Qt's upper-left ones.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/win/window.h"

class QTimer;

namespace pm {

// How long a window disabled by WinEnableWindowDeferredPaint keeps its enabled look.
inline constexpr int kDeferredGreyingMs = 200;

// On every widget that stands for a window, and on the widgets that take its input: its handle.
inline constexpr const char* kHwndProperty = "pmHwnd";

class QtPeer : public WindowPeer {
 public:
  QtPeer(HWND hwnd, QWidget* widget);
  ~QtPeer() override;

  HWND hwnd() const { return hwnd_; }
  QWidget* widget() const { return widget_; }

  void enabledChanged(bool enabled) override;
  void disabledForAWhile() override;
  void visibilityChanged(bool visible) override;
  void geometryChanged(LONG x, LONG y, LONG cx, LONG cy) override;
  void focusGained() override;
  void invalidated(const RECTL* rect) override;
  void textChanged(const std::string& text) override;
  void zOrderChanged(HWND behind) override;
  void activated() override;
  bool presParamsGiven(const void* presParams) override;

  // The widget that the children's widgets live in, and the height of that area, which a child's
  // lower-left coordinates count from.
  virtual QWidget* childArea() const { return widget_; }
  virtual int clientHeight() const { return childArea()->height(); }
  // The widget that receives the keys and the focus, when it is not the outer one.
  virtual QWidget* focusWidget() const { return widget_; }

 protected:
  // Installs the key and focus filter on a widget that takes input for this window.
  void watchInput(QWidget* w);

 private:
  const HWND hwnd_;
  QPointer<QWidget> widget_;
  std::unique_ptr<QTimer> greying_;
};

// Greys at once every window whose look WinEnableWindowDeferredPaint still holds back, so that
// tests see the state the delay leads to without waiting for it.
void applyDeferredGreying();
// For tests that must know a task ends within the delay however loaded the machine is; windows
// disabled from now on wait this long.
void setDeferredGreyingDelay(int ms);

// The widget of a window, or null for object windows and windows without one.
QtPeer* qtPeerOf(HWND hwnd);
// The peer as the core holds it, not yet cast.
WindowPeer* windowPeerOf(HWND hwnd);
// The widget a child of `parent` lives in; null for the desktop.
QWidget* parentWidgetFor(HWND parent);
// A window of the desktop whose widget the desktop moved or sized: the core takes the widget's
// place as the window's, and the window hears of it.
void followDesktop(HWND hwnd, const QWidget* w);
// Places every child of the window again, after the window's own height changed.
void placeChildren(HWND hwnd);
// A point of `w` (lower-left origin; null for the desktop) as a Qt screen point, and back.
QPoint toQtScreen(const QWidget* w, POINTL p);
POINTL fromQtScreen(const QWidget* w, QPoint p);

}  // namespace pm
