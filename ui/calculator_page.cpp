#include "ui/calculator_page.h"

#include <string>

#include "engine/amount_text.h"
#include "engine/apr.h"
#include "engine/date.h"
#include "engine/loan.h"
#include "engine/loan_status.h"
#include "engine/rate_term_solve.h"
#include "engine/solver.h"
#include "platform/resource/resource_access.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/spin_button.h"
#include "resources/kavrod.h"
#include "resources/loan_status_strings.h"
#include "ui/app_context.h"
#include "ui/entry_field_behaviour.h"
#include "ui/figure_marks.h"
#include "ui/help_requests.h"
#include "ui/input_refusal.h"
#include "ui/internal_messages.h"
#include "ui/notebook_pages.h"
#include "ui/resource_text.h"
#include "ui/schedule_view.h"
#include "ui/shown_text.h"
#include "ui/worker_tasks.h"

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kMonthNamesSize = 512;
// Room for a typed figure; the fields hold fewer characters.
constexpr LONG kFieldTextSize = 81;
constexpr int kAmountDecimals = 2;
constexpr int kRateDecimals = 3;
// The APR as a disclosure states it.
constexpr int kAprDecimals = 2;
// What the rate field holds.
constexpr double kHighestRate = 100.0;
// What the user may type into the number fields: an amount of 13 digits before the point has
// room for its "$", four commas, the point and decimals besides.
constexpr int kAmountDigitLimit = 13;
constexpr SHORT kFigureTypingLimit = 24;
constexpr SHORT kRateTypingLimit = 7;

// The three spin buttons of one date.
struct DateSpins {
  USHORT month, day, year;
};
constexpr DateSpins kLoanDateSpins{IDC_LOAN_MONTH, IDC_LOAN_DAY, IDC_LOAN_YEAR};
constexpr DateSpins kFirstPaymentSpins{IDC_START_MONTH, IDC_START_DAY, IDC_START_YEAR};

constexpr USHORT kSolveButtons[] = {IDC_AMOUNT_BUTTON, IDC_PAYMENT_BUTTON, IDC_BALLOON_BUTTON,
                                    IDC_INTEREST_BUTTON};

MRESULT send(HWND dlg, USHORT id, ULONG msg, LONG mp1, LONG mp2) {
  return WinSendDlgItemMsg(dlg, id, msg, MPFROMLONG(mp1), MPFROMLONG(mp2));
}

SHORT typingLimitOf(USHORT id) {
  return id == IDC_RATE ? kRateTypingLimit : kFigureTypingLimit;
}

void showFigure(HWND dlg, USHORT id, double value, int decimals) {
  const std::string text = ShownFigureText(contextOf(dlg), value, decimals);
  ShowWholeText(WinWindowFromID(dlg, id), text.c_str(), typingLimitOf(id));
}

// The value a figure shows with its decimals, as a user's typing of it reads.
double shownValue(double value, int decimals) {
  char text[kAmountTextSize];
  return parseAmount(amountText(text, value, decimals));
}

void showDate(HWND dlg, const DateSpins& spins, const Date& d) {
  send(dlg, spins.month, SPBM_SETCURRENTVALUE, d.month() - 1, 0);
  send(dlg, spins.day, SPBM_SETLIMITS, d.daysInMonth(), 1);
  send(dlg, spins.day, SPBM_SETCURRENTVALUE, d.day(), 0);
  send(dlg, spins.year, SPBM_SETCURRENTVALUE, d.year(), 0);
}

void showDates(HWND dlg, const Loan& loan) {
  showDate(dlg, kLoanDateSpins, loan.loanDate);
  showDate(dlg, kFirstPaymentSpins, loan.firstPaymentDate);
}

void setPageStatusText(const AppContext& ctx, const std::string& text) {
  setPageStatus(ctx, PAGE_CALCULATOR, text.c_str());
}

void setPageStatus(const AppContext& ctx, ULONG stringId) {
  setPageStatusText(ctx, loadString(ctx.anchorBlock, ctx.resourceModule, stringId));
}

std::string rateText(const AppContext& ctx, ULONG formatId, double rate, int decimals) {
  return formatString(ctx.anchorBlock, ctx.resourceModule, formatId,
                      ShownFigureText(&ctx, rate, decimals).c_str());
}

