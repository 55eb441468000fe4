// The schedule view: the schedule page's container, one record per schedule line of the loan.
//
// Where the view and the worker meet. A record holds the address of its line and of the line's
// texts, which live in the loan. The rule that keeps a paint from reading a text being rewritten,
// or a line already freed: only the window thread changes the loan's lines or the records.
//   - a worker task never writes the loan's lines: it copies the loan, builds or edits the copy
//     in memory of its own and posts the copy back whole (ui/task_result.h);
//   - the window thread swaps the copy into the loan and, in the same message, points every
//     record at the new lines (or removes it) before the former lines are freed;
//   - while a task is pending the worker may read the loan, and the view paints from it: the
//     window thread changes neither the loan nor the view's selection then (the interface is
//     disabled), so both only read.
// Everything here runs on the window thread.
#pragma once

#include "platform/win/container.h"
#include "ui/schedule_requests.h"

struct AppContext;
struct ScheduleLine;

// A record of the view: the container's part, then the line and the addresses of its texts in
// the order of the view's columns.
struct ScheduleRecord {
  MINIRECORDCORE core;
  ScheduleLine* line;
  const char* dateText;
  const char* paymentNumberText;
  const char* columnTexts[5];    // planned payment, late charge, interest, sum of interest, balance
  const char* originalTexts[4];  // original payment, interest, sum of interest, balance
};
inline constexpr ULONG kScheduleRecordExtra = sizeof(ScheduleRecord) - sizeof(MINIRECORDCORE);

// Whether the records match the loan's lines, so that a task that shows the schedule need not
// fill or refresh them. Kept with the container it is true of: a container made anew (a new
// program's schedule page) starts outdated, as does a program whose page is not made yet.
bool scheduleViewCurrent(const AppContext& ctx);
// As a task leaves the view (ui/task_result.h), and as the functions below leave it.
void setScheduleViewCurrent(const AppContext& ctx, bool current);
// The loan changed, or a task is about to rebuild it: the records no longer match it, and the
// next task that shows the schedule fills or refreshes them.
void scheduleViewOutdated(const AppContext& ctx);

// Every record removed and freed.
void removeScheduleRecords(const AppContext& ctx);
// ... and the view then matches the (empty) loan.
void emptyScheduleView(AppContext& ctx);
// One record per line of the loan.
void fillScheduleView(AppContext& ctx);
// The records pointed at the loan's lines in order and redrawn; false, with nothing changed,
// when they are not as many as the lines.
bool repointScheduleView(const AppContext& ctx);
// The records redrawn from the loan's lines; filled again when their count differs.
void refreshScheduleView(AppContext& ctx);
// Selection removed from every record.
void deselectAllRecords(const AppContext& ctx);
// The view's records and selection, for a task to take with it.
ViewSelection takeSelection(const AppContext& ctx);
// The same, allocated as mp1 of UM_DESELECT_ALL and UM_RESET_PAYMENTS.
MPARAM postedSelection(const AppContext& ctx);
// An EditRequest for `edit` on the selected records or on all, as mp1 of UM_EDIT_SELECTED and
// UM_EDIT_ALL.
MPARAM postedEditRequest(const AppContext& ctx, const PaymentEdit& edit, bool allRecords);
