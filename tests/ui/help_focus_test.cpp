// The help window as a desktop without a window manager shows it: F1 makes it the active window,
// so that its keys reach it, and Escape closes it and gives the keys back to the field the user
// asked for help from.
#include <QApplication>
#include <QTest>

#include "platform/help/help_window.h"
#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/page_index.h"

namespace {

class HelpFocus : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    ASSERT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame())));
    turnTo(PAGE_CALCULATOR);
  }
  void TearDown() override {
    if (program) closeAndRunToEnd();
    ProgramTest::TearDown();
  }
  static pm::HelpWindow* shownHelp() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* h = dynamic_cast<pm::HelpWindow*>(w); h && h->isVisible()) return h;
    return nullptr;
  }
};

TEST_F(HelpFocus, F1GivesTheKeysToTheHelpAndEscapeGivesThemBack) {
  if (!program->helpInstance()) GTEST_SKIP() << "no help library installed";
  const HWND rate = WinWindowFromID(page(PAGE_CALCULATOR), IDC_RATE);
  for (int round = 1; round <= 2; ++round) {
    WinSetFocus(HWND_DESKTOP, rate);
    ASSERT_EQ(QApplication::focusWidget(), test::inputWidgetOf(rate)) << round;
    QTest::keyClick(test::inputWidgetOf(rate), Qt::Key_F1);
    dispatchPosted();
    pm::HelpWindow* help = shownHelp();
    ASSERT_NE(help, nullptr) << round;
    ASSERT_TRUE(QTest::qWaitForWindowActive(help)) << round;
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr) << round;
    EXPECT_EQ(keys->window(), help) << round;
    QTest::keyClick(keys, Qt::Key_Escape);
    dispatchPosted();
    EXPECT_FALSE(help->isVisible()) << round;
    EXPECT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame()))) << round;
    EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(rate)) << round;
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), rate) << round;
  }
}

}  // namespace
