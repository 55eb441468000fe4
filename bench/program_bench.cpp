// Edit All (payment x 1 on every payment) of the largest loan through the running program: the
// schedule page's request posted to the worker thread, the edit and the rebuild on the worker's
// copy, the result swapped into the loan and the container, the message line's progress, up to
// the task's end. In the same run the engine's own rebuild of the repayment with the same edits.
// Target: the program within 5 x the engine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/edit_index.h"
#include "engine/loan.h"
#include "engine/schedule.h"
#include "engine/solver.h"
#include "platform/win/message_box.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "ui/app_context.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/program.h"
#include "ui/program_windows.h"
#include "ui/schedule_view.h"
#include "ui/worker_tasks.h"

namespace {

// The largest loan the calculator page allows: weekly payments over 99 years and 11 months.
void makeLargestLoan(Loan& loan) {
  loan.setLoanDate(Date(1, 15, 1996));
  loan.setPaymentFrequency(kPayWeekly);
  loan.setPeriod(99, 11);
  loan.setAnnualRate(7.25);
  loan.setAmount(250000);
  solvePayment(loan);
}

PaymentEdit timesOne(const Loan& loan) {
  PaymentEdit edit;
  edit.scheduledPayment = edit.plannedPayment = loan.payment;
  setEditKind(edit, kEditPaymentX1, 0);
  edit.paymentNumber = 1;
  return edit;
}

// A private profile folder, so that the run leaves the user's settings alone.
class ScratchProfile {
 public:
  ScratchProfile() {
    char name[] = "/tmp/kavro-bench-XXXXXX";
    if (mkdtemp(name)) folder_ = name;
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  ~ScratchProfile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

bool dispatchUntilIdle(Program& program) {
  AppContext& ctx = program.context();
  QMSG q;
  while (ctx.windows->tasksPending > 0 || !WinIsWindowEnabled(ctx.windows->notebook) ||
         !ctx.windows->workerWindow) {
    if (!WinGetMsg(program.anchorBlock(), &q, NULLHANDLE, 0, 0)) return false;
    WinDispatchMsg(program.anchorBlock(), &q);
  }
  return true;
}

void BM_EditAllThroughTheProgram(benchmark::State& state) {
  ScratchProfile profile;
  pm::setMessageBoxHook([](const pm::MessageBoxRequest&) { return ULONG{MBID_OK}; });
  const char* argv[] = {"kavro"};
  Program program(1, argv);
  if (!program.start() || !dispatchUntilIdle(program)) {
    state.SkipWithError("kavro did not start");
    return;
  }
  AppContext& ctx = program.context();
  makeLargestLoan(*ctx.documents.loan);
  WinSendMsg(ctx.windows->notebook, BKM_TURNTOPAGE, MPFROMLONG(ctx.windows->pageIds[PAGE_SCHEDULE]),
             nullptr);
  dispatchUntilIdle(program);
  const PaymentEdit edit = timesOne(*ctx.documents.loan);
  for (auto _ : state) {
    postWorkerTask(ctx, UM_EDIT_ALL, postedEditRequest(ctx, edit, true));
    if (!dispatchUntilIdle(program)) {
      state.SkipWithError("the program quit");
      break;
    }
  }
  state.counters["lines"] = ctx.documents.loan->lines.count;
  state.counters["edits"] = ctx.documents.loan->edits.count;
  WinSendMsg(ctx.windows->clientWindow, WM_CLOSE, nullptr, nullptr);
  program.run();
  pm::setMessageBoxHook({});
}
BENCHMARK(BM_EditAllThroughTheProgram)->Unit(benchmark::kMillisecond);

void BM_EngineRebuildEditAll(benchmark::State& state) {
  Loan loan;
  makeLargestLoan(loan);
  buildSchedules(loan);
  std::vector<std::int32_t> payments;
  for (const ScheduleLine* line = loan.lines.first; line; line = line->next)
    if (line->kind == kPaymentLine) payments.push_back(line->paymentNumber);
  editPayments(loan, timesOne(loan), payments);
  for (auto _ : state)
    benchmark::DoNotOptimize(rebuildRepayment(loan));
  state.counters["lines"] = loan.lines.count;
  state.counters["edits"] = loan.edits.count;
}
BENCHMARK(BM_EngineRebuildEditAll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
