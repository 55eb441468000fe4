#include "qt_fixture.h"

#include <QApplication>
#include <QTest>

#include "platform/dos/dos_module.h"
#include "platform/win/qt_peer.h"

namespace test {

namespace {
constexpr ULONG UM_SENTINEL = WM_USER + 0x0fff;
}

void WindowFixture::SetUp() {
  hab_ = WinInitialize(0);
  hmq_ = WinCreateMsgQueue(hab_, 0);
  char failed[100] = {};
  ASSERT_EQ(DosLoadModule(failed, sizeof failed, "KAVROE", &module_), NO_ERROR) << failed;
}

void WindowFixture::TearDown() {
  runPosted();
  DosFreeModule(module_);
  WinDestroyMsgQueue(hmq_);
  WinTerminate(hab_);
}

void WindowFixture::runPosted() {
  WinPostMsg(NULLHANDLE, UM_SENTINEL, nullptr, nullptr);
  QMSG q;
  while (WinGetMsg(hab_, &q, NULLHANDLE, 0, 0) && q.msg != UM_SENTINEL)
    WinDispatchMsg(hab_, &q);
}

QWidget* widgetOf(HWND hwnd) {
  auto* p = pm::qtPeerOf(hwnd);
  return p ? p->widget() : nullptr;
}

QWidget* inputWidgetOf(HWND hwnd) {
  auto* p = pm::qtPeerOf(hwnd);
  return p ? p->focusWidget() : nullptr;
}

void showAndActivate(HWND frame) {
  WinShowWindow(frame, TRUE);
  QWidget* w = widgetOf(frame);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

PaintCounter::PaintCounter(QWidget* root) : root_(root) {
  qApp->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
  qApp->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Paint && o->isWidgetType() &&
      (o == root_ || root_->isAncestorOf(static_cast<QWidget*>(o))))
    ++paints;
  return false;
}

}  // namespace test
