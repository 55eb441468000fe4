#include "ui/schedule_view.h"

#include <algorithm>

#include "engine/loan.h"
#include "engine/schedule.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "ui/app_context.h"
#include "ui/failed_call.h"
#include "ui/schedule_page.h"

namespace {

// The container whose records match the loan (window thread only); none when they do not.
HWND currentContainer = NULLHANDLE;

void invalidateAllRecords(const AppContext& ctx) {
  WinSendMsg(scheduleContainerOf(ctx), CM_INVALIDATERECORD, nullptr,
             MPFROM2SHORT(0, CMA_NOREPOSITION | CMA_TEXTCHANGED));
}

bool isRecord(MRESULT r) {
  return r != nullptr && r != reinterpret_cast<MRESULT>(-1);
}

ScheduleRecord* firstSelected(const AppContext& ctx, ScheduleRecord* after) {
  const MRESULT r = WinSendMsg(scheduleContainerOf(ctx), CM_QUERYRECORDEMPHASIS,
                               after ? static_cast<MPARAM>(after) : recordOrder(CMA_FIRST),
                               MPFROMSHORT(CRA_SELECTED));
  return isRecord(r) ? static_cast<ScheduleRecord*>(r) : nullptr;
}

ScheduleRecord* nextInOrder(const AppContext& ctx, ScheduleRecord* after) {
  const MRESULT r = WinSendMsg(scheduleContainerOf(ctx), CM_QUERYRECORD,
                               after ? static_cast<MPARAM>(after) : nullptr,
                               MPFROM2SHORT(after ? CMA_NEXT : CMA_FIRST, CMA_ITEMORDER));
  return isRecord(r) ? static_cast<ScheduleRecord*>(r) : nullptr;
}

// The container counts records in 16 bits.
ULONG recordCount(const Loan& loan) {
  return loan.lines.count < 0 ? 0 : std::min<ULONG>(static_cast<ULONG>(loan.lines.count), 0xffff);
}

ULONG recordsInView(const AppContext& ctx) {
  CNRINFO info{};
  info.cb = sizeof info;
  WinSendMsg(scheduleContainerOf(ctx), CM_QUERYCNRINFO, &info, MPFROMLONG(sizeof info));
  return info.cRecords;
}

void pointAtLine(ScheduleRecord& record, ScheduleLine& line) {
  record.line = &line;
  record.dateText = line.dateText;
  record.paymentNumberText = line.paymentNumberText;
  for (int k = 0; k < 5; ++k)
    record.columnTexts[k] = line.columnText[kPlannedPayment + k];
  for (int k = 0; k < 4; ++k)
    record.originalTexts[k] = line.columnText[kOriginalPayment + k];
}

}  // namespace

bool scheduleViewCurrent(const AppContext& ctx) {
  return currentContainer != NULLHANDLE && currentContainer == scheduleContainerOf(ctx);
}

void setScheduleViewCurrent(const AppContext& ctx, bool current) {
  currentContainer = current ? scheduleContainerOf(ctx) : NULLHANDLE;
}

void scheduleViewOutdated(const AppContext& ctx) {
  setScheduleViewCurrent(ctx, false);
}

void removeScheduleRecords(const AppContext& ctx) {
  WinSendMsg(scheduleContainerOf(ctx), CM_REMOVERECORD, nullptr, MPFROM2SHORT(0, CMA_FREE));
  invalidateAllRecords(ctx);
}

void emptyScheduleView(AppContext& ctx) {
  removeScheduleRecords(ctx);
  setScheduleViewCurrent(ctx, true);
}

void fillScheduleView(AppContext& ctx) {
  WinSendMsg(scheduleContainerOf(ctx), CM_REMOVERECORD, nullptr, MPFROM2SHORT(0, CMA_FREE));
  const ULONG n = recordCount(*ctx.documents.loan);
  if (n == 0) return;
  auto* first = static_cast<ScheduleRecord*>(WinSendMsg(
      scheduleContainerOf(ctx), CM_ALLOCRECORD, MPFROMLONG(kScheduleRecordExtra), MPFROMSHORT(n)));
  if (!first) {
    reportFailedCall(ctx, "WinSendMsg()", "CM_ALLOCRECORD");
    return;
  }
  ULONG filled = 0;
  ctx.documents.loan->lines.cursor = ctx.documents.loan->lines.first;
  ScheduleLine* line = ctx.documents.loan->lines.first;
  for (ScheduleRecord* r = first; r && line && filled < n; ++filled) {
    r->core.flRecordAttr = 0;
    pointAtLine(*r, *line);
    line = line->next;
    r = reinterpret_cast<ScheduleRecord*>(r->core.preccNextRecord);
  }
  RECORDINSERT insert{sizeof insert, recordOrder(CMA_END), nullptr, TRUE, CMA_TOP, filled};
  if (LONGFROMMR(WinSendMsg(scheduleContainerOf(ctx), CM_INSERTRECORD, first, &insert)) == 0)
    reportFailedCall(ctx, "WinSendMsg()", "CM_INSERTRECORD");
  setScheduleViewCurrent(ctx, true);
  invalidateAllRecords(ctx);
}

// The view's records are only ever inserted whole, in the order of their allocated chain (see
// fillScheduleView), so the chain from the first record is the view's order.
bool repointScheduleView(const AppContext& ctx) {
  const ULONG n = recordsInView(ctx);
  if (n != recordCount(*ctx.documents.loan)) return false;
  ScheduleLine* line = ctx.documents.loan->lines.first;
  ULONG pointed = 0;
  for (ScheduleRecord* r = nextInOrder(ctx, nullptr); r && line && pointed < n; ++pointed) {
    pointAtLine(*r, *line);
    line = line->next;
    r = reinterpret_cast<ScheduleRecord*>(r->core.preccNextRecord);
  }
  invalidateAllRecords(ctx);
  return true;
}

void refreshScheduleView(AppContext& ctx) {
  // Records for other lines than the loan holds would show texts that are gone: refill then.
  if (!repointScheduleView(ctx)) fillScheduleView(ctx);
  setScheduleViewCurrent(ctx, true);
}

void deselectAllRecords(const AppContext& ctx) {
  for (ScheduleRecord* r = firstSelected(ctx, nullptr); r; r = firstSelected(ctx, r))
    WinSendMsg(scheduleContainerOf(ctx), CM_SETRECORDEMPHASIS, r,
               MPFROM2SHORT(FALSE, CRA_SELECTED));
}

ViewSelection takeSelection(const AppContext& ctx) {
  ViewSelection s;
  s.records = static_cast<std::int32_t>(recordsInView(ctx));
  for (ScheduleRecord* r = firstSelected(ctx, nullptr); r; r = firstSelected(ctx, r)) {
    ++s.selected;
    if (r->line && r->line->kind == kPaymentLine)
      s.selectedPayments.push_back(r->line->paymentNumber);
  }
  return s;
}

MPARAM postedSelection(const AppContext& ctx) {
  return new ViewSelection(takeSelection(ctx));
}

MPARAM postedEditRequest(const AppContext& ctx, const PaymentEdit& edit, bool allRecords) {
  return new EditRequest{edit, allRecords, takeSelection(ctx), {}};
}
