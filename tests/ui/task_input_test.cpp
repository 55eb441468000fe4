// From the moment a task is handed to the worker the interface takes no input, though a short
// task ends before anything greys; one that outlasts the delay greys the pages and the action bar.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/worker_tasks.h"

namespace {

class TaskInput : public test::ActiveCalculatorTest {
 protected:
  void SetUp() override {
    ActiveCalculatorTest::SetUp();
    makeReadyLoan(10000, 12, 1);
  }
  void TearDown() override {
    pm::setDeferredGreyingDelay(pm::kDeferredGreyingMs);
    ActiveCalculatorTest::TearDown();
  }
  // Handed over as the program does; the loop has not run, so the task is still pending.
  void post() { ASSERT_TRUE(postWorkerTask(ctx(), UM_BUILD_SCHEDULES)); }
  void settle() {
    dispatchPosted();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  QWidget* notebookWidget() { return test::widgetOf(ctx().windows->notebook); }
  QMenuBar* bar() { return qobject_cast<QMenuBar*>(test::widgetOf(ctx().windows->menuWindow)); }
  QLineEdit* amount() { return qobject_cast<QLineEdit*>(test::inputWidgetOf(item(IDC_AMOUNT))); }
  QAbstractButton* clear() {
    return qobject_cast<QAbstractButton*>(test::widgetOf(item(DID_CLEAR)));
  }
  QPoint fileMenuOnTheBar() {
    for (QAction* a : bar()->actions())
      if (a->text() == "~File" || a->text() == "&File") return bar()->actionGeometry(a).center();
    return {};
  }
};

TEST_F(TaskInput, InputRightAfterThePostIsRefusedThoughNothingIsGreyedYet) {
  struct Case {
    const char* name;
    std::function<void()> give;
    std::function<bool()> taken;
  };
  QSignalSpy clicks(clear(), &QAbstractButton::clicked);
  const Case cases[] = {
      {"a key typed into the amount", [&] { QTest::keyClicks(amount(), "7"); },
       [&] { return amount()->text().contains('7'); }},
      {"a click on Clear", [&] { QTest::mouseClick(clear(), Qt::LeftButton); },
       [&] { return !clicks.isEmpty(); }},
      {"Alt+F, the File menu's mnemonic",
       [&] { QTest::keyClick(test::widgetOf(frame()), Qt::Key_F, Qt::AltModifier); },
       [] { return QApplication::activePopupWidget() != nullptr; }},
      {"a click on File in the action bar",
       [&] { QTest::mouseClick(bar(), Qt::LeftButton, {}, fileMenuOnTheBar()); },
       [] { return QApplication::activePopupWidget() != nullptr; }},
  };
  ASSERT_FALSE(fileMenuOnTheBar().isNull());
  for (const Case& c : cases) {
    WinSetFocus(HWND_DESKTOP, item(IDC_AMOUNT));
    post();
    EXPECT_TRUE(notebookWidget()->isEnabled() && bar()->isEnabled())
        << c.name << ": nothing greys at once";
    c.give();
    EXPECT_FALSE(c.taken()) << c.name << " reached the interface while the task was pending";
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    ASSERT_TRUE(waitForTasks()) << c.name;
    EXPECT_EQ(ctx().windows->tasksPending, 0) << c.name;
    EXPECT_TRUE(clicks.isEmpty()) << c.name;
  }
  // Each input is one the interface takes once no task is pending.
  for (const Case& c : cases) {
    WinSetFocus(HWND_DESKTOP, item(IDC_AMOUNT));
    c.give();
    EXPECT_TRUE(c.taken()) << c.name << " with no task pending";
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    dispatchPosted();
    ASSERT_TRUE(waitForTasks()) << c.name;
  }
}

TEST_F(TaskInput, ATaskThatOutlastsTheDelayGreysThePagesAndTheActionBar) {
  post();
  ASSERT_TRUE(notebookWidget()->isEnabled());
  pm::applyDeferredGreying();
  EXPECT_FALSE(notebookWidget()->isEnabled());
  EXPECT_FALSE(clear()->isEnabled());
  EXPECT_FALSE(bar()->isEnabled());
  ASSERT_TRUE(waitForTasks());
  EXPECT_TRUE(notebookWidget()->isEnabled());
  EXPECT_TRUE(clear()->isEnabled());
  EXPECT_TRUE(bar()->isEnabled());
}

TEST_F(TaskInput, AShortTaskRepaintsNoPage) {
  // However loaded the machine, the task ends within the delay.
  pm::setDeferredGreyingDelay(24 * 60 * 60 * 1000);
  settle();
  test::PaintCounter counter(notebookWidget());
  post();
  ASSERT_TRUE(waitForTasks());
  settle();
  EXPECT_EQ(counter.paints, 0);
}

}  // namespace
