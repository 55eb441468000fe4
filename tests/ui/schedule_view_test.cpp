// The schedule view never paints a text the worker is rewriting, nor a line that has been freed:
// the view is painted over and over while the worker rebuilds the schedule, builds a shorter
// loan and a longer one again, and the window thread swaps each result in. Under AddressSanitizer a
// freed line read would fail, and under ThreadSanitizer a text read while the worker writes it.
#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/loan.h"
#include "engine/solver.h"
#include "platform/win/container.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"
#include "ui/worker_tasks.h"

namespace {

class ScheduleViewPaints : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    ASSERT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame())));
  }
  void TearDown() override {
    painter_.reset();
    if (program && ctx().windows->workerThread) {
      EXPECT_TRUE(closeAndRunToEnd());
    }
    ProgramTest::TearDown();
  }
  QTableView* pane(const char* name) {
    return test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>(name);
  }
  // Paints both panes and reads the visible texts.
  void paintAndRead() {
    for (QTableView* v : {pane("leftPane"), pane("rightPane")}) {
      v->viewport()->repaint();
      const QAbstractItemModel* m = v->model();
      for (int r = 0; r < std::min(m->rowCount(), 30); ++r)
        (void)m->data(m->index(r, 2)).toString();
    }
    if (ctx().windows->tasksPending > 0) ++paintsDuringTasks;
  }
  // ... as fast as the loop lets it.
  void keepPainting() {
    painter_ = std::make_unique<QTimer>();
    QObject::connect(painter_.get(), &QTimer::timeout, [this] { paintAndRead(); });
    painter_->start(0);
  }
  void setTerm(int years) {
    turnTo(PAGE_CALCULATOR);
    Loan& loan = *ctx().documents.loan;
    loan.setPeriod(years, 0);
    loan.setPayment(0);
    loan.setFigureState(kPaymentFigure, kEmpty);
    ASSERT_TRUE(solvePayment(loan));
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
  }
  // One paint at least while the task is pending, however quick the worker is.
  void runTask(ULONG task, MPARAM mp1 = nullptr) {
    ASSERT_TRUE(postWorkerTask(ctx(), task, mp1));
    if (painter_) paintAndRead();
    ASSERT_TRUE(waitForTasks());
  }
  // What the view shows is what the lines hold once the worker is done.
  void expectViewMatchesLines() {
    const QAbstractItemModel* m = pane("rightPane")->model();
    ASSERT_EQ(m->rowCount(), ctx().documents.loan->lines.count);
    const ScheduleLine* line = ctx().documents.loan->lines.first;
    for (int r = 0; r < m->rowCount() && line; ++r, line = line->next)
      ASSERT_EQ(m->data(m->index(r, 6)).toString().toStdString(), line->columnText[kPlannedBalance])
          << "row " << r;
  }

  int paintsDuringTasks = 0;

 private:
  std::unique_ptr<QTimer> painter_;
};

TEST_F(ScheduleViewPaints, PaintsDuringRebuildsAndTruncationsReadNothingBeingChanged) {
  makeReadyLoan(150000, 7.5, 30);
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  keepPainting();
  const int terms[] = {1, 30, 5, 20, 2, 30};
  for (int years : terms) {
    setTerm(years);
    expectViewMatchesLines();
    PaymentEdit edit;
    edit.kind = kEditPaymentX2;
    edit.scheduledPayment = ctx().documents.loan->payment;
    runTask(UM_EDIT_ALL, postedEditRequest(ctx(), edit, true));
    expectViewMatchesLines();
    runTask(UM_RESET_PAYMENTS, postedSelection(ctx()));
    expectViewMatchesLines();
  }
  EXPECT_GT(paintsDuringTasks, 0) << "the view was painted while the worker worked";
}

}  // namespace