// The effective annual rate and the APR (no prepaid charges) of a solved loan; nothing while the
// figures are not the loan's.
void showRates(HWND dlg, const AppContext& ctx) {
  const Loan& loan = *ctx.documents.loan;
  std::string effective =
      loadString(ctx.anchorBlock, ctx.resourceModule, IDS_EFFECTIVE_RATE_UNSOLVED);
  std::string apr = loadString(ctx.anchorBlock, ctx.resourceModule, IDS_APR_UNSOLVED);
  AprDisclosure disclosure;
  if (loan.complete && !loan.needsRecalculation()) {
    effective = rateText(ctx, IDS_EFFECTIVE_RATE, effectiveAnnualRate(loan), kRateDecimals);
    if (computeApr(loan, 0.0, disclosure) == AprOutcome::kComputed)
      apr = rateText(ctx, IDS_APR, disclosure.apr, kAprDecimals);
  }
  WinSetDlgItemText(dlg, IDC_EFFECTIVE_RATE, effective.c_str());
  WinSetDlgItemText(dlg, IDC_APR, apr.c_str());
}

void updateStatus(HWND dlg, const AppContext& ctx) {
  const Loan& loan = *ctx.documents.loan;
  showRates(dlg, ctx);
  // A total interest shown for figures that have changed since is no longer the loan's.
  if (loan.needsRecalculation()) showFigure(dlg, IDC_INTEREST, 0.0, kAmountDecimals);
  for (USHORT id : kSolveButtons)
    WinEnableWindow(WinWindowFromID(dlg, id), loan.complete);
  setPageStatus(ctx, loanStatusString(loanStatus(loan)));
  WinEnableWindow(WinWindowFromID(dlg, IDC_INTEREST_BUTTON),
                  loan.complete && !loan.needsRecalculation());
}

// The fields a user types into.
void selectFocusedText(HWND dlg) {
  SelectShownText(dlg, {IDC_DESCRIPTION, IDC_AMOUNT, IDC_RATE, IDC_PAYMENT, IDC_BALLOON});
}

void fill(HWND dlg, const AppContext& ctx) {
  Loan& loan = *ctx.documents.loan;
  WinSetDlgItemText(dlg, IDC_DESCRIPTION, loan.description);
  showDates(dlg, loan);
  send(dlg, IDC_PERIOD_YEARS, SPBM_SETCURRENTVALUE, loan.years, 0);
  send(dlg, IDC_PERIOD_MONTHS, SPBM_SETCURRENTVALUE, loan.months, 0);
  showFigure(dlg, IDC_AMOUNT, loan.amount, kAmountDecimals);
  showFigure(dlg, IDC_RATE, loan.annualRate, kRateDecimals);
  showFigure(dlg, IDC_INTEREST, currentTotalInterest(loan), kAmountDecimals);
  showFigure(dlg, IDC_PAYMENT, loan.payment, kAmountDecimals);
  showFigure(dlg, IDC_BALLOON, loan.balloon, kAmountDecimals);
  updateStatus(dlg, ctx);
  selectFocusedText(dlg);
}

// Both month spin buttons show the twelve month names.
void setMonthNames(HWND dlg, const AppContext& ctx) {
  char names[kMonthNamesSize] = {};
  const char* entries[kMonthsPerYear] = {};
  LONG at = 0;
  for (int m = 0; m < kMonthsPerYear; ++m) {
    entries[m] = names + at;
    at += WinLoadString(ctx.anchorBlock, ctx.resourceModule, IDS_MONTH_FIRST + m,
                        kMonthNamesSize - at - 1, names + at) +
          1;
  }
  for (USHORT id : {kLoanDateSpins.month, kFirstPaymentSpins.month})
    WinSendDlgItemMsg(dlg, id, SPBM_SETARRAY, MPFROMP(entries), MPFROMLONG(kMonthsPerYear));
}

void setLimits(HWND dlg) {
  send(dlg, IDC_DESCRIPTION, EM_SETTEXTLIMIT, kDescriptionMaxLength, 0);
  for (const DateSpins& spins : {kLoanDateSpins, kFirstPaymentSpins}) {
    send(dlg, spins.month, SPBM_SETTEXTLIMIT, 20, 0);
    send(dlg, spins.day, SPBM_SETTEXTLIMIT, 2, 0);
    send(dlg, spins.year, SPBM_SETTEXTLIMIT, 4, 0);
    send(dlg, spins.day, SPBM_SETLIMITS, 31, 1);
    send(dlg, spins.year, SPBM_SETLIMITS, 2999, 1900);
  }
  send(dlg, IDC_PERIOD_YEARS, SPBM_SETTEXTLIMIT, 2, 0);
  send(dlg, IDC_PERIOD_MONTHS, SPBM_SETTEXTLIMIT, 2, 0);
  send(dlg, IDC_PERIOD_YEARS, SPBM_SETLIMITS, 99, 0);
  send(dlg, IDC_PERIOD_MONTHS, SPBM_SETLIMITS, 11, 0);
  for (USHORT id : {IDC_AMOUNT, IDC_RATE, IDC_INTEREST, IDC_PAYMENT, IDC_BALLOON})
    send(dlg, id, EM_SETTEXTLIMIT, typingLimitOf(id), 0);
}

