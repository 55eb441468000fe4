// The schedule page as the user meets it, by the keyboard and the mouse: Tab reaches the table,
// its rows select as a desktop list's do, and the Edit Payments dialog names the payments it will
// change, which are the ones the user chose and no others.
#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "engine/loan.h"
#include "engine/payment_edit.h"
#include "engine/schedule.h"
#include "platform/win/container.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"

namespace {

using Rows = std::set<int>;

class ScheduleKeys : public test::DialogDrivenProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    makeReadyLoan(100000, 6, 30);
    WinSetFocus(HWND_DESKTOP, ctx().windows->notebook);
    dispatchPosted();
    // From the tabs to the schedule page, as the user turns to it.
    for (int k = 0; k < 3; ++k)
      keyOnFocus(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_TRUE(waitForTasks());
    ASSERT_EQ(ctx().windows->currentPageIndex, PAGE_SCHEDULE);
    driveDialogs([this] { driveDialog(); });
  }
  void keyOnFocus(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, k, m);
    dispatchPosted();
  }
  QTableView* view() {
    return test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>("rightPane");
  }
  std::vector<ScheduleRecord*> records() {
    std::vector<ScheduleRecord*> out;
    MRESULT r = WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYRECORD, nullptr,
                           MPFROM2SHORT(CMA_FIRST, CMA_ITEMORDER));
    while (r && r != reinterpret_cast<MRESULT>(-1)) {
      out.push_back(static_cast<ScheduleRecord*>(r));
      r = WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYRECORD, r,
                     MPFROM2SHORT(CMA_NEXT, CMA_ITEMORDER));
    }
    return out;
  }
  // The row of payment n in the table.
  int rowOf(std::int32_t n) {
    const auto all = records();
    for (std::size_t k = 0; k < all.size(); ++k)
      if (all[k]->line->kind == kPaymentLine && all[k]->line->paymentNumber == n)
        return static_cast<int>(k);
    ADD_FAILURE() << "no payment " << n;
    return -1;
  }
  Rows selectedRows() {
    Rows out;
    const auto all = records();
    for (std::size_t k = 0; k < all.size(); ++k)
      if (all[k]->core.flRecordAttr & CRA_SELECTED) out.insert(static_cast<int>(k));
    return out;
  }
  Rows rowsOfPayments(std::int32_t first, std::int32_t last) {
    Rows out;
    for (int r = rowOf(first); r <= rowOf(last); ++r)
      out.insert(r);
    return out;
  }
  // A click on payment n's row, scrolled into view as the user scrolls to it.
  void clickPayment(std::int32_t n, Qt::KeyboardModifiers m = Qt::NoModifier,
                    const char* pane = "rightPane") {
    QTableView* v = test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>(pane);
    int column = 0;
    while (v->isColumnHidden(column))
      ++column;
    const QModelIndex at = v->model()->index(rowOf(n), column);
    v->scrollTo(at);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, m, v->visualRect(at).center());
    dispatchPosted();
  }
  bool rowInView(int row) {
    QTableView* v = view();
    const int y = v->rowViewportPosition(row);
    return y >= 0 && y < v->viewport()->height();
  }
  void command(USHORT id) {
    WinSendMsg(page(PAGE_SCHEDULE), WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    ASSERT_TRUE(waitForTasks());
  }
  // What the user reads in the next Edit Payments dialog, and the button then clicked.
  void inDialog(USHORT radio, USHORT button) {
    dialogSteps_.push_back([this, radio, button](HWND dlg) {
      char text[128] = {};
      WinQueryDlgItemText(dlg, IDC_PAYMENTS_NAMED, sizeof text, text);
      dialogTexts.push_back(text);
      for (USHORT id : {radio, button})
        if (auto* b = qobject_cast<QAbstractButton*>(test::widgetOf(WinWindowFromID(dlg, id))))
          b->click();
    });
  }
  std::vector<std::string> dialogTexts;

 private:
  void driveDialog() {
    if (dialogSteps_.empty()) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const HWND h = w->property(pm::kHwndProperty).toUInt();
      if (h && w->isVisible() && WinQueryWindowUShortId(h) == DLG_EDIT_PAYMENTS) {
        const auto step = std::move(dialogSteps_.front());
        dialogSteps_.pop_front();
        step(h);
        return;
      }
    }
  }
  std::deque<std::function<void(HWND)>> dialogSteps_;
};

TEST_F(ScheduleKeys, TabFromTheTabsReachesTheTable) {
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), ctx().windows->notebook);
  keyOnFocus(Qt::Key_Tab);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), scheduleContainerOf(ctx()));
  EXPECT_EQ(QApplication::focusWidget(), view());
  // There the arrow keys move through the rows.
  const int before = view()->currentIndex().row();
  keyOnFocus(Qt::Key_Down);
  EXPECT_EQ(view()->currentIndex().row(), before + 1);
}

