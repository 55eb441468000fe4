// The schedule page's payments selected and its Edit Payments dialog answered as the user does
// both: buttons clicked, fields typed, and what the dialog and the message line then say.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <string>

#include "platform/win/button.h"
#include "platform/win/container.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "ui/schedule_page.h"
#include "ui/schedule_view.h"

namespace test {

class ScheduleDialogTest : public DialogDrivenProgramTest {
 protected:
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
};

}  // namespace test