void subclassNumberFields(HWND dlg, AppContext* ctx) {
  const FigureMarks marks = ModuleFigureMarks(*ctx);
  for (USHORT id : {IDC_AMOUNT, IDC_PAYMENT, IDC_BALLOON, IDC_RATE}) {
    const HWND field = WinWindowFromID(dlg, id);
    WinSetWindowPtr(field, 0, ctx);
    if (id == IDC_RATE)
      SubclassRateField(field, marks);
    else
      SubclassAmountField(field, kAmountDigitLimit, marks);
  }
}

void initialise(HWND dlg, AppContext* ctx) {
  WinSetWindowPtr(dlg, 0, ctx);
  if (!ctx) return;
  notePageWindow(*ctx, PAGE_CALCULATOR, dlg);
  setLimits(dlg);
  setMonthNames(dlg, *ctx);
  subclassNumberFields(dlg, ctx);
  fill(dlg, *ctx);
}

// ---- Commits ----------------------------------------------------------------------------------

void commitFigure(HWND dlg, const AppContext& ctx, USHORT id, const char* text) {
  Loan& loan = *ctx.documents.loan;
  const double entered = ReadFigure(&ctx, text);
  double* figure = nullptr;
  void (Loan::*set)(double) = nullptr;
  int decimals = kAmountDecimals;
  switch (id) {
    case IDC_AMOUNT:
      figure = &loan.amount, set = &Loan::setAmount;
      break;
    case IDC_PAYMENT:
      figure = &loan.payment, set = &Loan::setPayment;
      break;
    case IDC_BALLOON:
      figure = &loan.balloon, set = &Loan::setBalloon;
      break;
    case IDC_RATE:
      figure = &loan.annualRate, set = &Loan::setAnnualRate, decimals = kRateDecimals;
      break;
    default:
      return;
  }
  if (entered == shownValue(*figure, decimals)) return;
  (loan.*set)(entered);
  showFigure(dlg, id, *figure, decimals);
  updateStatus(dlg, ctx);
}

void commitField(HWND dlg, const AppContext& ctx, USHORT id) {
  if (id != IDC_DESCRIPTION && RefuseUnfinishedGroups(WinWindowFromID(dlg, id))) return;
  if (!LONGFROMMR(WinSendDlgItemMsg(dlg, id, EM_QUERYCHANGED, nullptr, nullptr))) return;
  char text[kFieldTextSize] = {};
  WinQueryDlgItemText(dlg, id, sizeof text, text);
  if (id == IDC_DESCRIPTION)
    ctx.documents.loan->setDescription(text);
  else
    commitFigure(dlg, ctx, id, text);
}

// The spin button's value; `fallback` when it cannot be read. False when its text is not valid.
bool spinValue(HWND dlg, USHORT id, LONG fallback, LONG& value) {
  value = fallback;
  return LONGFROMMR(WinSendDlgItemMsg(dlg, id, SPBM_QUERYVALUE, &value,
                                      MPFROM2SHORT(0, SPBQ_UPDATEIFVALID))) != FALSE;
}

// A copy of the date with the spin button's part set to `value`; `changed` tells whether that
// part differs from the date's.
Date withSpinValue(const Date& d, const DateSpins& spins, USHORT id, LONG value, bool& changed) {
  Date out = d;
  if (id == spins.month) {
    changed = value + 1 != d.month();
    out.setMonth(static_cast<int>(value) + 1);
  } else if (id == spins.day) {
    changed = value != d.day();
    out.setDay(static_cast<int>(value));
  } else {
    changed = value != d.year();
    out.setYear(static_cast<int>(value));
  }
  return out;
}

LONG spinFallback(USHORT id) {
  if (id == IDC_LOAN_MONTH || id == IDC_START_MONTH) return 1;
  if (id == IDC_LOAN_DAY || id == IDC_START_DAY) return 1;
  if (id == IDC_LOAN_YEAR || id == IDC_START_YEAR) return 1900;
  return 0;
}

bool isMonthSpin(USHORT id) {
  return id == kLoanDateSpins.month || id == kFirstPaymentSpins.month;
}

