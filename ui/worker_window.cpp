#include "ui/worker_window.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

#include "engine/edit_index.h"
#include "engine/escaped_text.h"
#include "engine/loan.h"
#include "engine/schedule.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/window_class.h"
#include "print/affordability_report.h"
#include "print/disclosure_report.h"
#include "print/printer_info.h"
#include "print/schedule_print_job.h"
#include "print/vulnerability_report.h"
#include "resources/kavrod.h"
#include "storage/data_file.h"
#include "storage/document_file.h"
#include "storage/profile.h"
#include "storage/recent_files.h"
#include "storage/schedule_csv.h"
#include "ui/file_problem.h"
#include "ui/internal_messages.h"
#include "ui/posted_text.h"
#include "ui/profile_problem.h"
#include "ui/program_documents.h"
#include "ui/resource_text.h"
#include "ui/schedule_requests.h"
#include "ui/settings_write.h"
#include "ui/task_progress.h"
#include "ui/task_result.h"
#include "ui/tell_user.h"
#include "ui/worker_link.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

void postText(const WorkerLink& link, ULONG msg, const std::string& text) {
  const MPARAM posted = postedText(text);
  if (!WinPostMsg(link.answer, msg, posted, nullptr)) takePostedText(posted);
}

StringTable stringsOf(const WorkerLink& link) {
  return {link.anchorBlock, link.resourceModule};
}

void reportPrintResult(const WorkerLink& link, const PrintResult& result) {
  if (result.failed()) {
    TellUser(link.answer, result.message);
    return;
  }
  const std::string where = printedWhereText(result, stringsOf(link));
  if (!where.empty()) postText(link, UM_PRINTED, where);
}

// The worker thread's own: what it works with, where it says it is there, and the loan the
// window thread handed back after swapping in a task's copy (UM_SPARE_LOAN), whose lines the
// next copy reuses.
struct Worker {
  WorkerLink link;
  std::atomic<HWND>& window;
  std::unique_ptr<Loan> spare;
};

// One task as it runs: the documents it reads, the copies it works on and the result it hands
// over at its end. The interface's documents are only read while the task runs.
class Task {
 public:
  // `view`: the task's mp2 (ui/worker_tasks.h).
  Task(Worker& worker, MPARAM view)
      : link(worker.link),
        documents(worker.link.documents),
        worker_(worker),
        result_(std::make_unique<TaskResult>()),
        scheduleOnTop_(SHORT1FROMMP(view) != 0),
        viewCurrent_(SHORT2FROMMP(view) != 0) {}

  // The loan as the task has it so far.
  const Loan& loan() const { return result_->loan ? *result_->loan : *documents.loan; }
  // The task's own copy, made on first use, for it to change.
  Loan& workingLoan() {
    if (result_->loan) return *result_->loan;
    if (worker_.spare) {
      result_->loan = std::move(worker_.spare);
      result_->loan->copyReusing(*documents.loan);
    } else {
      result_->loan = std::make_unique<Loan>(*documents.loan);
    }
    return *result_->loan;
  }
  TaskResult& result() { return *result_; }
  bool viewCurrent() const { return viewCurrent_; }
  void setViewCurrent(bool current) {
    viewCurrent_ = current;
    result_->viewCurrent = current;
  }
  // The records let go of the loan's lines before the copy's replace them.
  void emptyView() {
    result_->emptyView = true;
    setViewCurrent(true);
  }
  // The view shows the loan's lines, redrawn or made again.
  void showView(ViewUpdate update) {
    result_->view = update;
    viewCurrent_ = true;
  }
  // The schedule page or the chart page, which draws the same schedules (showsSchedule).
  bool scheduleOnTop() const { return scheduleOnTop_; }
  void progress(ULONG id) const { postProgress(link, id); }
  void handOver() { postTaskResult(link.answer, std::move(result_)); }

  const WorkerLink& link;
  const ProgramDocuments& documents;

 private:
  Worker& worker_;
  std::unique_ptr<TaskResult> result_;
  const bool scheduleOnTop_;
  bool viewCurrent_;
};

// ---- The tasks ------------------------------------------------------------------------------

