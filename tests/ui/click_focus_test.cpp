// A field the user clicks takes the keys in the program as well, also when the main window is not
// active yet as the click comes: after a message box, with no window manager to activate the
// window again, Tab and the commit of the field must start from the field clicked.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "engine/loan.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/page_index.h"

namespace {

class ClickFocus : public test::ActiveCalculatorTest {
 protected:
  // The keys go to the focus widget of the main window, active or not, as the X server sends
  // them to the window under the pointer.
  QWidget* keyTarget() const { return test::widgetOf(frame())->window()->focusWidget(); }
  void click(USHORT id) {
    QTest::mouseClick(test::inputWidgetOf(item(id)), Qt::LeftButton);
    dispatchPosted();
  }
};

// Answers the next real box with No once it is up.
class NoAnswerer {
 public:
  NoAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      timer_.stop();
      text = box->text().toStdString();
      if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
    });
    timer_.start(10);
  }

  std::string text;  // of the box answered

 private:
  QTimer timer_;
};

TEST_F(ClickFocus, TheAmountTypedAfterFileNewIsKept) {
  const struct {
    const char* name;
    bool realBox;  // else the fixture answers, and another window keeps the keys
  } cases[] = {{"another window active after the box", false}, {"a real box", true}};
  for (const auto& c : cases) {
    click(IDC_PAYMENT);
    QTest::keyClicks(keyTarget(), "5");
    QAction* fileNew = menuAction("&New");
    ASSERT_NE(fileNew, nullptr);
    QWidget other;
    if (c.realBox) {
      pm::setMessageBoxHook({});
      const NoAnswerer user;
      fileNew->trigger();
      dispatchPosted();
      answerBoxes();
      EXPECT_EQ(user.text, "Loan has changed. Do you wish to save first?") << c.name;
    } else {
      boxAnswers = {MBID_NO};
      fileNew->trigger();
      dispatchPosted();
      ASSERT_FALSE(boxes.empty()) << c.name;
      EXPECT_EQ(boxes.back().text, "Loan has changed. Do you wish to save first?") << c.name;
      other.show();
      other.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&other)) << c.name;
    }
    ASSERT_TRUE(waitForTasks());
    dispatchPosted();
    click(IDC_AMOUNT);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_AMOUNT)) << c.name;
    // The desktop activates the window clicked.
    test::widgetOf(frame())->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame()))) << c.name;
    QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keyTarget(), "10000");
    QTest::keyClick(keyTarget(), Qt::Key_Tab);
    dispatchPosted();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_RATE)) << c.name;
    turnTo(PAGE_SCHEDULE);
    turnTo(PAGE_CALCULATOR);
    EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 10000) << c.name;
    // The next case starts from a loan changed again.
    ctx().documents.loan->changed = true;
  }
}

}  // namespace