// Why the spin button refused a key or its text: the months it names or the range it holds.
std::string refusalReason(HWND dlg, const AppContext& ctx, USHORT id) {
  if (isMonthSpin(id)) return loadString(ctx.anchorBlock, ctx.resourceModule, IDS_TYPE_MONTH_NAME);
  return SpinRangeReason(WinWindowFromID(dlg, id));
}

// A spin button left with a text that is no value within its limits shows the loan's value
// again, and says why.
void refuseLeftText(HWND dlg, const AppContext& ctx, USHORT id) {
  const Loan& loan = *ctx.documents.loan;
  showDates(dlg, loan);
  send(dlg, IDC_PERIOD_YEARS, SPBM_SETCURRENTVALUE, loan.years, 0);
  send(dlg, IDC_PERIOD_MONTHS, SPBM_SETCURRENTVALUE, loan.months, 0);
  RefuseInput(WinWindowFromID(dlg, id), refusalReason(dlg, ctx, id));
}

void commitDate(HWND dlg, const AppContext& ctx, USHORT id, bool leaving) {
  Loan& loan = *ctx.documents.loan;
  LONG value = 0;
  if (!spinValue(dlg, id, spinFallback(id), value) && leaving) {
    refuseLeftText(dlg, ctx, id);
    return;
  }
  const bool ofLoanDate = id == IDC_LOAN_MONTH || id == IDC_LOAN_DAY || id == IDC_LOAN_YEAR;
  const DateSpins& spins = ofLoanDate ? kLoanDateSpins : kFirstPaymentSpins;
  bool changed = false;
  const Date d =
      withSpinValue(ofLoanDate ? loan.loanDate : loan.firstPaymentDate, spins, id, value, changed);
  if (leaving && !changed) {
    updateStatus(dlg, ctx);
    return;
  }
  if (ofLoanDate)
    loan.setLoanDate(d);
  else
    loan.setFirstPaymentDate(d);
  // The page shows the dates the loan holds: a day the new month or year does not have has
  // become its last one.
  showDates(dlg, loan);
  updateStatus(dlg, ctx);
}

void commitPeriod(HWND dlg, const AppContext& ctx, bool leaving) {
  Loan& loan = *ctx.documents.loan;
  LONG years = 0, months = 0;
  const bool yearsValid = spinValue(dlg, IDC_PERIOD_YEARS, 0, years);
  const bool valid = spinValue(dlg, IDC_PERIOD_MONTHS, 0, months) && yearsValid;
  if (leaving && !valid) {
    refuseLeftText(dlg, ctx, yearsValid ? IDC_PERIOD_MONTHS : IDC_PERIOD_YEARS);
    return;
  }
  if (leaving && years * 12 + months == loan.years * 12 + loan.months) {
    updateStatus(dlg, ctx);
    return;
  }
  loan.setPeriod(years, months);
  updateStatus(dlg, ctx);
}

void commitSpin(HWND dlg, const AppContext& ctx, USHORT id, bool leaving) {
  switch (id) {
    case IDC_LOAN_MONTH:
    case IDC_LOAN_DAY:
    case IDC_LOAN_YEAR:
    case IDC_START_MONTH:
    case IDC_START_DAY:
    case IDC_START_YEAR:
      commitDate(dlg, ctx, id, leaving);
      break;
    case IDC_PERIOD_YEARS:
    case IDC_PERIOD_MONTHS:
      commitPeriod(dlg, ctx, leaving);
      break;
    default:
      break;
  }
}

