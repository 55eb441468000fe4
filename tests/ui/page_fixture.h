// A page of the running program, opened for a test: its fields typed into with real keys and
// read back.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <string>

#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/spin_button.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace test {

class PageTest : public ProgramTest {
 protected:
  void open(ULONG index) {
    ASSERT_TRUE(startReady());
    dlg = page(index);
    ASSERT_NE(dlg, NULLHANDLE);
    turnTo(index);
  }
  void TearDown() override {
    if (program) closeAndRunToEnd();
    ProgramTest::TearDown();
  }
  HWND item(USHORT id) { return WinWindowFromID(dlg, id); }
  std::string text(USHORT id) {
    char buffer[300] = {};
    WinQueryWindowText(item(id), sizeof buffer, buffer);
    return buffer;
  }
  LONG spin(USHORT id) {
    LONG v = -1;
    WinSendMsg(item(id), SPBM_QUERYVALUE, &v, MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    return v;
  }
  void typeInto(USHORT id, const char* typed) {
    WinSetFocus(HWND_DESKTOP, item(id));
    QWidget* input = inputWidgetOf(item(id));
    if (auto* edit = qobject_cast<QLineEdit*>(input)) edit->selectAll();
    QTest::keyClicks(input, typed);
    QTest::keyClick(input, Qt::Key_Tab);
    dispatchPosted();
  }
  void spinUp(USHORT id) {
    WinSetFocus(HWND_DESKTOP, item(id));
    QTest::keyClick(inputWidgetOf(item(id)), Qt::Key_Up);
    dispatchPosted();
  }
  void scroll(USHORT command, USHORT slider = 0) {
    WinSendMsg(dlg, WM_VSCROLL, MPFROMSHORT(IDC_DEBT_SCROLL), MPFROM2SHORT(slider, command));
  }
  AffordabilityWorksheet& affordability() { return *ctx().documents.affordabilityWorksheet; }
  VulnerabilityWorksheet& vulnerability() { return *ctx().documents.vulnerabilityWorksheet; }

  HWND dlg = NULLHANDLE;
};

}  // namespace test
