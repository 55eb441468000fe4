#include "schedule_steps.h"

#include "engine/schedule_line.h"
#include "platform/win/container.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "screen_session.h"
#include "ui/app_context.h"
#include "ui/page_index.h"
#include "ui/schedule_page.h"
#include "ui/schedule_view.h"

namespace {

ScheduleRecord* paymentRecord(HWND cnr, std::int32_t number) {
  MRESULT r = WinSendMsg(cnr, CM_QUERYRECORD, nullptr, MPFROM2SHORT(CMA_FIRST, CMA_ITEMORDER));
  while (r && r != reinterpret_cast<MRESULT>(-1)) {
    auto* record = static_cast<ScheduleRecord*>(r);
    if (record->line && record->line->kind == kPaymentLine && record->line->paymentNumber == number)
      return record;
    r = WinSendMsg(cnr, CM_QUERYRECORD, r, MPFROM2SHORT(CMA_NEXT, CMA_ITEMORDER));
  }
  return nullptr;
}

void select(HWND cnr, ScheduleRecord* record) {
  WinSendMsg(cnr, CM_SETRECORDEMPHASIS, record, MPFROM2SHORT(TRUE, CRA_SELECTED));
}

}  // namespace

// "Edit" in the popup menu posts its command to the page; the edit removes the selection again.
bool editPayment(ScreenSession& session, EditPaymentsAnswerer& answerer, std::int32_t number,
                 EditPaymentsAnswer answer, std::string& problem) {
  const HWND cnr = scheduleContainerOf(session.context());
  ScheduleRecord* record = paymentRecord(cnr, number);
  if (!record) {
    problem = "the schedule has no payment " + std::to_string(number);
    return false;
  }
  select(cnr, record);
  WinPostMsg(session.page(PAGE_SCHEDULE), WM_COMMAND, MPFROMSHORT(IDM_EDIT),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
  answerer.answerNext(answer);
  session.settle();
  answerer.withdraw();
  if (answer.given) return true;
  problem = "no Edit Payments dialog came up for payment " + std::to_string(number);
  return false;
}

bool showsColumn(HWND cnr, std::int32_t number, int column, const char* expected,
                 std::string& problem) {
  const ScheduleRecord* record = paymentRecord(cnr, number);
  const std::string shown = record ? record->columnTexts[column] : "";
  if (shown == expected) return true;
  problem = "payment " + std::to_string(number) + " shows \"" + shown + "\", not " + expected;
  return false;
}

bool showsPayment(HWND cnr, std::int32_t number) {
  return paymentRecord(cnr, number) != nullptr;
}