void control(HWND dlg, const AppContext& ctx, USHORT id, USHORT code) {
  switch (code) {
    case EN_SETFOCUS:
      WinSendDlgItemMsg(dlg, id, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
      break;
    case EN_KILLFOCUS:
      commitField(dlg, ctx, id);
      break;
    case SPBN_REFUSEDKEY:
      ShowRefusalReason(WinWindowFromID(dlg, id), refusalReason(dlg, ctx, id));
      break;
    case SPBN_KILLFOCUS:
      EndRefusal(WinWindowFromID(dlg, id));
      commitSpin(dlg, ctx, id, true);
      break;
    case SPBN_ENDSPIN:
      commitSpin(dlg, ctx, id, false);
      break;
    default:
      break;
  }
}

// ---- Buttons ----------------------------------------------------------------------------------

void showSolved(HWND dlg, AppContext& ctx, USHORT figureId, double figure) {
  const Loan& loan = *ctx.documents.loan;
  if (figureId) showFigure(dlg, figureId, figure, kAmountDecimals);
  showFigure(dlg, IDC_INTEREST, 0.0, kAmountDecimals);
  showFigure(dlg, IDC_BALLOON, loan.balloon, kAmountDecimals);
  updateStatus(dlg, ctx);
  scheduleViewOutdated(ctx);
}

ULONG figureSolveFailure(const Loan& loan, FigureSolve outcome, bool rate) {
  switch (outcome) {
    case FigureSolve::kIncomplete:
      return rate ? IDS_RATE_NEEDS_FIGURES : IDS_TERM_NEEDS_FIGURES;
    case FigureSolve::kNoAnswer:
      return rate ? IDS_NO_RATE : IDS_NO_TERM;
    default:
      return loanStatusString(loanStatus(loan));
  }
}

// A rate or term solve that fails, or finds a rate the rate field cannot hold, leaves the loan as
// it was and says why.
void solveRateOrTerm(HWND dlg, AppContext& ctx, bool rate) {
  Loan& loan = *ctx.documents.loan;
  const Loan before = loan;
  const FigureSolve outcome = rate ? solveRate(loan) : solveTerm(loan);
  std::string why;
  if (outcome != FigureSolve::kSolved) {
    why = loadString(ctx.anchorBlock, ctx.resourceModule, figureSolveFailure(loan, outcome, rate),
                     kLongTextSize);
  } else if (rate && (loan.annualRate < 0.0 || loan.annualRate > kHighestRate)) {
    why = rateText(ctx, IDS_RATE_OUT_OF_FIELD, loan.annualRate, kRateDecimals);
  }
  if (!why.empty()) {
    loan = before;
    updateStatus(dlg, ctx);
    setPageStatusText(ctx, why);
    return;
  }
  if (rate) {
    showFigure(dlg, IDC_RATE, loan.annualRate, kRateDecimals);
  } else {
    send(dlg, IDC_PERIOD_YEARS, SPBM_SETCURRENTVALUE, loan.years, 0);
    send(dlg, IDC_PERIOD_MONTHS, SPBM_SETCURRENTVALUE, loan.months, 0);
  }
  showSolved(dlg, ctx, 0, 0.0);
  setPageStatus(ctx, rate ? IDS_RATE_SOLVED : IDS_TERM_SOLVED);
}

void command(HWND dlg, AppContext& ctx, USHORT id) {
  Loan& loan = *ctx.documents.loan;
  switch (id) {
    case DID_CLEAR:
      postWorkerTask(ctx, UM_CLEAR_CALCULATOR);
      break;
    case IDC_AMOUNT_BUTTON:
      solveAmount(loan);
      showSolved(dlg, ctx, IDC_AMOUNT, loan.amount);
      break;
    case IDC_PAYMENT_BUTTON:
      solvePayment(loan);
      showSolved(dlg, ctx, IDC_PAYMENT, loan.payment);
      break;
    case IDC_BALLOON_BUTTON:
      solveBalloon(loan);
      showSolved(dlg, ctx, 0, 0.0);
      break;
    case IDC_RATE_BUTTON:
      solveRateOrTerm(dlg, ctx, true);
      break;
    case IDC_TERM_BUTTON:
      solveRateOrTerm(dlg, ctx, false);
      break;
    case IDC_INTEREST_BUTTON:
      showFigure(dlg, IDC_INTEREST, currentTotalInterest(loan), kAmountDecimals);
      showFigure(dlg, IDC_BALLOON, loan.balloon, kAmountDecimals);
      updateStatus(dlg, ctx);
      break;
    case IDC_RESET_DATES:
      loan.setLoanDate(Date());
      loan.resetFirstPaymentDate();
      showDates(dlg, loan);
      updateStatus(dlg, ctx);
      scheduleViewOutdated(ctx);
      break;
    default:
      break;
  }
}

}  // namespace

MRESULT CalculatorPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    initialise(hwnd, static_cast<AppContext*>(mp2));
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->documents.loan) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      command(hwnd, *ctx, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CONTROL:
      control(hwnd, *ctx, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_CALCULATOR);
      return nullptr;
    case UM_ACTIVATE:
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_AMOUNT));
      selectFocusedText(hwnd);
      return nullptr;
    case UM_RELOAD:
      fill(hwnd, *ctx);
      return nullptr;
    case UM_SHOW_STATUS:
      updateStatus(hwnd, *ctx);
      return MRFROMLONG(TRUE);
    case UM_METHODS_CHANGED:
      showDate(hwnd, kFirstPaymentSpins, ctx->documents.loan->firstPaymentDate);
      updateStatus(hwnd, *ctx);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
