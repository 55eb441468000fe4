// The schedule's popup menu opens where the user looks: at the pointer for the mouse's right
// button, by the cursored row for Shift+F10 and the Menu key, wherever the pointer was left.
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"

namespace {

enum class Pointer { FarCorner, OverAnotherRow };
// rowOf turns these into row 0, row count / 2 and row count - 1; with 370 rows that is 0, 185 and
// 369.
enum class Cursor { First, Scrolled, Last };
enum class Key { ShiftF10, Menu };

// A test puts the cursor on a row with putCursorOn, places the pointer, raises the menu and
// compares its geometry with screen coordinates. putCursorOn comes first because rowOnScreen and
// awayFrom measure the row where it is currently scrolled to.
class SchedulePopup : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    makeReadyLoan(100000, 6, 30);
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
  }
  void TearDown() override {
    closeMenu();
    // TearDown also runs when an assertion in SetUp failed, so the program or its worker thread
    // may not exist yet.
    if (program && ctx().windows->workerThread) {
      boxAnswers.assign(4, MBID_NO);
      EXPECT_TRUE(closeAndRunToEnd());
    }
    ProgramTest::TearDown();
  }
  QTableView* view() {
    return test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>("rightPane");
  }
  // The row's first visible column: visualRect gives an empty rectangle for a cell in a hidden
  // column, and the positions worked out from it would be meaningless.
  QModelIndex cell(int row) {
    QTableView* v = view();
    int column = 0;
    while (v->isColumnHidden(column))
      ++column;
    return v->model()->index(row, column);
  }
  int rowOf(Cursor c) {
    const int rows = view()->model()->rowCount();
    return c == Cursor::First ? 0 : c == Cursor::Scrolled ? rows / 2 : rows - 1;
  }
  void putCursorOn(int row) {
    QTableView* v = view();
    v->setFocus();
    // NoUpdate moves the current cell and leaves the selection as it was.
    v->selectionModel()->setCurrentIndex(cell(row), QItemSelectionModel::NoUpdate);
    v->scrollTo(cell(row));
    dispatchPosted();
  }
  // The row across the pane, on the screen.
  QRect rowOnScreen(int row) {
    QTableView* v = view();
    const QRect r = v->visualRect(cell(row));
    // Only the top and height come from the cell; the left edge and width are the viewport's, so
    // the rectangle spans the pane.
    return {v->viewport()->mapToGlobal(QPoint(0, r.top())),
            QSize(v->viewport()->width(), r.height())};
  }
  // A point of the pane well away from the row.
  QPoint awayFrom(int row) {
    QTableView* v = view();
    const int y = v->visualRect(cell(row)).center().y();
    const int height = v->viewport()->height();
    // In a viewport 400 high, a row centred at 12 gives y 390 and one centred at 385 gives y 10.
    return v->viewport()->mapToGlobal(QPoint(20, y < height / 2 ? height - 10 : 10));
  }
  void pressKey(Key k) {
    QTableView* v = view();
    if (k == Key::ShiftF10) {
      QTest::keyClick(v, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      // The event carries the view's centre as its position, not the row's, so a menu opened
      // simply at the event's position would miss the first and last rows.
      QContextMenuEvent e(QContextMenuEvent::Keyboard, v->rect().center(),
                          v->mapToGlobal(v->rect().center()));
      QApplication::sendEvent(v, &e);
    }
    dispatchPosted();
  }
  // Null when no popup is open, and also when the active popup is not a QMenu.
  QMenu* openedMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  void closeMenu() {
    if (QMenu* m = openedMenu()) m->close();
    dispatchPosted();
  }
};

TEST_F(SchedulePopup, AKeyOpensTheMenuByTheCursoredRowWhereverThePointerIs) {
  struct Case {
    const char* name;
    Pointer pointer;
    Cursor cursor;
    Key key;
  };
  // Each cursor row meets both pointer places, and the keys alternate so that each row and each
  // pointer place is tried with both keys.
  const Case cases[] = {
      {"first row, pointer in the far corner", Pointer::FarCorner, Cursor::First, Key::ShiftF10},
      {"first row, pointer over another row", Pointer::OverAnotherRow, Cursor::First, Key::Menu},
      {"scrolled row, pointer in the far corner", Pointer::FarCorner, Cursor::Scrolled, Key::Menu},
      {"scrolled row, pointer over another row", Pointer::OverAnotherRow, Cursor::Scrolled,
       Key::ShiftF10},
      {"last row, pointer in the far corner", Pointer::FarCorner, Cursor::Last, Key::ShiftF10},
      {"last row, pointer over another row", Pointer::OverAnotherRow, Cursor::Last, Key::Menu},
  };
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QWidget* container = test::widgetOf(scheduleContainerOf(ctx()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int row = rowOf(c.cursor);
    putCursorOn(row);
    QCursor::setPos(c.pointer == Pointer::FarCorner ? screen.bottomRight() : awayFrom(row));
    pressKey(c.key);
    QMenu* menu = openedMenu();
    ASSERT_NE(menu, nullptr) << "no popup menu";
    const QRect at = menu->geometry();
    const QRect line = rowOnScreen(row);
    const QRect area(container->mapToGlobal(QPoint(0, 0)), container->size());
    // Either left corner will do, since a menu that opens upwards has its bottom edge by the row.
    EXPECT_TRUE(area.contains(at.topLeft()) || area.contains(at.bottomLeft()))
        << "menu at " << at.x() << "," << at.y() << ", container " << area.x() << "," << area.y()
        << " " << area.width() << "x" << area.height();
    // Below the row, or above it where the screen ends first.
    const bool below = at.top() >= line.top() && at.top() <= line.bottom() + 3;
    // For a row at 500..519, a menu above may end at 497..519, and one below may start at
    // 500..522.
    const bool above = at.bottom() >= line.top() - 3 && at.bottom() <= line.bottom();
    EXPECT_TRUE(below || above) << "menu " << at.top() << ".." << at.bottom() << ", row "
                                << line.top() << ".." << line.bottom();
    // A menu still open would be found by openedMenu in the next case and pass for the new one.
    closeMenu();
  }
}

TEST_F(SchedulePopup, TheRightButtonOpensTheMenuAtThePointer) {
  for (Cursor cursor : {Cursor::First, Cursor::Scrolled}) {
    const int row = rowOf(cursor);
    putCursorOn(row);
    QTableView* v = view();
    const QPoint pointer = awayFrom(row);
    QCursor::setPos(pointer);
    // The event needs the same point twice, in the viewport's coordinates and in the screen's, and
    // goes to the viewport because the first are relative to it.
    QContextMenuEvent e(QContextMenuEvent::Mouse, v->viewport()->mapFromGlobal(pointer), pointer);
    QApplication::sendEvent(v->viewport(), &e);
    dispatchPosted();
    QMenu* menu = openedMenu();
    ASSERT_NE(menu, nullptr) << "no popup menu";
    // No tolerance here, unlike the keyboard test: the menu's top left corner must be the
    // pointer's exact pixel.
    EXPECT_EQ(menu->geometry().topLeft(), pointer);
    closeMenu();
  }
}

}  // namespace
