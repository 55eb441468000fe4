// Every task of the worker through the real worker thread: what it does to the documents and
// the schedule view, and the texts of the message line with their colours, in order.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/loan.h"
#include "engine/schedule.h"
#include "platform/spl/spl.h"
#include "platform/win/alarm.h"
#include "platform/win/container.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "print/print_setup.h"
#include "program_fixture.h"
#include "storage/profile.h"
#include "tests/support/small_filesystem.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"
#include "ui/worker_tasks.h"
#include "worksheets/affordability_worksheet.h"

namespace {

using Texts = std::vector<test::LineText>;

test::LineText red(const std::string& text) {
  return {text, true};
}
const test::LineText kTaskComplete{"Task complete.", false};
const test::LineText kOnLpt1{"Printed on the line printer LPT1.", false};

std::string contentsOf(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A line printer that keeps every job: a FIFO whose reader collects what the jobs write.
class FifoPrinter {
 public:
  explicit FifoPrinter(std::string path) : path_(std::move(path)) {
    EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
    reader_ = std::thread([this] {
      for (;;) {
        const int fd = open(path_.c_str(), O_RDONLY);
        if (fd < 0) return;
        char buffer[4096];
        ssize_t n;
        std::string job;
        while ((n = read(fd, buffer, sizeof buffer)) > 0)
          job.append(buffer, static_cast<std::size_t>(n));
        close(fd);
        const bool stop = job.ends_with(kStop);
        if (stop) job.resize(job.size() - (sizeof kStop - 1));
        std::lock_guard lock(mutex_);
        received_ += job;
        if (stop) return;
      }
    });
  }
  ~FifoPrinter() { finish(); }
  // Tells the reader to stop after what the jobs wrote and waits for it: everything the jobs
  // wrote, in order. Jobs that follow each other closely may reach the reader as one.
  std::string finish() {
    if (reader_.joinable()) {
      const int fd = open(path_.c_str(), O_WRONLY);
      if (fd >= 0) {
        EXPECT_EQ(write(fd, kStop, sizeof kStop - 1), static_cast<ssize_t>(sizeof kStop - 1));
        close(fd);
      }
      reader_.join();
    }
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  static constexpr char kStop[] = "stop";
  std::string path_;
  mutable std::mutex mutex_;
  std::string received_;
  std::thread reader_;
};

class WorkerTasks : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
  }
  void TearDown() override {
    if (program && ctx().windows->workerThread) {
      EXPECT_TRUE(closeAndRunToEnd());
    }
    ProgramTest::TearDown();
  }
  // Hands the task over as the program does and runs the loop until it is done; the interface
  // is disabled from the post to the task's end.
  void runTask(ULONG task, MPARAM mp1 = nullptr) {
    lineTexts.clear();
    ASSERT_TRUE(postWorkerTask(ctx(), task, mp1));
    EXPECT_FALSE(WinIsWindowEnabled(ctx().windows->notebook));
    EXPECT_FALSE(WinIsWindowEnabled(ctx().windows->menuWindow));
    ASSERT_TRUE(waitForTasks());
    EXPECT_TRUE(WinIsWindowEnabled(ctx().windows->notebook));
    EXPECT_TRUE(WinIsWindowEnabled(ctx().windows->menuWindow));
    EXPECT_FALSE(ctx().windows->busy);
  }
  // The schedule page on top with the view filled from a ready loan.
  void showSchedule(double amount, double rate, int years) {
    makeReadyLoan(amount, rate, years);
    lineTexts.clear();
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
    ASSERT_EQ(recordCount(), static_cast<ULONG>(ctx().documents.loan->lines.count));
  }
  ULONG recordCount() {
    CNRINFO info{};
    info.cb = sizeof info;
    WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYCNRINFO, &info, MPFROMLONG(sizeof info));
    return info.cRecords;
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
  void select(ScheduleRecord* r) {
    WinSendMsg(scheduleContainerOf(ctx()), CM_SETRECORDEMPHASIS, r,
               MPFROM2SHORT(TRUE, CRA_SELECTED));
  }
  int selectedCount() {
    int n = 0;
    for (auto* r : records())
      if (r->core.flRecordAttr & CRA_SELECTED) ++n;
    return n;
  }
  // The first n records of payment lines (kind 3), or of the other lines.
  std::vector<ScheduleRecord*> recordsOfLines(bool payments, std::size_t n) {
    std::vector<ScheduleRecord*> out;
    for (auto* r : records())
      if ((r->line->kind == kPaymentLine) == payments && out.size() < n) out.push_back(r);
    return out;
  }
  std::unique_ptr<PaymentEdit> editOf(std::uint8_t kind, double planned, double lateCharge) {
    auto e = std::make_unique<PaymentEdit>();
    e->kind = kind;
    e->scheduledPayment = ctx().documents.loan->payment;
    e->plannedPayment = planned;
    e->lateCharge = lateCharge;
    e->paymentNumber = 1;
    return e;
  }
  void useLinePrinter() {
    PrintSetup setup = defaultPrintSetup();
    setup.useDriver = 0;
    setup.port = 1;
    savePrintSetup(*ctx().profile, setup);
  }
  void usePdfQueueIn(const std::string& files) {
    PrintSetup setup = defaultPrintSetup();
    setup.useDriver = 1;
    savePrintSetup(*ctx().profile, setup);
    std::filesystem::create_directory(files);
    ctx().profile->WriteKey(kFilesKey, files.c_str(), static_cast<ULONG>(files.size() + 1));
    for (PrinterInfo* printer :
         {&ctx().documents.loanPrinter, &ctx().documents.affordabilityPrinter,
          &ctx().documents.vulnerabilityPrinter})
      printer->setQueueName(kPdfQueueName);
  }
};

TEST_F(WorkerTasks, BuildOnTheSchedulePageFillsTheViewWithOneRecordPerLine) {
  makeReadyLoan(10000, 12, 1);
  turnToWithoutDispatch(PAGE_SCHEDULE);
  EXPECT_FALSE(WinIsWindowEnabled(ctx().windows->notebook)) << "the turn handed the build over";
  EXPECT_EQ(pageStatus(), "Needs to be recalculated.");
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(lineTexts, (Texts{red("Computing Schedule..."),
                              red("Refreshing Repayment Container..."), kTaskComplete}));
  EXPECT_EQ(pageStatus(), "All values are valid.");
  EXPECT_TRUE(scheduleViewCurrent(ctx()));
  const auto all = records();
  ASSERT_EQ(all.size(), static_cast<std::size_t>(ctx().documents.loan->lines.count));
  const ScheduleLine* line = ctx().documents.loan->lines.first;
  for (ScheduleRecord* r : all) {
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(r->line, line);
    EXPECT_EQ(r->dateText, line->dateText);
    EXPECT_EQ(r->columnTexts[4], line->columnText[kPlannedBalance]);
    line = line->next;
  }
  EXPECT_EQ(alarms.back(), WA_NOTE);
  EXPECT_TRUE(WinIsWindowEnabled(scheduleContainerOf(ctx())));
}

TEST_F(WorkerTasks, BuildWithAnotherPageOnTopLeavesTheViewAndStatusAlone) {
  makeReadyLoan(10000, 12, 1);
  turnTo(PAGE_CALCULATOR);
  const std::string status = pageStatus();
  runTask(UM_BUILD_SCHEDULES);
  EXPECT_EQ(lineTexts, (Texts{red("Computing Schedule..."), kTaskComplete}));
  EXPECT_TRUE(ctx().documents.loan->originalScheduleBuilt());
  EXPECT_EQ(recordCount(), 0u);
  EXPECT_EQ(pageStatus(), status);
}

TEST_F(WorkerTasks, RepaymentRebuildRefreshesTheRecordsInPlace) {
  showSchedule(10000, 12, 1);
  const auto before = records();
  ctx().documents.loan->markRepaymentStale();
  turnTo(PAGE_CALCULATOR);
  lineTexts.clear();
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(lineTexts, (Texts{red("Computing Repayment..."),
                              red("Refreshing Repayment Container..."), kTaskComplete}));
  EXPECT_EQ(records(), before) << "a rebuild keeps the records";
  const ScheduleLine* line = ctx().documents.loan->lines.first;
  for (ScheduleRecord* r : before) {
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(r->line, line) << "each record points at the rebuilt line in its place";
    EXPECT_EQ(r->columnTexts[4], line->columnText[kPlannedBalance]);
    line = line->next;
  }
  EXPECT_EQ(pageStatus(), "All values are valid.");
}

// The selection the task took with it is counted whole: the count is no longer shown every
// twentieth record but as the task's progress goes (ui/task_progress.h).
TEST_F(WorkerTasks, DeselectCountsTheSelectionItTookWithIt) {
  showSchedule(10000, 12, 5);
  const auto all = records();
  ASSERT_GE(all.size(), 45u);
  for (std::size_t k = 0; k < 45; ++k)
    select(all[k]);
  ASSERT_EQ(selectedCount(), 45);
  runTask(UM_DESELECT_ALL, postedSelection(ctx()));
  EXPECT_EQ(lineTexts,
            (Texts{red("Filtering objects..."), red("Deselected 45 records..."), kTaskComplete}));
  EXPECT_EQ(selectedCount(), 0);
}

TEST_F(WorkerTasks, EditOfTheSelectionDoublesItsPaymentsAndSkipsOtherLines) {
  showSchedule(10000, 12, 1);
  const double payment = ctx().documents.loan->payment;
  auto chosen = recordsOfLines(true, 3);
  const auto others = recordsOfLines(false, 1);
  ASSERT_EQ(chosen.size(), 3u);
  ASSERT_EQ(others.size(), 1u);
  for (auto* r : chosen)
    select(r);
  select(others[0]);
  runTask(UM_EDIT_SELECTED, postedEditRequest(ctx(), *editOf(kEditPaymentX2, 0, 5), false));
  EXPECT_EQ(lineTexts, (Texts{red("Setting payments..."), red("Processed 4 records..."),
                              red("Computing Repayment..."), red("Removing selection..."),
                              red("Deselected 4 records..."),
                              red("Refreshing Repayment Container..."), kTaskComplete}));
  EXPECT_EQ(ctx().documents.loan->edits.count, 3);
  for (auto* r : chosen) {
    const PaymentEdit* e = findEdit(*ctx().documents.loan, r->line->paymentNumber);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, kEditPaymentX2);
    EXPECT_DOUBLE_EQ(e->lateCharge, 5);
    EXPECT_NEAR(r->line->column[kPlannedPayment], 2 * payment, 0.005);
  }
  EXPECT_TRUE(ctx().documents.loan->changed);
  EXPECT_TRUE(ctx().documents.loan->repaymentScheduleBuilt());
  EXPECT_EQ(selectedCount(), 0);
  EXPECT_TRUE(scheduleViewCurrent(ctx()));

