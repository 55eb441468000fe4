// The schedule page's payments selected and its Edit Payments dialog answered as the user does
// both: buttons clicked, fields typed, and what the dialog and the message line then say.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/button.h"
#include "platform/win/container.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/page_index.h"
#include "ui/schedule_page.h"
#include "ui/schedule_view.h"

namespace test {

class ScheduleDialogTest : public DialogDrivenProgramTest {
 protected:
  // Takes the steps of inDialog and inDialogWhen as the dialogs show, from now on.
  void answerEditPaymentsDialogs() {
    driveDialogs([this] { driveDialog(); });
  }
  // What the user does in the next Edit Payments dialogs, one step each time one shows. A step
  // that returns false is not done yet and is taken again (the buttons' commands are posted).
  void inDialog(std::function<void(HWND)> step) {
    dialogSteps_.push_back([step](HWND dlg) {
      step(dlg);
      return true;
    });
  }
  void inDialogWhen(std::function<bool(HWND)> step) { dialogSteps_.push_back(std::move(step)); }
  void command(USHORT id) {
    WinSendMsg(page(PAGE_SCHEDULE), WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    ASSERT_TRUE(waitForTasks());
  }
  void enter(ScheduleRecord* r) {
    NOTIFYRECORDENTER n{scheduleContainerOf(ctx()), TRUE, &r->core};
    WinSendMsg(page(PAGE_SCHEDULE), WM_CONTROL, MPFROM2SHORT(ID_SCHEDULE_CONTAINER, CN_ENTER), &n);
    ASSERT_TRUE(waitForTasks());
  }
  void select(ScheduleRecord* r) {
    WinSendMsg(scheduleContainerOf(ctx()), CM_SETRECORDEMPHASIS, r,
               MPFROM2SHORT(TRUE, CRA_SELECTED));
  }
  static void click(HWND dlg, USHORT id) {
    auto* b = qobject_cast<QAbstractButton*>(widgetOf(WinWindowFromID(dlg, id)));
    ASSERT_NE(b, nullptr) << id;
    b->click();
  }
  static bool checked(HWND dlg, USHORT id) {
    return LONGFROMMR(WinSendDlgItemMsg(dlg, id, BM_QUERYCHECK, nullptr, nullptr)) != 0;
  }
  static void type(HWND dlg, USHORT id, const char* text) {
    auto* field = qobject_cast<QLineEdit*>(inputWidgetOf(WinWindowFromID(dlg, id)));
    ASSERT_NE(field, nullptr);
    field->clear();
    QTest::keyClicks(field, QString::fromLatin1(text));
  }
  static std::string itemText(HWND dlg, USHORT id) {
    char buffer[128] = {};
    WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
    return buffer;
  }
  std::string messageLine() {
    char buffer[256] = {};
    WinQueryWindowText(ctx().windows->messageLine, sizeof buffer, buffer);
    return buffer;
  }
  // Every Edit Payments dialog a step was taken in, in the order they showed.
  std::vector<HWND> dialogsSeen;

 private:
  void driveDialog() {
    if (dialogSteps_.empty()) return;
    HWND dlg = NULLHANDLE;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const HWND h = w->property(pm::kHwndProperty).toUInt();
      if (h && w->isVisible() && WinQueryWindowUShortId(h) == DLG_EDIT_PAYMENTS) dlg = h;
    }
    if (!dlg) return;
    if (dialogsSeen.empty() || dialogsSeen.back() != dlg) dialogsSeen.push_back(dlg);
    if (dialogSteps_.front()(dlg)) dialogSteps_.pop_front();
  }
  std::deque<std::function<bool(HWND)>> dialogSteps_;
};

}  // namespace test
