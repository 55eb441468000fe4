#include "platform/win/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <mutex>
#include <vector>

#include "platform/win/dialog_state.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"

namespace pm {

namespace {

std::mutex hookMutex;
std::function<ULONG(const MessageBoxRequest&)> boxHook;

struct Choice {
  const char* text;
  USHORT id;
  QMessageBox::ButtonRole role;
};

std::vector<Choice> choicesFor(ULONG style) {
  switch (style & 0x000f) {
    case MB_OKCANCEL:
      return {{"OK", MBID_OK, QMessageBox::AcceptRole},
              {"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    case MB_RETRYCANCEL:
      return {{"Retry", MBID_RETRY, QMessageBox::AcceptRole},
              {"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    case MB_ABORTRETRYIGNORE:
      return {{"Abort", MBID_ABORT, QMessageBox::RejectRole},
              {"Retry", MBID_RETRY, QMessageBox::AcceptRole},
              {"Ignore", MBID_IGNORE, QMessageBox::AcceptRole}};
    case MB_YESNO:
      return {{"Yes", MBID_YES, QMessageBox::YesRole}, {"No", MBID_NO, QMessageBox::NoRole}};
    case MB_YESNOCANCEL:
      return {{"Yes", MBID_YES, QMessageBox::YesRole},
              {"No", MBID_NO, QMessageBox::NoRole},
              {"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    case MB_CANCEL:
      return {{"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    case MB_ENTER:
      return {{"Enter", MBID_ENTER, QMessageBox::AcceptRole}};
    case MB_ENTERCANCEL:
      return {{"Enter", MBID_ENTER, QMessageBox::AcceptRole},
              {"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    default:
      return {{"OK", MBID_OK, QMessageBox::AcceptRole}};
  }
}

QMessageBox::Icon iconFor(ULONG style) {
  switch (style & 0x00f0) {
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    case MB_ICONHAND:
      return QMessageBox::Critical;
    default:
      return QMessageBox::NoIcon;
  }
}

ULONG showBox(const MessageBoxRequest& r) {
  QWidget* ownerWidget = nullptr;
  if (auto* p = qtPeerOf(topLevelOf(r.owner))) ownerWidget = p->widget();
  QMessageBox box(iconFor(r.style), QString::fromStdString(r.title), QString::fromStdString(r.text),
                  QMessageBox::NoButton, ownerWidget);
  const auto choices = choicesFor(r.style);
  std::vector<QPushButton*> buttons;
  for (const Choice& c : choices)
    buttons.push_back(box.addButton(QString::fromLatin1(c.text), c.role));
  const std::size_t def = (r.style & MB_DEFBUTTON3) ? 2 : (r.style & MB_DEFBUTTON2) ? 1 : 0;
  if (def < buttons.size()) box.setDefaultButton(buttons[def]);
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].id;
  // Closed without a button: the cancelling choice if there is one.
  for (const Choice& c : choices)
    if (c.role == QMessageBox::RejectRole || c.role == QMessageBox::NoRole) return c.id;
  return choices.front().id;
}

}  // namespace

void setMessageBoxHook(std::function<ULONG(const MessageBoxRequest&)> hook) {
  std::lock_guard lock(hookMutex);
  boxHook = std::move(hook);
}

}  // namespace pm

ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ title, ULONG id, ULONG style) {
  const pm::MessageBoxRequest r{parent, owner, text ? text : "", title ? title : "", id, style};
  std::function<ULONG(const pm::MessageBoxRequest&)> hook;
  {
    std::lock_guard lock(pm::hookMutex);
    hook = pm::boxHook;
  }
  if (hook) return hook(r);
  // Widgets live on the user-interface thread: a box asked for by the worker is shown there
  // while the worker waits, which is safe because that thread never waits for the worker.
  if (QThread::currentThread() != qApp->thread()) {
    ULONG answer = MBID_ERROR;
    QMetaObject::invokeMethod(
        qApp, [&] { answer = WinMessageBox(parent, owner, text, title, id, style); },
        Qt::BlockingQueuedConnection);
    return answer;
  }
  const HWND top = pm::topLevelOf(owner);
  const bool disable = top && WinIsWindowEnabled(top);
  if (disable) WinEnableWindow(top, FALSE);
  const ULONG answer = pm::showBox(r);
  if (disable) WinEnableWindow(top, TRUE);
  return answer;
}