  // A second edit of a line that has one changes that edit instead of adding another.
  select(chosen[0]);
  runTask(UM_EDIT_SELECTED, postedEditRequest(ctx(), *editOf(kEditEnteredValue, 123.45, 0), false));
  EXPECT_EQ(ctx().documents.loan->edits.count, 3);
  EXPECT_NEAR(chosen[0]->line->column[kPlannedPayment], 123.45, 0.005);
}

TEST_F(WorkerTasks, EditOfOnlyOtherLinesAddsNoEditButStillRebuilds) {
  showSchedule(10000, 12, 1);
  for (auto* r : recordsOfLines(false, 2))
    select(r);
  runTask(UM_EDIT_SELECTED, postedEditRequest(ctx(), *editOf(kEditPaymentX3, 0, 0), false));
  EXPECT_EQ(ctx().documents.loan->edits.count, 0);
  EXPECT_EQ(lineTexts, (Texts{red("Setting payments..."), red("Processed 2 records..."),
                              red("Computing Repayment..."), red("Removing selection..."),
                              red("Deselected 2 records..."),
                              red("Refreshing Repayment Container..."), kTaskComplete}));
}

TEST_F(WorkerTasks, EditAllCountsEveryRecordAndResetRemovesEveryEdit) {
  showSchedule(10000, 12, 2);
  const auto all = records();
  runTask(UM_EDIT_ALL, postedEditRequest(ctx(), *editOf(kEditEnteredValue, 500, 0), true));
  Texts expected{red("Setting payments...")};
  expected.push_back(red("Processed " + std::to_string(all.size()) + " records..."));
  for (const char* t : {"Computing Repayment...", "Removing selection...",
                        "Deselected 0 records...", "Refreshing Repayment Container..."})
    expected.push_back(red(t));
  expected.push_back(kTaskComplete);
  EXPECT_EQ(lineTexts, expected);
  EXPECT_EQ(ctx().documents.loan->edits.count, static_cast<int>(recordsOfLines(true, 1000).size()));

  runTask(UM_RESET_PAYMENTS, postedSelection(ctx()));
  EXPECT_EQ(lineTexts, (Texts{red("Computing Repayment..."), red("Removing selection..."),
                              red("Deselected 0 records..."),
                              red("Refreshing Repayment Container..."), kTaskComplete}));
  EXPECT_EQ(ctx().documents.loan->edits.count, 0);
  EXPECT_NEAR(all[1]->line->column[kPlannedPayment], ctx().documents.loan->payment, 0.005);
}

