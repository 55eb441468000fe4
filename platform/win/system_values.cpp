#include "platform/win/system_values.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <atomic>

namespace pm {

namespace {
std::atomic<bool> insertMode{true};

QSize screenSize() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(1024, 768);
}
}  // namespace

void toggleInsertMode() {
  insertMode = !insertMode;
}
void setInsertMode(bool on) {
  insertMode = on;
}

}  // namespace pm

LONG WinQuerySysValue(HWND, LONG index) {
  switch (index) {
    case SV_CXSCREEN:
      return pm::screenSize().width();
    case SV_CYSCREEN:
      return pm::screenSize().height();
    case SV_CXVSCROLL:
    case SV_CYHSCROLL:
      return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SV_CYMENU: {
      QMenuBar bar;
      bar.addMenu(QStringLiteral("M"));
      return bar.sizeHint().height();
    }
    case SV_CYTITLEBAR:
    case SV_CXSIZEBORDER:
    case SV_CYSIZEBORDER:
      return 0;
    case SV_INSERTMODE:
      return pm::insertMode ? TRUE : FALSE;
    default:
      return 0;
  }
}