// A click selects its row alone, however far the user scrolled from the rows chosen before;
// Ctrl+click adds or removes one; Edit then changes exactly those payments, and says which.
TEST_F(ScheduleKeys, ClicksSelectAsADesktopListAndEditChangesOnlyThose) {
  clickPayment(5);
  clickPayment(60);
  EXPECT_FALSE(rowInView(rowOf(5))) << "payment 5 scrolled out of view";
  EXPECT_EQ(selectedRows(), Rows{rowOf(60)}) << "payment 5 stayed selected out of view";
  clickPayment(5, Qt::ControlModifier);
  EXPECT_EQ(selectedRows(), (Rows{rowOf(5), rowOf(60)}));
  clickPayment(350, Qt::ControlModifier);
  clickPayment(350, Qt::ControlModifier);
  EXPECT_EQ(selectedRows(), (Rows{rowOf(5), rowOf(60)})) << "Ctrl+click again removes a row";

  inDialog(IDC_PAYMENT_X2, DID_OK_BUTTON);
  command(IDM_EDIT);
  ASSERT_EQ(dialogTexts.size(), 1u);
  EXPECT_EQ(dialogTexts[0], "Payments 5 and 60");
  EXPECT_EQ(ctx().documents.loan->edits.count, 2);
  for (std::int32_t n : {5, 60}) {
    const PaymentEdit* e = findEdit(*ctx().documents.loan, n);
    ASSERT_NE(e, nullptr) << n;
    EXPECT_EQ(e->kind, kEditPaymentX2) << n;
  }
}

// A double click edits the payment clicked, whatever was selected before, and says which.
TEST_F(ScheduleKeys, ADoubleClickEditsThatPaymentAlone) {
  clickPayment(12);
  clickPayment(20, Qt::ShiftModifier);
  QTableView* v = view();
  int column = 0;
  while (v->isColumnHidden(column))
    ++column;
  const QModelIndex at = v->model()->index(rowOf(7), column);
  v->scrollTo(at);
  inDialog(IDC_PAYMENT_X3, DID_OK_BUTTON);
  // The first click of the two, then the second as the double click.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(at).center());
  QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(at).center());
  ASSERT_TRUE(waitForTasks());
  ASSERT_EQ(dialogTexts.size(), 1u);
  EXPECT_EQ(dialogTexts[0], "Payment 7");
  EXPECT_EQ(ctx().documents.loan->edits.count, 1);
  const PaymentEdit* e = findEdit(*ctx().documents.loan, 7);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, kEditPaymentX3);
}

struct RangeCase {
  const char* name;
  std::function<void()> choose;
  std::function<Rows()> selected;
};

TEST_F(ScheduleKeys, ShiftExtendsARangeAndSpaceTogglesTheCursoredRow) {
  const RangeCase cases[] = {
      {"Shift+click",
       [this] {
         clickPayment(12);
         clickPayment(48, Qt::ShiftModifier);
       },
       [this] { return rowsOfPayments(12, 48); }},
      {"Shift+click back over the row chosen",
       [this] {
         clickPayment(200);
         clickPayment(190, Qt::ShiftModifier);
         clickPayment(195, Qt::ShiftModifier);
       },
       [this] { return rowsOfPayments(195, 200); }},
      {"Shift+click in the other pane",
       [this] {
         clickPayment(30, Qt::NoModifier, "leftPane");
         clickPayment(40, Qt::ShiftModifier);
       },
       [this] { return rowsOfPayments(30, 40); }},
      {"Shift+arrows",
       [this] {
         clickPayment(3);
         keyOnFocus(Qt::Key_Down, Qt::ShiftModifier);
         keyOnFocus(Qt::Key_Down, Qt::ShiftModifier);
       },
       [this] {
         const int r = rowOf(3);
         return Rows{r, r + 1, r + 2};
       }},
      {"a plain arrow selects its row alone",
       [this] {
         clickPayment(100);
         clickPayment(102, Qt::ShiftModifier);
         keyOnFocus(Qt::Key_Down);
       },
       [this] { return Rows{rowOf(102) + 1}; }},
  };
  for (const auto& c : cases) {
    c.choose();
    EXPECT_EQ(selectedRows(), c.selected()) << c.name;
  }

  // Space toggles the cursored row, the others stay.
  clickPayment(20);
  clickPayment(22, Qt::ShiftModifier);
  keyOnFocus(Qt::Key_Space);
  EXPECT_EQ(selectedRows(), (Rows{rowOf(20), rowOf(21)}));
  keyOnFocus(Qt::Key_Space);
  EXPECT_EQ(selectedRows(), (Rows{rowOf(20), rowOf(21), rowOf(22)}));

  clickPayment(12);
  clickPayment(48, Qt::ShiftModifier);
  inDialog(IDC_PAYMENT_X1, DID_CANCEL_BUTTON);
  command(IDM_EDIT);
  ASSERT_EQ(dialogTexts.size(), 1u);
  EXPECT_EQ(dialogTexts[0], "Payments 12 to 48, 37 payments");
  EXPECT_EQ(ctx().documents.loan->edits.count, 0) << "cancelled";
}

}  // namespace