// A task's sequence, by the trace of every send and post: the task posted in from the window
// thread; while it runs the worker only posts, to the main window: its progress, one result and
// the task's end. Nothing is sent into the window thread's memory, which it changes alone.
TEST_F(WorkerTasks, ATaskIsPostedInAndAnswersWithProgressAndOneResultOnlyByPosts) {
  showSchedule(10000, 12, 2);
  struct Case {
    ULONG task;
    std::function<MPARAM()> parameter;
  };
  const Case cases[] = {
      {UM_EDIT_ALL, [&] { return postedEditRequest(ctx(), *editOf(kEditPaymentX2, 0, 1), true); }},
      {UM_EDIT_SELECTED,
       [&] { return postedEditRequest(ctx(), *editOf(kEditPaymentX3, 0, 0), false); }},
      {UM_DESELECT_ALL, [&] { return postedSelection(ctx()); }},
      {UM_RESET_PAYMENTS, [&] { return postedSelection(ctx()); }},
      {UM_CLEAR_CALCULATOR, [] { return MPARAM{}; }},
      // A build and a rebuild, as a page turn hands them over: the lines made anew in the
      // task's copy and the view filled or refreshed from them once it is swapped in.
      {UM_BUILD_SCHEDULES,
       [&] {
         makeReadyLoan(10000, 12, 2);
         scheduleViewOutdated(ctx());
         return MPARAM{};
       }},
      {UM_BUILD_REPAYMENT,
       [&] {
         ctx().documents.loan->markRepaymentStale();
         scheduleViewOutdated(ctx());
         return MPARAM{};
       }},
  };
  const std::thread::id here = std::this_thread::get_id();
  for (const auto& c : cases) {
    for (auto* r : recordsOfLines(true, 3))
      select(r);
    const MPARAM parameter = c.parameter();
    trace = std::make_unique<pm::MessageTrace>();
    runTask(c.task, parameter);
    const auto calls = trace->calls();
    const auto in = std::find_if(calls.begin(), calls.end(),
                                 [&](const pm::TracedCall& call) { return call.msg == c.task; });
    ASSERT_NE(in, calls.end()) << c.task;
    EXPECT_EQ(in->how, pm::Handover::kPosted);
    EXPECT_EQ(in->hwnd, ctx().windows->workerWindow.load());
    EXPECT_EQ(in->from, here);
    std::vector<ULONG> out;
    for (const auto& call : calls) {
      if (call.from == here) continue;
      EXPECT_EQ(call.how, pm::Handover::kPosted) << "message " << call.msg << " of task " << c.task;
      EXPECT_EQ(call.hwnd, ctx().windows->clientWindow)
          << "message " << call.msg << " of task " << c.task;
      out.push_back(call.msg);
    }
    ASSERT_GE(out.size(), 3u) << c.task;
    EXPECT_EQ(out.back(), UM_TASK_DONE) << c.task;
    EXPECT_EQ(out[out.size() - 2], UM_TASK_RESULT) << c.task;
    EXPECT_EQ(std::count(out.begin(), out.end(), UM_SHOW_PROGRESS),
              static_cast<long>(out.size()) - 2)
        << c.task;
    EXPECT_EQ(std::count(out.begin(), out.end(), UM_SHOW_PROGRESS),
              static_cast<long>(lineTexts.size()) - 1)
        << "one text for each progress message, then Task complete: task " << c.task;
  }
}