void clearCalculator(Task& t) {
  t.progress(IDS_CLEARING_CALCULATOR);
  t.emptyView();
  t.workingLoan().reset();
  t.result().reloadCalculator = true;
}

// A build of the original schedule replaces the lines, and a shorter one frees the tail the
// records point at: the view lets go of every record first. (A repayment rebuild only rewrites
// the lines, so its records stay, pointed at the new ones.)
void buildOriginalSchedule(Task& t) {
  t.emptyView();
  t.setViewCurrent(false);
  buildSchedules(t.workingLoan());
}

void rebuildRepaymentOf(Task& t) {
  t.setViewCurrent(false);
  t.progress(IDS_COMPUTING_REPAYMENT);
  rebuildRepayment(t.workingLoan());
}

void buildOrRebuild(Task& t) {
  switch (scheduleWork(t.loan())) {
    case ScheduleWork::kBuild:
      buildOriginalSchedule(t);
      break;
    case ScheduleWork::kRebuildRepayment:
      rebuildRepaymentOf(t);
      break;
    case ScheduleWork::kNone:
      break;
  }
}

void buildSchedulesTask(Task& t) {
  t.progress(IDS_COMPUTING_SCHEDULE);
  buildOrRebuild(t);
  if (!t.scheduleOnTop()) return;
  if (!t.viewCurrent()) {
    t.progress(IDS_REFRESHING_REPAYMENT);
    t.showView(ViewUpdate::kFilled);
  }
  t.result().showStatus = true;
}

void rebuildRepaymentTask(Task& t) {
  // A loan whose page turn asked for the rebuild has its original schedule; rebuilt all the same.
  if (scheduleWork(t.loan()) != ScheduleWork::kNone) rebuildRepaymentOf(t);
  if (!t.scheduleOnTop()) return;
  if (!t.viewCurrent()) {
    t.progress(IDS_REFRESHING_REPAYMENT);
    t.showView(ViewUpdate::kRefreshed);
  }
  t.result().showStatus = true;
}

// The selection the task took with it goes, counted as it was.
void deselect(Task& t, const ViewSelection& selection) {
  ProgressCount counter(t.link, IDS_DESELECTED_RECORDS);
  counter.count(selection.selected);
  counter.finish();
  t.result().deselect = true;
}

void deselectAllTask(Task& t, const ViewSelection& selection) {
  t.progress(IDS_FILTERING_OBJECTS);
  deselect(t, selection);
}

// The edit given to the payment lines among every record of the view, or among the selected
// ones, on the task's copy of the loan.
void applyEdit(Task& t, const EditRequest& request) {
  Loan& loan = t.workingLoan();
  ProgressCount counter(t.link, IDS_PROCESSED_RECORDS);
  if (request.allRecords) {
    PaymentEditor editor(loan, request.edit, loan.lines.count);
    std::int32_t walked = 0;
    for (const ScheduleLine* line = loan.lines.first; line && walked < request.selection.records;
         line = line->next, ++walked) {
      counter.count();
      if (line->kind == kPaymentLine) editor.editPayment(line->paymentNumber);
    }
  } else {
    const auto& payments = request.selection.selectedPayments;
    const auto& later = request.laterPayments;
    const std::int32_t highest =
        std::max(payments.empty() ? 0 : *std::max_element(payments.begin(), payments.end()),
                 later.empty() ? 0 : later.back());
    PaymentEditor editor(loan, request.edit, highest);
    for (const std::int32_t n : payments) {
      counter.count();
      editor.editPayment(n);
    }
    counter.count(request.selection.selected - static_cast<std::int32_t>(payments.size()));
    for (const std::int32_t n : later)
      editor.editPayment(n);
  }
  counter.finish();
}

// An edit (or the reset of every edit when `edit` is null) and the repayment rebuilt from it.
void editPaymentsTask(Task& t, const EditRequest* request, const ViewSelection& selection) {
  Loan& loan = t.workingLoan();
  t.setViewCurrent(false);
  loan.changed = true;
  loan.markRepaymentStale();
  if (request) {
    t.progress(IDS_SETTING_PAYMENTS);
    applyEdit(t, *request);
  } else {
    clearEdits(loan);
  }
  t.progress(IDS_COMPUTING_REPAYMENT);
  rebuildRepayment(loan);
  t.progress(IDS_REMOVING_SELECTION);
  deselect(t, selection);
  t.progress(IDS_REFRESHING_REPAYMENT);
  t.showView(ViewUpdate::kRefreshed);
  t.result().showStatus = true;
}

