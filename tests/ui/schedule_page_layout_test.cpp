// The schedule page as it shows at the window's first size: a long schedule read to its end by
// keyboard, and the columns of every language's schedule side by side.
#include <QHeaderView>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "ui/page_index.h"

namespace {

class ScheduleLayout : public test::ProgramTest {
 protected:
  // The schedule of a loan over `years`, monthly, on its page.
  void openSchedule(int years, const std::vector<std::string>& arguments = {}) {
    ASSERT_TRUE(startReady(arguments));
    makeReadyLoan(200000, 6.5, years);
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
  }
  void TearDown() override {
    if (program) closeAndRunToEnd();
    ProgramTest::TearDown();
  }
  QTableView* pane(const char* name) {
    return test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>(name);
  }
  static int titleNeeds(QHeaderView* header, const QString& title) {
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = title;
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, {}, header).width();
  }
  static bool showsLastRecordWhole(QTableView* v) {
    const int last = v->model()->rowCount() - 1;
    const int top = v->rowViewportPosition(last);
    return top >= 0 && top + v->rowHeight(last) <= v->viewport()->height();
  }
};

// End and Home move within the schedule; Ctrl+End and Ctrl+Home stay the frame's page turns,
// even while the schedule has the focus.
TEST_F(ScheduleLayout, EndInTheScheduleGoesToItsLastLineAndCtrlEndToTheLastPage) {
  openSchedule(30);
  QTableView* right = pane("rightPane");
  ASSERT_GT(right->model()->rowCount(), 360);
  WinSetFocus(HWND_DESKTOP, scheduleContainerOf(ctx()));
  QTest::keyClick(right, Qt::Key_End);
  dispatchPosted();
  QApplication::processEvents();
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_SCHEDULE});
  EXPECT_TRUE(showsLastRecordWhole(right));
  EXPECT_TRUE(showsLastRecordWhole(pane("leftPane")));
  QTest::keyClick(right, Qt::Key_Home);
  dispatchPosted();
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_SCHEDULE});
  EXPECT_EQ(right->rowViewportPosition(0), 0);

  QTest::keyClick(right, Qt::Key_End, Qt::ControlModifier);
  dispatchPosted();
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_PRINTER_SETUP});
}

// At the window's first size every column shows without scrolling across, with its title whole,
// in each language.
TEST_F(ScheduleLayout, EveryColumnShowsAtTheFirstWindowSize) {
  for (const char* language : {"/E", "/F", "/G"}) {
    SCOPED_TRACE(language);
    openSchedule(30, {language});
    for (const char* name : {"leftPane", "rightPane"}) {
      QTableView* v = pane(name);
      int columns = 0;
      for (int c = 0; c < v->model()->columnCount(); ++c)
        if (!v->isColumnHidden(c)) {
          columns += v->columnWidth(c);
          const QString title = v->model()->headerData(c, Qt::Horizontal).toString();
          EXPECT_GE(v->columnWidth(c), titleNeeds(v->horizontalHeader(), title))
              << title.toStdString() << " shows whole";
        }
      EXPECT_LE(columns, v->viewport()->width()) << name;
    }
    closeAndRunToEnd();
    program.reset();
  }
}

}  // namespace