// Two tasks posted at once: the second reaches the worker only once the first is done and its
// result swapped in, so that it never reads the documents while the window thread changes them.
TEST_F(WorkerTasks, ATaskPostedWhileAnotherIsPendingGoesOnceThatOneIsDone) {
  showSchedule(10000, 12, 1);
  trace = std::make_unique<pm::MessageTrace>();
  ASSERT_TRUE(postWorkerTask(ctx(), UM_EDIT_ALL,
                             postedEditRequest(ctx(), *editOf(kEditEnteredValue, 500, 0), true)));
  ASSERT_TRUE(postWorkerTask(ctx(), UM_RESET_PAYMENTS, postedSelection(ctx())));
  EXPECT_EQ(ctx().windows->tasksPending, 2u);
  ASSERT_TRUE(waitForTasks());
  const auto calls = trace->calls();
  const auto position = [&](ULONG msg, bool fromHere) {
    const std::thread::id here = std::this_thread::get_id();
    const auto at = std::find_if(calls.begin(), calls.end(), [&](const pm::TracedCall& c) {
      return c.msg == msg && (c.from == here) == fromHere;
    });
    return at - calls.begin();
  };
  EXPECT_LT(position(UM_EDIT_ALL, true), position(UM_TASK_DONE, false));
  EXPECT_LT(position(UM_TASK_DONE, false), position(UM_RESET_PAYMENTS, true));
  EXPECT_LT(position(UM_RESET_PAYMENTS, true), static_cast<long>(calls.size()));
  EXPECT_EQ(ctx().documents.loan->edits.count, 0);
  for (auto* r : recordsOfLines(true, 2))
    EXPECT_NEAR(r->line->column[kPlannedPayment], ctx().documents.loan->payment, 0.005);
}

