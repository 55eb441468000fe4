#include "screen_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "platform/win/button.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/window_class.h"
#include "ui/app_context.h"
#include "ui/figure_marks.h"
#include "ui/program.h"
#include "ui/program_windows.h"

namespace {

constexpr ULONG UM_SCREENS_SENTINEL = WM_USER + 0x0ffd;
constexpr PCSZ kSentinelClass = "KavroScreensSentinel";
constexpr int kActivationMilliseconds = 5000;

QWidget* inputWidgetOf(HWND window) {
  pm::QtPeer* peer = pm::qtPeerOf(window);
  return peer ? peer->focusWidget() : nullptr;
}

void sendKey(QWidget* to, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &release);
}

// Qt's key codes of the printable ASCII characters are their upper-case codes.
int keyOf(char c) {
  return QChar(QLatin1Char(c)).toUpper().unicode();
}

MRESULT SentinelProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != UM_SCREENS_SENTINEL) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  *static_cast<bool*>(mp1) = true;
  return nullptr;
}

}  // namespace

ScreenSession::ScreenSession(Program& program) : program_(program) {
  WinRegisterClass(program.anchorBlock(), kSentinelClass, SentinelProc, 0, 0);
  sentinelWindow_ = WinCreateWindow(HWND_OBJECT, kSentinelClass, "", 0, 0, 0, 0, 0, HWND_OBJECT,
                                    HWND_BOTTOM, 0, nullptr, nullptr);
}

ScreenSession::~ScreenSession() {
  if (sentinelWindow_) WinDestroyWindow(sentinelWindow_);
}

AppContext& ScreenSession::context() {
  return program_.context();
}

bool ScreenSession::activate() {
  QWidget* window = pm::qtPeerOf(program_.frame())->widget();
  window->activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (!window->isActiveWindow() && waited.elapsed() < kActivationMilliseconds)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  return window->isActiveWindow();
}

bool ScreenSession::settle() {
  AppContext& ctx = context();
  const HAB hab = program_.anchorBlock();
  sentinelSeen_ = false;
  WinPostMsg(sentinelWindow_, UM_SCREENS_SENTINEL, &sentinelSeen_, nullptr);
  QMSG q;
  while (!sentinelSeen_ || ctx.windows->tasksPending != 0 ||
         !WinIsWindowEnabled(ctx.windows->notebook)) {
    if (!WinGetMsg(hab, &q, NULLHANDLE, 0, 0)) return false;
    WinDispatchMsg(hab, &q);
  }
  QApplication::processEvents();
  return true;
}

bool ScreenSession::turnTo(ULONG pageIndex) {
  AppContext& ctx = context();
  WinSendMsg(ctx.windows->notebook, BKM_TURNTOPAGE, MPFROMLONG(ctx.windows->pageIds[pageIndex]),
             nullptr);
  return settle();
}

HWND ScreenSession::page(ULONG pageIndex) {
  return context().windows->pageWindows[pageIndex];
}

// Figures are typed as a user of the module's language types them.
void ScreenSession::typeInto(HWND field, const char* text) {
  typeOver(field, LocalFigureText(text, ModuleFigureMarks(context())).c_str());
  settle();
}

void ScreenSession::typeOver(HWND field, const char* text) {
  WinSetFocus(HWND_DESKTOP, field);
  QWidget* input = inputWidgetOf(field);
  if (!input) return;
  if (auto* edit = qobject_cast<QLineEdit*>(input)) edit->selectAll();
  for (const char* c = text; *c; ++c)
    sendKey(input, keyOf(*c), QString(QLatin1Char(*c)));
}

void ScreenSession::pressDown(HWND window) {
  if (QWidget* input = inputWidgetOf(window)) sendKey(input, Qt::Key_Down, QString());
  settle();
}

void ScreenSession::click(HWND button) {
  WinSetFocus(HWND_DESKTOP, button);
  WinSendMsg(button, BM_CLICK, nullptr, nullptr);
  settle();
}

std::string ScreenSession::textOf(HWND window) {
  char text[128] = {};
  WinQueryWindowText(window, sizeof text, text);
  return text;
}

bool ScreenSession::shows(HWND window, const char* expected, const char* what,
                          std::string& problem) {
  const std::string local = LocalFigureText(expected, ModuleFigureMarks(context()));
  const std::string shown = textOf(window);
  if (shown == local) return true;
  problem = std::string(what) + " shows \"" + shown + "\", not " + local;
  return false;
}

bool ScreenSession::savePicture(const std::string& file) {
  QApplication::processEvents();
  QWidget* window = pm::qtPeerOf(program_.frame())->widget();
  return window->grab().save(QString::fromStdString(file), "PNG");
}
