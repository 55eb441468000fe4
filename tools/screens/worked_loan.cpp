#include "worked_loan.h"

#include <string>

#include "edit_payments_answer.h"
#include "engine/date.h"
#include "engine/loan.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/spin_button.h"
#include "resources/kavrod.h"
#include "schedule_steps.h"
#include "screen_session.h"
#include "ui/app_context.h"
#include "ui/figure_marks.h"
#include "ui/page_index.h"
#include "ui/schedule_page.h"

namespace {

constexpr int kMonthsInYear = 12;

LONG spinValue(HWND spin) {
  LONG v = -1;
  WinSendMsg(spin, SPBM_QUERYVALUE, &v, MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
  return v;
}

// Month spin buttons show the names of the months; the user spins down to the one wanted.
void spinDownTo(ScreenSession& session, HWND spin, LONG value) {
  WinSetFocus(HWND_DESKTOP, spin);
  for (int k = 0; k < kMonthsInYear && spinValue(spin) != value; ++k)
    session.pressDown(spin);
}

}  // namespace

bool enterWorkedLoan(ScreenSession& session, std::string& problem) {
  if (!session.turnTo(PAGE_CALCULATOR)) return false;
  const HWND calc = session.page(PAGE_CALCULATOR);
  const auto item = [calc](USHORT id) { return WinWindowFromID(calc, id); };
  session.typeInto(item(IDC_AMOUNT), "10,000");
  session.typeInto(item(IDC_RATE), "12");
  session.typeInto(item(IDC_PERIOD_YEARS), "1");
  // The first payment date goes first, since a loan date only ever moves it forward.
  session.typeInto(item(IDC_START_YEAR), "1996");
  spinDownTo(session, item(IDC_START_MONTH), 1);
  session.typeInto(item(IDC_START_DAY), "1");
  session.typeInto(item(IDC_LOAN_DAY), "1");
  spinDownTo(session, item(IDC_LOAN_MONTH), 0);
  session.typeInto(item(IDC_LOAN_YEAR), "1996");
  session.click(item(IDC_PAYMENT_BUTTON));
  const Loan& loan = *session.context().documents.loan;
  if (loan.loanDate != Date(1, 1, 1996) || loan.firstPaymentDate != Date(2, 1, 1996)) {
    problem = "the dates typed did not reach the loan";
    return false;
  }
  if (!session.shows(item(IDC_PAYMENT), "888.49", "the payment", problem)) return false;
  session.click(item(IDC_INTEREST_BUTTON));
  return session.shows(item(IDC_INTEREST), "661.85", "the total interest", problem);
}

bool editWorkedSchedule(ScreenSession& session, EditPaymentsAnswerer& answerer,
                        std::string& problem) {
  if (!session.turnTo(PAGE_SCHEDULE)) return false;
  if (!editPayment(session, answerer, 3, {IDC_PAYMENT_X2, nullptr}, problem) ||
      !editPayment(session, answerer, 5, {IDC_PAYMENT_X1, "15"}, problem))
    return false;
  const HWND cnr = scheduleContainerOf(session.context());
  if (!showsColumn(cnr, 3, 0, "1,776.98", problem) || !showsColumn(cnr, 5, 1, "15.00", problem))
    return false;
  // Paid off with payment 11 instead of 12, for 580.36 of interest instead of 661.85.
  const std::string summary =
      ScreenSession::textOf(WinWindowFromID(session.page(PAGE_SCHEDULE), IDC_SCHEDULE_SUMMARY));
  const std::string saved = LocalFigureText("81.49", ModuleFigureMarks(session.context()));
  if (summary.find("12/01/1996") != std::string::npos && summary.find(saved) != std::string::npos)
    return true;
  problem = "the summary reads \"" + summary + "\", without the payoff 12/01/1996 and " + saved;
  return false;
}

bool showScheduleView(ScreenSession& session, USHORT button, std::string& problem) {
  session.click(WinWindowFromID(session.page(PAGE_SCHEDULE), button));
  session.settle();
  const ScheduleViewChoice wanted = button == IDC_VIEW_BOTH       ? ScheduleViewChoice::kBoth
                                    : button == IDC_VIEW_ORIGINAL ? ScheduleViewChoice::kOriginal
                                                                  : ScheduleViewChoice::kPlanned;
  if (shownScheduleView() == wanted) return true;
  problem = "the view's button " + std::to_string(button) + " did not choose its view";
  return false;
}

bool addWorkedExtraPayments(ScreenSession& session, EditPaymentsAnswerer& answerer,
                            std::string& problem) {
  if (!editPayment(session, answerer, 7, {IDC_PAYMENT_X1, nullptr, "100", true}, problem))
    return false;
  const HWND cnr = scheduleContainerOf(session.context());
  return showsColumn(cnr, 7, 0, "988.49", problem) && showsColumn(cnr, 9, 0, "988.49", problem);
}