TEST_F(WorkerTasks, ClearEmptiesTheViewResetsTheLoanAndReloadsTheCalculator) {
  showSchedule(10000, 12, 1);
  runTask(UM_CLEAR_CALCULATOR);
  EXPECT_EQ(lineTexts, (Texts{red("Clearing calculator..."), kTaskComplete}));
  EXPECT_EQ(recordCount(), 0u);
  EXPECT_FALSE(ctx().documents.loan->complete);
  EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 0);
  const auto calculator = trace->messagesOf(page(PAGE_CALCULATOR));
  EXPECT_NE(std::find(calculator.begin(), calculator.end(), UM_RELOAD), calculator.end());
}

TEST_F(WorkerTasks, SaveAndLoadCarryTheDocumentsThroughTheFile) {
  makeReadyLoan(25000, 6.5, 3);
  ctx().documents.affordabilityWorksheet->markChanged();
  ctx().documents.fileName = pathIn("house");
  runTask(UM_SAVE);
  EXPECT_EQ(lineTexts, (Texts{red("Saving ..."), kTaskComplete}));
  EXPECT_TRUE(std::filesystem::exists(pathIn("house")));
  EXPECT_FALSE(ctx().documents.loan->changed);

  ctx().documents.loan->reset();
  trace = std::make_unique<pm::MessageTrace>();
  runTask(UM_LOAD);
  EXPECT_EQ(lineTexts, (Texts{red("Loading ..."), kTaskComplete}));
  EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 25000);
  EXPECT_DOUBLE_EQ(ctx().documents.loan->annualRate, 6.5);
  for (ULONG p : {PAGE_CALCULATOR, PAGE_SETTINGS, PAGE_QUALIFY, PAGE_VULNERABILITY}) {
    const auto got = trace->messagesOf(page(p));
    EXPECT_NE(std::find(got.begin(), got.end(), UM_RELOAD), got.end()) << "page " << p;
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(WorkerTasks, FailedSaveAndLoadReachTheMainWindowAsErrors) {
  showSchedule(10000, 12, 1);
  struct Case {
    ULONG task;
    std::string file;
  };
  const Case cases[] = {
      {UM_SAVE, pathIn("no folder/car")},
      {UM_LOAD, pathIn("no such file")},
  };
  for (const auto& c : cases) {
    boxes.clear();
    ctx().documents.fileName = c.file;
    runTask(c.task);
    ASSERT_EQ(boxes.size(), 1u) << c.file;
    EXPECT_EQ(boxes[0].text, "Open error " + c.file);
    EXPECT_EQ(boxes[0].title, "Kavro");
  }
  EXPECT_EQ(recordCount(), 0u) << "the load emptied the view before it failed";
  EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 10000) << "and left the documents as they were";
}

