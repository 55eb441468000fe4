// A task on the worker disables the action bar and the notebook; once it is done the focus is
// where the user left it, on the widget as in the core, so that the keys reach the page again.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/page_index.h"

namespace {

class TaskFocus : public test::ActiveCalculatorTest {
 protected:
  void saveFromTheMenu() {
    answerFileDialogs({pathIn("kept.kav")});
    QAction* saveAs = menuAction("Sav&e As");
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
    dispatchPosted();
  }
};

TEST_F(TaskFocus, TheFieldThatHadTheFocusHasItAgainOnceTheTaskIsDone) {
  const HWND rate = item(IDC_RATE);
  WinSetFocus(HWND_DESKTOP, rate);
  ASSERT_EQ(QApplication::focusWidget(), test::inputWidgetOf(rate));
  saveFromTheMenu();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), rate);
  EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(rate));
}

TEST_F(TaskFocus, AfterASaveFromTheMouseTheFieldHasTheFocusAgain) {
  // The offscreen platform activates a menu as it pops up and nothing once it closes; the X
  // server run of these tests sees the clicks as a desktop delivers them.
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    GTEST_SKIP() << "needs an X server";
  saveFromTheMenu();
  const HWND rate = item(IDC_RATE);
  WinSetFocus(HWND_DESKTOP, rate);
  ASSERT_EQ(QApplication::focusWidget(), test::inputWidgetOf(rate));
  // From the mouse: a click on "File" in the action bar, and one on "Save" in its menu.
  auto* bar = qobject_cast<QMenuBar*>(test::widgetOf(ctx().windows->menuWindow));
  ASSERT_NE(bar, nullptr);
  QAction* file = menuAction("&File");
  ASSERT_NE(file, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* save = menuAction("&Save");
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
  dispatchPosted();
  ASSERT_TRUE(waitForTasks());
  dispatchPosted();
  EXPECT_TRUE(fileDialogs.size() == 1) << "the file has its name";
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), rate);
  EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(rate));
}

}  // namespace
