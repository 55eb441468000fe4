#include "ui/qualify_page.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/amount_text.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/spin_button.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/entry_field_behaviour.h"
#include "ui/figure_marks.h"
#include "ui/help_requests.h"
#include "ui/input_refusal.h"
#include "ui/internal_messages.h"
#include "ui/resource_text.h"
#include "ui/shown_text.h"
#include "worksheets/affordability_worksheet.h"

namespace {

// The debt line the page shows in its top row (0 to 5): the page's own, set afresh when the
// page is made (there is one qualify page).
int topLine = 0;

constexpr LONG kFieldTextSize = 81;

// The visible rows: description and amount fields, top to bottom.
constexpr USHORT kRowTexts[kQualifyVisibleRows] = {IDC_DEBT_TEXT1, IDC_DEBT_TEXT2, IDC_DEBT_TEXT3};
constexpr USHORT kRowAmounts[kQualifyVisibleRows] = {IDC_DEBT_AMOUNT1, IDC_DEBT_AMOUNT2,
                                                     IDC_DEBT_AMOUNT3};

MRESULT send(HWND dlg, USHORT id, ULONG msg, LONG mp1, LONG mp2) {
  return WinSendDlgItemMsg(dlg, id, msg, MPFROMLONG(mp1), MPFROMLONG(mp2));
}

// What the user may type into a field: the entered figures have a limit of their own, nine
// digits before the point with room for "$", two commas, the point and the cents; the rest keep
// an entry field's first limit.
constexpr int kEnteredFigureDigits = 9;
constexpr SHORT kEnteredFigureLimit = 15;
constexpr SHORT kEntryFieldLimit = 32;
constexpr USHORT kEnteredFigures[] = {IDC_HUSBAND_INCOME, IDC_WIFE_INCOME, IDC_DEBT_AMOUNT1,
                                      IDC_DEBT_AMOUNT2, IDC_DEBT_AMOUNT3};

SHORT typingLimitOf(USHORT id) {
  for (USHORT entered : kEnteredFigures)
    if (entered == id) return kEnteredFigureLimit;
  return kEntryFieldLimit;
}

void showAmount(HWND dlg, USHORT id, double value, int decimals = 2) {
  const std::string text = ShownFigureText(contextOf(dlg), value, decimals);
  ShowWholeText(WinWindowFromID(dlg, id), text.c_str(), typingLimitOf(id));
}

// A ratio as the spin buttons show it, in whole percent.
LONG shownPercent(double ratio) {
  return static_cast<LONG>(ratio * 100 + 0.01);
}

// The fields a user types into.
void selectFocusedText(HWND dlg) {
  SelectShownText(dlg, {IDC_HUSBAND_INCOME, IDC_WIFE_INCOME, IDC_DEBT_TEXT1, IDC_DEBT_TEXT2,
                        IDC_DEBT_TEXT3, IDC_DEBT_AMOUNT1, IDC_DEBT_AMOUNT2, IDC_DEBT_AMOUNT3,
                        IDC_QUALIFY_RATE, IDC_QUALIFY_YEARS});
}

void refreshRows(HWND dlg, const AppContext& ctx) {
  const AffordabilityWorksheet& w = *ctx.documents.affordabilityWorksheet;
  for (int k = 0; k < kQualifyVisibleRows; ++k) {
    const int line = topLine + k;
    WinSetDlgItemText(dlg, kRowTexts[k], w.GetDebtText(line));
    showAmount(dlg, kRowAmounts[k], w.GetDebtPayment(line));
  }
}

void refresh(HWND dlg, const AppContext& ctx) {
  const AffordabilityRecord& r = ctx.documents.affordabilityWorksheet->record();
  showAmount(dlg, IDC_HUSBAND_INCOME, r.husbandIncome);
  showAmount(dlg, IDC_WIFE_INCOME, r.wifeIncome);
  showAmount(dlg, IDC_INCOME_SUBTOTAL, r.grossIncome);
  showAmount(dlg, IDC_GROSS_INCOME, r.grossIncome);
  send(dlg, IDC_HOUSING_RATIO, SPBM_SETCURRENTVALUE, shownPercent(r.housingRatio), 0);
  showAmount(dlg, IDC_MAX_HOUSE_PAYMENT, r.maxHousePayment);
  send(dlg, IDC_DEBT_RATIO, SPBM_SETCURRENTVALUE, shownPercent(r.debtRatio), 0);
  showAmount(dlg, IDC_MAX_DEBT_PAYMENTS, r.maxDebtPayments);
  refreshRows(dlg, ctx);
  showAmount(dlg, IDC_TOTAL_DEBT_PAYMENTS, r.totalDebtPayments);
  showAmount(dlg, IDC_MAX_PAYMENT, r.maximumPayment);
  showAmount(dlg, IDC_MAX_AMOUNT, r.maximumAmount);
  showAmount(dlg, IDC_QUALIFY_RATE, r.annualRate, 3);
  char years[12];
  WinSetDlgItemText(dlg, IDC_QUALIFY_YEARS, integerText(years, r.years));
  selectFocusedText(dlg);
}

void scrollToTop(HWND dlg) {
  if (topLine == 0) return;
  topLine = 0;
  send(dlg, IDC_DEBT_SCROLL, SBM_SETPOS, 0, 0);
}

// A fresh worksheet with the three usual debts named. A reset by the program itself (the page's
// creation, File New) is no change of the user's, so no save is offered for it.
void clear(HWND dlg, AppContext& ctx, bool byUser) {
  AffordabilityWorksheet& w = *ctx.documents.affordabilityWorksheet;
  w.Reset();
  scrollToTop(dlg);
  for (int line = 0; line < kQualifyVisibleRows; ++line)
    w.SetDebtText(
        line,
        loadString(ctx.anchorBlock, ctx.resourceModule, IDS_DEFAULT_DEBT_FIRST + line).c_str());
  if (byUser)
    w.markChanged();
  else
    w.clearChanged();
  refresh(dlg, ctx);
}

void initialise(HWND dlg, AppContext* ctx) {
  WinSetWindowPtr(dlg, 0, ctx);
  if (!ctx || !ctx->documents.affordabilityWorksheet) return;
  for (USHORT id : kEnteredFigures)
    send(dlg, id, EM_SETTEXTLIMIT, kEnteredFigureLimit, 0);
  for (USHORT id : kRowTexts)
    send(dlg, id, EM_SETTEXTLIMIT, AffordabilityRecord::kDebtTextSize - 1, 0);
  send(dlg, IDC_HOUSING_RATIO, SPBM_SETTEXTLIMIT, 2, 0);
  send(dlg, IDC_HOUSING_RATIO, SPBM_SETLIMITS, 50, 25);
  send(dlg, IDC_DEBT_RATIO, SPBM_SETTEXTLIMIT, 2, 0);
  send(dlg, IDC_DEBT_RATIO, SPBM_SETLIMITS, 50, 35);
  const FigureMarks marks = ModuleFigureMarks(*ctx);
  for (USHORT id : {IDC_HUSBAND_INCOME, IDC_WIFE_INCOME, IDC_DEBT_AMOUNT1, IDC_DEBT_AMOUNT2,
                    IDC_DEBT_AMOUNT3, IDC_QUALIFY_RATE, IDC_QUALIFY_YEARS}) {
    const HWND field = WinWindowFromID(dlg, id);
    WinSetWindowPtr(field, 0, ctx);
    if (id == IDC_QUALIFY_RATE)
      SubclassRateField(field, marks);
    else if (id == IDC_QUALIFY_YEARS)
      SubclassWholeNumberField(field);
    else
      SubclassAmountField(field, kEnteredFigureDigits, marks);
  }
  topLine = 0;
  WinSendDlgItemMsg(dlg, IDC_DEBT_SCROLL, SBM_SETSCROLLBAR, MPFROMSHORT(0),
                    MPFROM2SHORT(0, kQualifyLargestTopLine));
  WinSendDlgItemMsg(dlg, IDC_DEBT_SCROLL, SBM_SETTHUMBSIZE,
                    MPFROM2SHORT(kQualifyVisibleRows, kQualifyReachableLines), nullptr);
  clear(dlg, *ctx, false);
}

// ---- Commits ----------------------------------------------------------------------------------

int rowOf(const USHORT (&ids)[kQualifyVisibleRows], USHORT id) {
  for (int k = 0; k < kQualifyVisibleRows; ++k)
    if (ids[k] == id) return k;
  return -1;
}

void commitAmount(HWND dlg, AppContext& ctx, USHORT id, const char* text) {
  AffordabilityWorksheet& w = *ctx.documents.affordabilityWorksheet;
  const AffordabilityRecord& r = w.record();
  const double value = ReadFigure(&ctx, text);
  const int row = rowOf(kRowAmounts, id);
  const int line = topLine + row;
  const double stored = id == IDC_HUSBAND_INCOME ? r.husbandIncome
                        : id == IDC_WIFE_INCOME  ? r.wifeIncome
                        : id == IDC_QUALIFY_RATE ? r.annualRate
                                                 : w.GetDebtPayment(line);
  if (value == stored) {
    showAmount(dlg, id, stored, id == IDC_QUALIFY_RATE ? 3 : 2);
    return;
  }
  if (id == IDC_HUSBAND_INCOME)
    w.SetHusbandIncome(value);
  else if (id == IDC_WIFE_INCOME)
    w.SetWifeIncome(value);
  else if (id == IDC_QUALIFY_RATE)
    w.SetRate(value);
  else
    w.SetDebtPayment(line, value);
  refresh(dlg, ctx);
}

void commitField(HWND dlg, AppContext& ctx, USHORT id) {
  if (rowOf(kRowTexts, id) < 0 && RefuseUnfinishedGroups(WinWindowFromID(dlg, id))) return;
  if (!LONGFROMMR(WinSendDlgItemMsg(dlg, id, EM_QUERYCHANGED, nullptr, nullptr))) return;
  char text[kFieldTextSize] = {};
  WinQueryDlgItemText(dlg, id, sizeof text, text);
  AffordabilityWorksheet& w = *ctx.documents.affordabilityWorksheet;
  switch (id) {
    case IDC_HUSBAND_INCOME:
    case IDC_WIFE_INCOME:
    case IDC_QUALIFY_RATE:
    case IDC_DEBT_AMOUNT1:
    case IDC_DEBT_AMOUNT2:
    case IDC_DEBT_AMOUNT3:
      commitAmount(dlg, ctx, id, text);
      break;
    case IDC_DEBT_TEXT1:
    case IDC_DEBT_TEXT2:
    case IDC_DEBT_TEXT3: {
      const int line = topLine + rowOf(kRowTexts, id);
      if (std::strcmp(text, w.GetDebtText(line)) != 0) w.SetDebtText(line, text);
      break;
    }
    case IDC_QUALIFY_YEARS: {
      const long years = std::strtol(text, nullptr, 10);
      if (years == w.record().years) break;
      if (years >= 0 && years <= AffordabilityWorksheet::kMaxYears)
        w.SetYears(static_cast<std::int32_t>(years));
      // A count the worksheet refuses shows the stored one again.
      refresh(dlg, ctx);
      break;
    }
    default:
      break;
  }
}

void commitRatio(HWND dlg, AppContext& ctx, USHORT id) {
  LONG value = 0;
  if (!LONGFROMMR(WinSendDlgItemMsg(dlg, id, SPBM_QUERYVALUE, &value,
                                    MPFROM2SHORT(0, SPBQ_UPDATEIFVALID)))) {
    RefuseSpinValue(WinWindowFromID(dlg, id));
    return;
  }
  AffordabilityWorksheet& w = *ctx.documents.affordabilityWorksheet;
  const double stored = id == IDC_HOUSING_RATIO ? w.record().housingRatio : w.record().debtRatio;
  if (value == static_cast<LONG>(stored * 100.01)) return;
  if (id == IDC_HOUSING_RATIO)
    w.SetHousingRatio(value / 100.0);
  else
    w.SetDebtRatio(value / 100.0);
  refresh(dlg, ctx);
}

void control(HWND dlg, AppContext& ctx, USHORT id, USHORT code) {
  switch (code) {
    case EN_SETFOCUS:
      WinSendDlgItemMsg(dlg, id, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
      break;
    case EN_KILLFOCUS:
      commitField(dlg, ctx, id);
      break;
    case SPBN_REFUSEDKEY:
      ShowRefusalReason(WinWindowFromID(dlg, id), SpinRangeReason(WinWindowFromID(dlg, id)));
      break;
    case SPBN_KILLFOCUS:
      EndRefusal(WinWindowFromID(dlg, id));
      if (id == IDC_HOUSING_RATIO || id == IDC_DEBT_RATIO) commitRatio(dlg, ctx, id);
      break;
    case SPBN_ENDSPIN:
      if (id == IDC_HOUSING_RATIO || id == IDC_DEBT_RATIO) commitRatio(dlg, ctx, id);
      break;
    default:
      break;
  }
}

LONG scrollStep(USHORT command, LONG slider, LONG top) {
  switch (command) {
    case SB_LINEUP:
      return -1;
    case SB_LINEDOWN:
      return 1;
    case SB_PAGEUP:
      return -kQualifyVisibleRows;
    case SB_PAGEDOWN:
      return kQualifyVisibleRows;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION:
      return slider - top;
    default:
      return 0;
  }
}

void scrollRows(HWND dlg, AppContext& ctx, MPARAM mp2) {
  const LONG top = topLine;
  const LONG step = std::clamp<LONG>(top + scrollStep(SHORT2FROMMP(mp2),
                                                      static_cast<SHORT>(SHORT1FROMMP(mp2)), top),
                                     0, kQualifyLargestTopLine) -
                    top;
  if (step == 0) return;
  topLine = static_cast<int>(top + step);
  send(dlg, IDC_DEBT_SCROLL, SBM_SETPOS, topLine, 0);
  refreshRows(dlg, ctx);
}

}  // namespace

MRESULT QualifyPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    initialise(hwnd, static_cast<AppContext*>(mp2));
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->documents.affordabilityWorksheet) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_CLEAR) clear(hwnd, *ctx, true);
      return nullptr;
    case WM_CONTROL:
      control(hwnd, *ctx, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return nullptr;
    case WM_VSCROLL:
      if (SHORT1FROMMP(mp1) == IDC_DEBT_SCROLL) scrollRows(hwnd, *ctx, mp2);
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_QUALIFY);
      return nullptr;
    case UM_ACTIVATE:
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_HUSBAND_INCOME));
      selectFocusedText(hwnd);
      return nullptr;
    case UM_RELOAD:
      scrollToTop(hwnd);
      refresh(hwnd, *ctx);
      return nullptr;
    case UM_CLEAR_WORKSHEET:
      clear(hwnd, *ctx, false);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