// A file name reaches the box as the user can read it: one line, every control character escaped.
TEST_F(WorkerTasks, FileNamesInErrorBoxesShowTheirControlCharactersEscaped) {
  struct Case {
    const char* name;
    std::string file;
    std::string shown;
  };
  const Case cases[] = {
      {"a newline", "two\nlines", "two\\x0alines"},
      {"an escape sequence", "red\x1b[31m", "red\\x1b[31m"},
      {"a C1 control", "csi\xc2\x9b", "csi\\u009b"},
      {"a byte of no UTF-8 character", "latin \xe9", "latin \\xe9"},
      {"plain UTF-8 stays", "r\xc3\xa9sum\xc3\xa9", "r\xc3\xa9sum\xc3\xa9"},
  };
  for (const auto& c : cases) {
    boxes.clear();
    ctx().documents.fileName = pathIn(c.file);
    runTask(UM_LOAD);
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, "Open error " + pathIn(c.shown)) << c.name;
  }
}

TEST_F(WorkerTasks, PrintScheduleBuildsWhatIsMissingAndPrintsToTheLinePrinter) {
  useLinePrinter();
  makeReadyLoan(10000, 12, 1);
  runTask(UM_PRINT_SCHEDULE);
  EXPECT_EQ(lineTexts, (Texts{red("Computing Schedule..."), red("Printing ..."), kOnLpt1}));
  EXPECT_NE(contentsOf(pathIn("lpt1")).find("A M O R T I Z A T I O N"), std::string::npos);
  EXPECT_TRUE(boxes.empty());
}

// A print that builds a shorter schedule frees lines that records of the last build pointed at;
// no record may be left pointing at them, neither after the print nor after the page shows again.
TEST_F(WorkerTasks, PrintThatBuildsAShorterScheduleLeavesNoRecordOnAFreedLine) {
  const auto liveRecords = [this] {
    std::set<const ScheduleLine*> lines;
    for (const ScheduleLine* l = ctx().documents.loan->lines.first; l; l = l->next)
      lines.insert(l);
    std::size_t dangling = 0;
    for (auto* r : records())
      if (!lines.count(r->line)) ++dangling;
    return dangling;
  };
  useLinePrinter();
  showSchedule(10000, 12, 3);
  turnTo(PAGE_CALCULATOR);
  makeReadyLoan(10000, 12, 1);
  runTask(UM_PRINT_SCHEDULE);
  EXPECT_EQ(liveRecords(), 0u) << "after the print";
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(liveRecords(), 0u) << "after turning back to the schedule";
  EXPECT_EQ(records().size(), static_cast<std::size_t>(ctx().documents.loan->lines.count));
}