void saveTask(Task& t) {
  const WorkerLink& link = t.link;
  const ProgramDocuments& d = t.documents;
  t.progress(IDS_SAVING);
  const Documents documents{*d.loan, *d.affordabilityWorksheet, *d.vulnerabilityWorksheet};
  const FileOutcome outcome =
      SaveDocuments(d.fileName.c_str(), documents, link.fileTypeName.c_str());
  postFileProblem(link.answer, link.anchorBlock, link.resourceModule, d.fileName, outcome);
  if (outcome.ok()) t.result().fileReadWhole = true;
}

// The file is read into copies of the documents, which replace them whole.
void loadTask(Task& t) {
  const WorkerLink& link = t.link;
  const ProgramDocuments& d = t.documents;
  t.emptyView();
  t.setViewCurrent(false);
  t.progress(IDS_LOADING);
  auto affordability = std::make_unique<AffordabilityWorksheet>(*d.affordabilityWorksheet);
  auto vulnerability = std::make_unique<VulnerabilityWorksheet>(*d.vulnerabilityWorksheet);
  auto loan = std::make_unique<Loan>(*d.loan);
  const FileOutcome outcome =
      LoadDocuments(d.fileName.c_str(), Documents{*loan, *affordability, *vulnerability});
  postFileProblem(link.answer, link.anchorBlock, link.resourceModule, d.fileName, outcome);
  // A file that is not there holds nothing a save could lose.
  t.result().fileReadWhole = outcome.ok() || (outcome.problem == FileProblem::kOpenFailed &&
                                              !DataFile(d.fileName.c_str()).Exists());
  if (outcome.problem == FileProblem::kOpenFailed) return;
  t.result().loan = std::move(loan);
  t.result().affordability = std::move(affordability);
  t.result().vulnerability = std::move(vulnerability);
  t.result().reloadDocumentPages = true;
  // Opened from the schedule page, the file's schedule shows there at once.
  if (t.scheduleOnTop()) buildSchedulesTask(t);
}

// The schedule the page shows, built into the task's copy where it is not current.
bool bringScheduleUpToDate(Task& t) {
  if (scheduleWork(t.loan()) == ScheduleWork::kBuild) {
    t.progress(IDS_COMPUTING_SCHEDULE);
    buildOriginalSchedule(t);
  }
  if (scheduleWork(t.loan()) == ScheduleWork::kRebuildRepayment) rebuildRepaymentOf(t);
  return schedulesCurrent(t.loan());
}

void printScheduleTask(Task& t) {
  if (bringScheduleUpToDate(t)) {
    t.progress(IDS_PRINTING);
    reportPrintResult(t.link, PrintSchedule(t.loan(), stringsOf(t.link), t.link.profile,
                                            t.documents.loanPrinter));
  }
}

void printAffordability(const WorkerLink& link) {
  const ProgramDocuments& d = link.documents;
  reportPrintResult(link, PrintAffordability(*d.affordabilityWorksheet, stringsOf(link),
                                             link.profile, d.affordabilityPrinter));
}

void printVulnerability(const WorkerLink& link) {
  const ProgramDocuments& d = link.documents;
  reportPrintResult(link, PrintVulnerability(*d.vulnerabilityWorksheet, stringsOf(link),
                                             link.profile, d.vulnerabilityPrinter));
}

void printAffordabilityTask(const WorkerLink& link) {
  postProgress(link, IDS_PRINTING_WORKSHEET);
  printAffordability(link);
}

void printVulnerabilityTask(const WorkerLink& link) {
  postProgress(link, IDS_PRINTING_WORKSHEET);
  printVulnerability(link);
}

