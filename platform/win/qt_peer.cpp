#include "platform/win/qt_peer.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <set>
#include <utility>

#include "platform/win/accessible_widgets.h"
#include "platform/win/desktop_place.h"
#include "platform/win/dialog_state.h"
#include "platform/win/focus.h"
#include "platform/win/key_translation.h"
#include "platform/win/peer_factory.h"
#include "platform/win/pm_window.h"
#include "platform/win/presentation_params.h"
#include "platform/win/window_delivery.h"

namespace pm {

namespace {

// Qt moves its focus off a widget being disabled; the window keeps the focus all the same, and
// its widget gets it back once enabled.
bool disabling = false;

// A window activated gives the focus to a widget of Qt's choice when the one the program chose
// cannot take it yet (it is disabled); the program's choice stands, within that window.
bool keepsProgramsFocus(HWND gaining) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  return focus != NULLHANDLE && focus != gaining && topLevelOf(focus) == topLevelOf(gaining);
}

// Keys go through the window's procedure (and its subclasses) before the widget sees them;
// focus moves the user makes are announced as the core's focus changes.
class InputFilter : public QObject {
 public:
  static bool isInputEvent(QEvent::Type t) {
    return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride ||
           t == QEvent::FocusIn || t == QEvent::FocusOut || t == QEvent::MouseButtonPress;
  }
  static InputFilter& instance() {
    static InputFilter* f = new InputFilter;
    return *f;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // Most events a widget gets are none of these, and a property is looked up by its name.
    if (!isInputEvent(e->type())) return false;
    const HWND h = o->property(kHwndProperty).toUInt();
    if (!h) return false;
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return !deliverKey(h, *static_cast<QKeyEvent*>(e));
      // Every key goes to the window procedure; Qt's own shortcuts (the mnemonics of button
      // texts among them) would take it first.
      case QEvent::ShortcutOverride:
        e->accept();
        return true;
      case QEvent::FocusIn:
        if (disabling || (static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason &&
                          keepsProgramsFocus(h)))
          return false;
        changeFocus(h, false);
        return false;
      // Another window taking over counts as the focus leaving; it comes back with FocusIn.
      case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason &&
            WinQueryFocus(HWND_DESKTOP) == h)
          changeFocus(NULLHANDLE, false);
        return false;
      case QEvent::MouseButtonPress:
        followClick(h, static_cast<QWidget*>(o));
        return false;
      default:
        return false;
    }
  }

 private:
  // Qt gives a clicked control its focus before the press reaches the filter, but in a window
  // not active yet (a box just closed, and no window manager to activate the window again) it
  // only notes it, and the FocusIn comes later as the window's activation, which must not undo
  // the user's choice for the program's.
  static void followClick(HWND h, QWidget* pressed) {
    const QWidget* focus = pressed->window()->focusWidget();
    if (!focus || focus->property(kHwndProperty).toUInt() != h) return;
    if (WinQueryFocus(HWND_DESKTOP) != h) changeFocus(h, false);
  }
};

int greyingDelay = kDeferredGreyingMs;

// The windows whose greying waits on its timer.
std::set<QtPeer*>& greyingPending() {
  static std::set<QtPeer*> pending;
  return pending;
}

// A window disabled in the core takes no input, whether or not its widgets look disabled yet
// (Qt refuses input only to the widgets it greyed). Seen before any widget's own filter.
class InputRefusal : public QObject {
 public:
  static void install() {
    static InputRefusal* f = [] {
      auto* r = new InputRefusal;
      qApp->installEventFilter(r);
      return r;
    }();
    (void)f;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!isRefusable(e->type()) || !o->isWidgetType()) return false;
    const HWND h = windowOf(static_cast<QWidget*>(o));
    if (!h || !refusesInput(h)) return false;
    // Accepted, so that no Qt shortcut (a button's mnemonic) takes the key instead.
    if (e->type() == QEvent::ShortcutOverride) e->accept();
    return true;
  }

 private:
  static bool isRefusable(QEvent::Type t) {
    switch (t) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }
  // The window of the widget, within its own top-level widget: a Qt box or popup parented to a
  // disabled window is a window of its own.
  static HWND windowOf(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
      if (const HWND h = w->property(kHwndProperty).toUInt()) return h;
    return NULLHANDLE;
  }
  static bool refusesInput(HWND h) {
    for (auto w = findWindow(h); w; w = findWindow(w->parent()))
      if (w->style() & kStyleDisabled) return true;
    return false;
  }
};

// The height of the screen that a window of the desktop counts its lower-left origin from.
int desktopHeight(const QWidget* w) {
  return w->screen() ? w->screen()->size().height() : 768;
}

// Where the top of a window of the desktop goes: never so high that the title bar the desktop
// puts above it (and with it the action bar) leaves the top of the screen.
int desktopTop(const QWidget* w, LONG y, LONG cy) {
  const int titleBar = w->geometry().top() - w->frameGeometry().top();
  const int screenTop = w->screen() ? w->screen()->geometry().top() : 0;
  return std::max(desktopHeight(w) - static_cast<int>(y + cy), screenTop + titleBar);
}

}  // namespace