TEST_F(WorkerTasks, PrintOfAnIncompleteLoanPrintsNothing) {
  useLinePrinter();
  runTask(UM_PRINT_SCHEDULE);
  EXPECT_EQ(lineTexts, (Texts{kTaskComplete}));
  EXPECT_FALSE(std::filesystem::exists(pathIn("lpt1")));
}

TEST_F(WorkerTasks, PrintAllPrintsTheScheduleAndBothWorksheets) {
  useLinePrinter();
  makeReadyLoan(10000, 12, 1);
  FifoPrinter printer(pathIn("lpt1"));
  runTask(UM_PRINT_ALL);
  // The last job may still be on its way through the FIFO: the reader takes it to its end.
  const std::string printed = printer.finish();
  EXPECT_EQ(lineTexts, (Texts{red("Computing Schedule..."), red("Printing ..."),
                              red("Printing Worksheet..."), kOnLpt1}))
      << "three documents on one printer name it once";
  const auto schedule = printed.find("A M O R T I Z A T I O N");
  const auto affordability = printed.find("Mortgage Affordability Worksheet");
  const auto vulnerability = printed.find("Financial Vulnerability Assessment");
  ASSERT_NE(schedule, std::string::npos);
  ASSERT_NE(affordability, std::string::npos);
  ASSERT_NE(vulnerability, std::string::npos);
  EXPECT_LT(schedule, affordability);
  EXPECT_LT(affordability, vulnerability);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(WorkerTasks, APrintFailureReachesTheMainWindow) {
  useLinePrinter();
  setenv("KAVRO_LPT1", pathIn("no folder/lpt1").c_str(), 1);
  struct Case {
    ULONG task;
    const char* progress;
  };
  const Case cases[] = {{UM_PRINT_AFFORDABILITY, "Printing Worksheet..."},
                        {UM_PRINT_VULNERABILITY, "Printing Worksheet..."}};
  for (const auto& c : cases) {
    boxes.clear();
    runTask(c.task);
    EXPECT_EQ(lineTexts, (Texts{red(c.progress), kTaskComplete})) << c.task;
    ASSERT_EQ(boxes.size(), 1u) << c.task;
    EXPECT_EQ(boxes[0].text, "Open error LPT1");
  }
}

// Print All on the built-in PDF queue: three files in the files folder, each named on the message
// line once the task is done.
TEST_F(WorkerTasks, PrintAllNamesTheFileOfEachDocument) {
  const std::string files = pathIn("files");
  usePdfQueueIn(files);
  makeReadyLoan(10000, 12, 1);
  runTask(UM_PRINT_ALL);
  std::vector<std::string> printed;
  for (const auto& e : std::filesystem::directory_iterator(files))
    printed.push_back(e.path().string());
  ASSERT_EQ(printed.size(), 3u);
  ASSERT_FALSE(lineTexts.empty());
  const test::LineText& last = lineTexts.back();
  EXPECT_FALSE(last.red);
  std::size_t named = 0;
  for (const std::string& file : printed)
    named += last.text.find("Printed into the file " + file + ".") != std::string::npos;
  EXPECT_EQ(named, 3u) << last.text;
  EXPECT_TRUE(boxes.empty());
}

// A files folder on a full disk: the box says why, and no empty file is left there.
TEST_F(WorkerTasks, APdfOnAFullFilesFolderIsAnErrorBox) {
  const std::string files = pathIn("files");
  usePdfQueueIn(files);
  const SmallFilesystem full(files);
  if (!full.mounted()) GTEST_SKIP() << "mounting a tmpfs was refused (the test needs root)";
  full.fill();
  makeReadyLoan(10000, 12, 1);
  runTask(UM_PRINT_SCHEDULE);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind("Work may be incomplete due to error!\n" + files + "/Kavro ", 0),
            0u)
      << boxes[0].text;
  EXPECT_TRUE(boxes[0].text.ends_with(".pdf\nThe disk is full.")) << boxes[0].text;
  EXPECT_EQ(lineTexts.back(), kTaskComplete);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(files))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{".filler"});
}

}  // namespace
