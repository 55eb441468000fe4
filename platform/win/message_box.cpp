#include "platform/win/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <future>
#include <mutex>
#include <vector>

#include "platform/win/dialog_state.h"
#include "platform/win/owner_thread.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/system_language.h"

namespace pm {

namespace {

std::mutex hookMutex;
std::function<ULONG(const MessageBoxRequest&)> boxHook;

// Qt's standard buttons carry the desktop's texts for them, in the language Qt was given.
// Enter is none of them, so it brings its own texts.
struct Choice {
  QMessageBox::StandardButton standard;
  USHORT id;
};

constexpr SystemText kEnterText{"Enter", "Entrée", "Eingabe"};

std::vector<Choice> choicesFor(ULONG style) {
  switch (style & 0x000f) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, MBID_OK}, {QMessageBox::Cancel, MBID_CANCEL}};
    case MB_RETRYCANCEL:
      return {{QMessageBox::Retry, MBID_RETRY}, {QMessageBox::Cancel, MBID_CANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, MBID_ABORT},
              {QMessageBox::Retry, MBID_RETRY},
              {QMessageBox::Ignore, MBID_IGNORE}};
    case MB_YESNO:
      return {{QMessageBox::Yes, MBID_YES}, {QMessageBox::No, MBID_NO}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, MBID_YES},
              {QMessageBox::No, MBID_NO},
              {QMessageBox::Cancel, MBID_CANCEL}};
    case MB_CANCEL:
      return {{QMessageBox::Cancel, MBID_CANCEL}};
    case MB_ENTER:
      return {{QMessageBox::NoButton, MBID_ENTER}};
    case MB_ENTERCANCEL:
      return {{QMessageBox::NoButton, MBID_ENTER}, {QMessageBox::Cancel, MBID_CANCEL}};
    default:
      return {{QMessageBox::Ok, MBID_OK}};
  }
}

QPushButton* addChoice(QMessageBox& box, const Choice& c) {
  if (c.standard != QMessageBox::NoButton) return box.addButton(c.standard);
  return box.addButton(QString::fromUtf8(inSystemLanguage(kEnterText)), QMessageBox::AcceptRole);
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
    buttons.push_back(addChoice(box, c));
  const std::size_t def = (r.style & MB_DEFBUTTON3) ? 2 : (r.style & MB_DEFBUTTON2) ? 1 : 0;
  if (def < buttons.size()) box.setDefaultButton(buttons[def]);
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].id;
  // Closed without a button: the cancelling choice if there is one.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const QMessageBox::ButtonRole role = box.buttonRole(buttons[i]);
    if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) return choices[i].id;
  }
  return choices.front().id;
}

bool onInterfaceThread() {
  return QThread::currentThread() == qApp->thread();
}

// The box on the user-interface thread, its owner's window disabled while it is up.
ULONG showHere(const MessageBoxRequest& r) {
  std::function<ULONG(const MessageBoxRequest&)> hook;
  {
    std::lock_guard lock(hookMutex);
    hook = boxHook;
  }
  if (hook) return hook(r);
  const HWND top = topLevelOf(r.owner);
  const bool disable = top && WinIsWindowEnabled(top);
  const HWND focusBefore = WinQueryFocus(HWND_DESKTOP);
  if (disable) WinEnableWindow(top, FALSE);
  const ULONG answer = showBox(r);
  if (disable) WinEnableWindow(top, TRUE);
  // Without a window manager nothing activates the owner once the box is gone, and the keys
  // would reach no window at all.
  if (top && WinIsWindowVisible(top)) returnToOwner(top, focusBefore, NULLHANDLE);
  return answer;
}

// Widgets live on the user-interface thread, so a box another thread asks for is shown there
// while the asker waits. It travels as a message sent to its owner (or parent) when that is a
// window of the interface, so the asker keeps serving what is sent to it meanwhile, and an
// interface busy sending to the asker shows the box instead of waiting for it forever. Only a
// box without such a window goes through Qt's queue, which the interface serves when it is idle.
ULONG showFromOtherThread(const MessageBoxRequest& r) {
  ULONG answer = MBID_ERROR;
  bool shown = false;
  const std::function<void()> show = [&] {
    if (!onInterfaceThread()) return;
    answer = showHere(r);
    shown = true;
  };
  for (const HWND via : {r.owner, r.parent})
    if (!shown) runOnOwnerThread(via, show);
  if (shown) return answer;
  std::promise<ULONG> answered;
  QMetaObject::invokeMethod(
      qApp, [&] { answered.set_value(showHere(r)); }, Qt::QueuedConnection);
  return answered.get_future().get();
}

}  // namespace

void setMessageBoxHook(std::function<ULONG(const MessageBoxRequest&)> hook) {
  std::lock_guard lock(hookMutex);
  boxHook = std::move(hook);
}

}  // namespace pm

ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ title, ULONG id, ULONG style) {
  const pm::MessageBoxRequest r{parent, owner, text ? text : "", title ? title : "", id, style};
  return pm::onInterfaceThread() ? pm::showHere(r) : pm::showFromOtherThread(r);
}