QtPeer::QtPeer(HWND hwnd, QWidget* widget) : hwnd_(hwnd), widget_(widget) {
  widget->setProperty(kHwndProperty, static_cast<uint>(hwnd));
  forgetAccessibleMadeWithoutHandle(widget);
  InputRefusal::install();
}

QtPeer::~QtPeer() {
  greyingPending().erase(this);
  delete widget_.data();
}

void QtPeer::watchInput(QWidget* w) {
  w->setProperty(kHwndProperty, static_cast<uint>(hwnd_));
  w->installEventFilter(&InputFilter::instance());
}

void QtPeer::enabledChanged(bool enabled) {
  if (greying_) greying_->stop();
  greyingPending().erase(this);
  const bool outer = std::exchange(disabling, !enabled);
  widget_->setEnabled(enabled);
  disabling = outer;
  // The focus on this window, or within it, while it was disabled reaches its widget now.
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (enabled && focus != NULLHANDLE && isAncestorOrSelf(hwnd_, focus))
    if (auto* p = qtPeerOf(focus)) p->focusGained();
}

// The core refuses the input already; the widgets grey only if the window stays disabled, which
// spares a short busy spell the repaint of every widget under the window.
void QtPeer::disabledForAWhile() {
  if (!greying_) {
    greying_ = std::make_unique<QTimer>();
    greying_->setSingleShot(true);
    QObject::connect(greying_.get(), &QTimer::timeout, [this] {
      if (!WinIsWindowEnabled(hwnd_)) enabledChanged(false);
    });
  }
  greyingPending().insert(this);
  greying_->start(greyingDelay);
}

void applyDeferredGreying() {
  const std::set<QtPeer*> pending = greyingPending();
  for (QtPeer* p : pending)
    if (!WinIsWindowEnabled(p->hwnd())) p->enabledChanged(false);
}

void setDeferredGreyingDelay(int ms) {
  greyingDelay = ms;
}

void QtPeer::visibilityChanged(bool visible) {
  widget_->setVisible(visible);
}

void QtPeer::geometryChanged(LONG x, LONG y, LONG cx, LONG cy) {
  const int oldHeight = clientHeight();
  auto w = findWindow(hwnd_);
  const auto* parent = w ? qtPeerOf(w->parent()) : nullptr;
  const int top = parent ? parent->clientHeight() - (y + cy) : desktopTop(widget_, y, cy);
  widget_->setGeometry(x, top, cx, cy);
  if (clientHeight() != oldHeight) placeChildren(hwnd_);
}

void QtPeer::focusGained() {
  QWidget* f = focusWidget();
  if (f && !f->hasFocus()) f->setFocus(Qt::OtherFocusReason);
}

void QtPeer::invalidated(const RECTL* rect) {
  if (!rect) {
    widget_->update();
    return;
  }
  const int h = widget_->height();
  widget_->update(
      QRect(rect->xLeft, h - rect->yTop, rect->xRight - rect->xLeft, rect->yTop - rect->yBottom));
}

void QtPeer::textChanged(const std::string& text) {
  if (widget_->isWindow()) widget_->setWindowTitle(QString::fromStdString(text));
}

void QtPeer::zOrderChanged(HWND behind) {
  if (behind == HWND_BOTTOM)
    widget_->lower();
  else
    widget_->raise();
}

void QtPeer::activated() {
  if (!widget_->isWindow()) return;
  widget_->raise();
  widget_->activateWindow();
}

bool QtPeer::presParamsGiven(const void* presParams) {
  return applyPresParams(hwnd_, presParams);
}

WindowPeer* windowPeerOf(HWND hwnd) {
  if (Window* served = windowBeingServed(hwnd)) return served->peer();
  auto w = findWindow(hwnd);
  return w ? w->peer() : nullptr;
}

QtPeer* qtPeerOf(HWND hwnd) {
  return dynamic_cast<QtPeer*>(windowPeerOf(hwnd));
}

QWidget* parentWidgetFor(HWND parent) {
  auto* p = qtPeerOf(parent);
  return p ? p->childArea() : nullptr;
}

void followDesktop(HWND hwnd, const QWidget* w) {
  const QRect r = w->geometry();
  takeDesktopPlace(hwnd, {r.x(), desktopHeight(w) - (r.y() + r.height()), r.width(), r.height()});
}

void placeChildren(HWND hwnd) {
  auto w = findWindow(hwnd);
  if (!w) return;
  for (HWND child : w->children()) {
    auto c = findWindow(child);
    if (!c || !c->peer()) continue;
    const WindowGeometry g = c->geometry();
    c->peer()->geometryChanged(g.x, g.y, g.cx, g.cy);
  }
}

}  // namespace pm
