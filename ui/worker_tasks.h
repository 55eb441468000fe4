// Handing a task to the worker. The documents are never used by both threads at once: every
// task disables the action bar and the notebook until its UM_TASK_DONE, the main window serves
// no command while a task is pending, and a task posted while another is pending waits here
// until that one's result has been swapped in. Pages post their tasks through here as well.
#pragma once

#include "platform/win/pm_types.h"

struct AppContext;
class Loan;

// Disables the interface and posts `task`, with mp2 saying what the worker may not read across
// threads: whether a page that shows the schedule is on top (low word, showsSchedule) and the
// schedule view current (high word); FALSE (interface enabled again when nothing else is pending)
// when there is no worker to take it.
BOOL postWorkerTask(AppContext& ctx, ULONG task, MPARAM mp1 = nullptr);
// The interface side of UM_TASK_DONE: one task fewer; TRUE when none is pending any more.
bool taskFinished(AppContext& ctx);
// Whether a task handed to the worker is not done yet: the documents are the worker's.
bool tasksPending(const AppContext& ctx);
void setInterfaceEnabled(const AppContext& ctx, bool enabled);
// The task a page turn to the schedule or the chart, whose view is current or not, hands the
// worker: what the loan's schedule still needs (engine/schedule.h), or a rebuild that refreshes the
// view; 0 for none. The worker's tasks do what the same scheduleWork says.
ULONG scheduleTaskFor(const Loan& loan, bool viewCurrent);
// The schedule page, and the chart page that draws its schedules.
bool showsSchedule(ULONG pageIndex);
