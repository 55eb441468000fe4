#include "ui/worker_tasks.h"

#include "engine/loan.h"
#include "engine/schedule.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "ui/app_context.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/posted_text.h"
#include "ui/program_windows.h"
#include "ui/schedule_requests.h"
#include "ui/schedule_view.h"

void setInterfaceEnabled(const AppContext& ctx, bool enabled) {
  // Most tasks are short: the interface refuses input at once and greys only if one lasts.
  WinEnableWindowDeferredPaint(ctx.windows->menuWindow, enabled);
  WinEnableWindowDeferredPaint(ctx.windows->notebook, enabled);
}

namespace {

bool handOver(const AppContext& ctx, ULONG task, MPARAM mp1) {
  const HWND worker = ctx.windows->workerWindow;
  const MPARAM view =
      MPFROM2SHORT(showsSchedule(ctx.windows->currentPageIndex), scheduleViewCurrent(ctx));
  return worker && WinPostMsg(worker, task, mp1, view);
}

// The parameter of a task the worker never got.
void discard(ULONG task, MPARAM mp1) {
  if (task == UM_EDIT_SELECTED || task == UM_EDIT_ALL)
    delete static_cast<EditRequest*>(mp1);
  else if (task == UM_DESELECT_ALL || task == UM_RESET_PAYMENTS)
    delete static_cast<ViewSelection*>(mp1);
  else if (task == UM_EXPORT)
    takePostedText(mp1);
  else if (task == UM_PRINT_DISCLOSURE)
    delete static_cast<double*>(mp1);
}

}  // namespace

BOOL postWorkerTask(AppContext& ctx, ULONG task, MPARAM mp1) {
  setInterfaceEnabled(ctx, false);
  ctx.windows->busy = true;
  if (ctx.windows->tasksPending++ > 0) {
    ctx.windows->queuedTasks.push_back({task, mp1});
    return TRUE;
  }
  if (handOver(ctx, task, mp1)) return TRUE;
  taskFinished(ctx);
  if (ctx.windows->tasksPending == 0) setInterfaceEnabled(ctx, true);
  return FALSE;
}

bool taskFinished(AppContext& ctx) {
  if (ctx.windows->tasksPending > 0) --ctx.windows->tasksPending;
  while (!ctx.windows->queuedTasks.empty()) {
    const QueuedTask next = ctx.windows->queuedTasks.front();
    ctx.windows->queuedTasks.pop_front();
    if (handOver(ctx, next.task, next.parameter)) break;
    discard(next.task, next.parameter);
    if (ctx.windows->tasksPending > 0) --ctx.windows->tasksPending;
  }
  return ctx.windows->tasksPending == 0;
}

bool showsSchedule(ULONG pageIndex) {
  return pageIndex == PAGE_SCHEDULE || pageIndex == PAGE_CHART;
}

ULONG scheduleTaskFor(const Loan& loan, bool viewCurrent) {
  switch (scheduleWork(loan)) {
    case ScheduleWork::kBuild:
      return UM_BUILD_SCHEDULES;
    case ScheduleWork::kRebuildRepayment:
      return UM_BUILD_REPAYMENT;
    case ScheduleWork::kNone:
      break;
  }
  return schedulesCurrent(loan) && !viewCurrent ? UM_BUILD_REPAYMENT : 0;
}

bool tasksPending(const AppContext& ctx) {
  return ctx.windows->tasksPending > 0;
}