void printDisclosureTask(Task& t, MPARAM mp1) {
  const std::unique_ptr<double> prepaid(static_cast<double*>(mp1));
  t.progress(IDS_PRINTING_DISCLOSURE);
  const WorkerLink& link = t.link;
  reportPrintResult(link, PrintDisclosure(t.loan(), prepaid ? *prepaid : 0, stringsOf(link),
                                          link.profile, t.documents.loanPrinter));
}

void printAllTask(Task& t) {
  printScheduleTask(t);
  postProgress(t.link, IDS_PRINTING_WORKSHEET);
  printAffordability(t.link);
  printVulnerability(t.link);
}

// A name ending in ".pdf", in any case, is exported as the printed schedule; any other as CSV.
bool isPdfName(const std::string& name) {
  const std::string end = name.size() >= 4 ? name.substr(name.size() - 4) : "";
  return end.size() == 4 && end[0] == '.' && (end[1] | 0x20) == 'p' && (end[2] | 0x20) == 'd' &&
         (end[3] | 0x20) == 'f';
}

void exportTask(Task& t, MPARAM mp1) {
  const std::unique_ptr<char[]> name = takePostedText(mp1);
  if (!name || !bringScheduleUpToDate(t)) return;
  t.progress(IDS_EXPORTING);
  const WorkerLink& link = t.link;
  if (isPdfName(name.get())) {
    const PrintResult result =
        ExportSchedulePdf(t.loan(), stringsOf(link), link.profile, name.get());
    if (result.failed()) {
      TellUser(link.answer, result.message);
      return;
    }
  } else {
    const FileOutcome outcome = SaveScheduleCsv(name.get(), t.loan());
    postFileProblem(link.answer, link.anchorBlock, link.resourceModule, name.get(), outcome);
    if (!outcome.ok()) return;
  }
  std::string done = loadString(link.anchorBlock, link.resourceModule, IDS_EXPORTED, kLongTextSize);
  if (const auto at = done.find("%s"); at != std::string::npos)
    done.replace(at, 2, escapedText(name.get()));
  postText(link, UM_PRINTED, done);
}

// What a task that touches the selection took with it; none (an empty one) when it came without.
ViewSelection selectionOf(MPARAM mp1) {
  const std::unique_ptr<ViewSelection> taken(static_cast<ViewSelection*>(mp1));
  return taken ? std::move(*taken) : ViewSelection{};
}

bool runTask(Task& t, ULONG msg, MPARAM mp1) {
  switch (msg) {
    case UM_CLEAR_CALCULATOR:
      clearCalculator(t);
      return true;
    case UM_BUILD_SCHEDULES:
      buildSchedulesTask(t);
      return true;
    case UM_BUILD_REPAYMENT:
      rebuildRepaymentTask(t);
      return true;
    case UM_DESELECT_ALL:
      deselectAllTask(t, selectionOf(mp1));
      return true;
    case UM_EDIT_SELECTED:
    case UM_EDIT_ALL: {
      const std::unique_ptr<EditRequest> request(static_cast<EditRequest*>(mp1));
      if (request) editPaymentsTask(t, request.get(), request->selection);
      return true;
    }
    case UM_RESET_PAYMENTS:
      editPaymentsTask(t, nullptr, selectionOf(mp1));
      return true;
    case UM_SAVE:
      saveTask(t);
      return true;
    case UM_LOAD:
      loadTask(t);
      return true;
    case UM_PRINT_SCHEDULE:
      printScheduleTask(t);
      return true;
    case UM_PRINT_AFFORDABILITY:
      printAffordabilityTask(t.link);
      return true;
    case UM_PRINT_VULNERABILITY:
      printVulnerabilityTask(t.link);
      return true;
    case UM_PRINT_ALL:
      printAllTask(t);
      return true;
    case UM_PRINT_DISCLOSURE:
      printDisclosureTask(t, mp1);
      return true;
    case UM_EXPORT:
      exportTask(t, mp1);
      return true;
    default:
      return false;
  }
}

