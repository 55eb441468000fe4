#include "edit_payments_answer.h"

#include <QApplication>
#include <QWidget>
#include <utility>

#include "platform/win/button.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/window_class.h"
#include "resources/kavrod.h"
#include "screen_session.h"

namespace {

constexpr PCSZ kAnswererClass = "KavroScreensAnswerer";
constexpr ULONG UM_ANSWER_EDIT_PAYMENTS = WM_USER + 0x0ffc;
// How often the answer goes round the queue before the dialog shows: the command that runs it
// is posted ahead of the answer, so once is enough; the rest is a margin.
constexpr ULONG kRounds = 50;

HWND shownEditPaymentsDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const auto h = static_cast<HWND>(w->property(pm::kHwndProperty).toUInt());
    if (h && w->isVisible() && WinQueryWindowUShortId(h) == DLG_EDIT_PAYMENTS) return h;
  }
  return NULLHANDLE;
}

void give(HWND dlg, EditPaymentsAnswer& answer) {
  WinSendDlgItemMsg(dlg, answer.kindButton, BM_CLICK, nullptr, nullptr);
  if (answer.lateCharges)
    ScreenSession::typeOver(WinWindowFromID(dlg, IDC_LATE_CHARGES), answer.lateCharges);
  if (answer.extraAmount)
    ScreenSession::typeOver(WinWindowFromID(dlg, IDC_EXTRA_AMOUNT), answer.extraAmount);
  if (answer.everyLater)
    WinSendDlgItemMsg(dlg, IDC_EVERY_LATER_PAYMENT, BM_CLICK, nullptr, nullptr);
  answer.given = true;
  WinSendDlgItemMsg(dlg, DID_OK_BUTTON, BM_CLICK, nullptr, nullptr);
}

MRESULT AnswererProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != UM_ANSWER_EDIT_PAYMENTS) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  auto* answerer = static_cast<EditPaymentsAnswerer*>(WinQueryWindowPtr(hwnd, 0));
  if (answerer && !answerer->answerShownDialog())
    WinPostMsg(hwnd, UM_ANSWER_EDIT_PAYMENTS, nullptr, nullptr);
  return nullptr;
}

}  // namespace

EditPaymentsAnswerer::EditPaymentsAnswerer() {
  WinRegisterClass(NULLHANDLE, kAnswererClass, AnswererProc, 0, sizeof(void*));
  window_ = WinCreateWindow(HWND_OBJECT, kAnswererClass, "", 0, 0, 0, 0, 0, HWND_OBJECT,
                            HWND_BOTTOM, 0, nullptr, nullptr);
  if (window_) WinSetWindowPtr(window_, 0, this);
}

EditPaymentsAnswerer::~EditPaymentsAnswerer() {
  if (window_) WinDestroyWindow(window_);
}

void EditPaymentsAnswerer::answerNext(EditPaymentsAnswer& answer) {
  pending_ = &answer;
  rounds_ = 0;
  WinPostMsg(window_, UM_ANSWER_EDIT_PAYMENTS, nullptr, nullptr);
}

bool EditPaymentsAnswerer::answerShownDialog() {
  if (!pending_) return true;
  if (const HWND dlg = shownEditPaymentsDialog()) {
    give(dlg, *std::exchange(pending_, nullptr));
    return true;
  }
  if (++rounds_ < kRounds) return false;
  pending_ = nullptr;
  return true;
}
