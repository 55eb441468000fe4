#include "ui/task_result.h"
#include "ui/schedule_page.h"

#include "engine/loan.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/program_windows.h"
#include "ui/resource_text.h"
#include "ui/schedule_view.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

void swapInDocuments(AppContext& ctx, TaskResult& r) {
  if (r.loan) ctx.documents.loan->swapIn(*r.loan);
  if (r.affordability) *ctx.documents.affordabilityWorksheet = *r.affordability;
  if (r.vulnerability) *ctx.documents.vulnerabilityWorksheet = *r.vulnerability;
}

void reloadPages(const AppContext& ctx, const TaskResult& r) {
  if (r.reloadCalculator && ctx.windows->pageWindows[PAGE_CALCULATOR])
    WinSendMsg(ctx.windows->pageWindows[PAGE_CALCULATOR], UM_RELOAD, nullptr, nullptr);
  if (!r.reloadDocumentPages) return;
  // Before UM_TASK_DONE, which the worker has already posted, enables the pages.
  for (ULONG page : {PAGE_CALCULATOR, PAGE_SETTINGS, PAGE_QUALIFY, PAGE_VULNERABILITY})
    if (ctx.windows->pageWindows[page])
      WinSendMsg(ctx.windows->pageWindows[page], UM_RELOAD, nullptr, nullptr);
}

void updateView(AppContext& ctx, const TaskResult& r) {
  switch (r.view) {
    case ViewUpdate::kFilled:
      fillScheduleView(ctx);
      break;
    case ViewUpdate::kRefreshed:
      refreshScheduleView(ctx);
      break;
    case ViewUpdate::kKept:
      if (r.loan && !repointScheduleView(ctx)) removeScheduleRecords(ctx);
      break;
  }
}

void showStatus(const AppContext& ctx) {
  const std::string status =
      loadString(ctx.anchorBlock, ctx.resourceModule,
                 scheduleViewCurrent(ctx) ? IDS_ALL_VALUES_VALID : IDS_NEEDS_RECALCULATION);
  WinSendMsg(ctx.windows->notebook, BKM_SETSTATUSLINETEXT, MPFROMLONG(ctx.windows->currentPageId),
             MPFROMP(status.c_str()));
}

void handBack(const AppContext& ctx, std::unique_ptr<Loan> spent) {
  const HWND worker = ctx.windows->workerWindow;
  if (worker && WinPostMsg(worker, UM_SPARE_LOAN, spent.get(), nullptr)) spent.release();
}

}  // namespace

TaskResult::TaskResult() = default;
TaskResult::~TaskResult() = default;

void postTaskResult(HWND answer, std::unique_ptr<TaskResult> result) {
  if (WinPostMsg(answer, UM_TASK_RESULT, result.get(), nullptr)) result.release();
}

void applyTaskResult(AppContext& ctx, MPARAM param) {
  const std::unique_ptr<TaskResult> result(static_cast<TaskResult*>(param));
  if (!result) return;
  TaskResult& r = *result;
  if (r.emptyView) emptyScheduleView(ctx);
  if (r.viewCurrent) setScheduleViewCurrent(ctx, *r.viewCurrent);
  swapInDocuments(ctx, r);
  if (r.fileReadWhole) ctx.documents.fileReadWhole = *r.fileReadWhole;
  reloadPages(ctx, r);
  if (r.deselect) deselectAllRecords(ctx);
  updateView(ctx, r);
  if (r.showStatus) showStatus(ctx);
  if (const HWND schedule = ctx.windows->pageWindows[PAGE_SCHEDULE])
    WinSendMsg(schedule, UM_SCHEDULE_SHOWN, nullptr, nullptr);
  // The chart on top draws the loan it now has.
  if (r.loan && ctx.windows->currentPageIndex == PAGE_CHART && ctx.windows->pageWindows[PAGE_CHART])
    WinSendMsg(ctx.windows->pageWindows[PAGE_CHART], UM_RELOAD, nullptr, nullptr);
  // No record points at the former lines, which `r.loan` now holds: the worker reuses them.
  if (r.loan) handBack(ctx, std::move(r.loan));
}