bool isTask(ULONG msg) {
  return msg == UM_CLEAR_CALCULATOR || msg == UM_BUILD_SCHEDULES || msg == UM_BUILD_REPAYMENT ||
         msg == UM_DESELECT_ALL || msg == UM_EDIT_SELECTED || msg == UM_EDIT_ALL ||
         msg == UM_RESET_PAYMENTS || msg == UM_SAVE || msg == UM_LOAD ||
         (msg >= UM_PRINT_SCHEDULE && msg <= UM_EXPORT) || msg == UM_PRINT_DISCLOSURE;
}

void storeRecentFiles(const WorkerLink& link, MPARAM mp1) {
  const std::unique_ptr<RecentFiles> list(static_cast<RecentFiles*>(mp1));
  if (list && !link.profile.MergeRecentFiles(*list, kLastFilesKey))
    PostProfileNotSaved(link.profile, link.resourceModule, link.answer, link.anchorBlock,
                        IDS_PROFILE_RECENT_FILES_NOT_SAVED);
}

// A message that carries an object the worker owns, reaching the window before its context (or
// after it went): the object is freed, or it would be lost.
void dropPayload(ULONG msg, MPARAM mp1) {
  switch (msg) {
    case UM_SPARE_LOAN:
      delete static_cast<Loan*>(mp1);
      break;
    case UM_STORE_RECENT_FILES:
      delete static_cast<RecentFiles*>(mp1);
      break;
    case UM_WRITE_SETTINGS:
      delete static_cast<SettingsWrite*>(mp1);
      break;
    case UM_EDIT_SELECTED:
    case UM_EDIT_ALL:
      delete static_cast<EditRequest*>(mp1);
      break;
    case UM_DESELECT_ALL:
    case UM_RESET_PAYMENTS:
      delete static_cast<ViewSelection*>(mp1);
      break;
    default:
      break;
  }
}

}  // namespace

MRESULT WorkerWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    auto* worker = static_cast<Worker*>(mp1);
    if (!worker) return MRFROMLONG(TRUE);
    WinSetWindowPtr(hwnd, 0, worker);
    worker->window = hwnd;
    WinPostMsg(worker->link.answer, UM_WORKER_READY, nullptr, nullptr);
    return nullptr;
  }
  auto* worker = static_cast<Worker*>(WinQueryWindowPtr(hwnd, 0));
  if (!worker) {
    dropPayload(msg, mp1);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
  if (msg == UM_SPARE_LOAN) {
    worker->spare.reset(static_cast<Loan*>(mp1));
    return nullptr;
  }
  if (msg == UM_WRITE_SETTINGS) {
    RunSettingsWrite(worker->link.profile, mp1);
    return nullptr;
  }
  if (msg == UM_STORE_RECENT_FILES) {
    storeRecentFiles(worker->link, mp1);
    return nullptr;
  }
  if (!isTask(msg)) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  // The task frame: busy from the start, its result handed over whole, then UM_TASK_DONE. Only
  // posts reach the interface while it runs.
  Task task(*worker, mp2);
  runTask(task, msg, mp1);
  task.handOver();
  WinPostMsg(worker->link.answer, UM_TASK_DONE, nullptr, nullptr);
  return nullptr;
}

void WorkerThreadBody(void* start) {
  const std::unique_ptr<WorkerStart> given(static_cast<WorkerStart*>(start));
  const HAB hab = WinInitialize(0);
  const HMQ queue = WinCreateMsgQueue(hab, 0);
  Worker state{{given->documents, given->profile, hab, given->resourceModule, given->fileTypeName,
                given->answer},
               given->window,
               nullptr};
  WinRegisterClass(hab, kWorkerWindowClass, WorkerWindowProc, 0, 4);
  const HWND worker = WinCreateWindow(HWND_OBJECT, kWorkerWindowClass, "", 0, 0, 0, 0, 0,
                                      HWND_OBJECT, HWND_BOTTOM, 0, &state, nullptr);
  QMSG q{};
  if (worker)
    while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0))
      WinDispatchMsg(hab, &q);
  // The window goes before the interface hears of the end, so that the end it hears is whole.
  if (worker) WinDestroyWindow(worker);
  given->window = NULLHANDLE;
  WinPostMsg(given->answer, UM_WORKER_ENDED, nullptr, nullptr);
  WinDestroyMsgQueue(queue);
  WinTerminate(hab);
}
