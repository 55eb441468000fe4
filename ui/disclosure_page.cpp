#include "ui/disclosure_page.h"

#include <memory>
#include <string>

#include "engine/loan.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "print/disclosure_report.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/entry_field_behaviour.h"
#include "ui/figure_marks.h"
#include "ui/help_requests.h"
#include "ui/input_refusal.h"
#include "ui/internal_messages.h"
#include "ui/notebook_pages.h"
#include "ui/resource_text.h"
#include "ui/shown_text.h"
#include "ui/worker_tasks.h"

namespace {

// The field takes what the calculator's amount fields take: 13 digits before the point, with
// room for "$", the group marks, the point and decimals.
constexpr int kPrepaidDigitLimit = 13;
constexpr SHORT kPrepaidTypingLimit = 24;
constexpr LONG kFieldTextSize = 81;
constexpr int kPrepaidDecimals = 2;
// Window word 4 of the page holds its state; word 0 the context, as every window's.
constexpr LONG kStateWord = 4;

struct DisclosureState {
  double prepaidCharges = 0;
  std::string status;  // what the page says of its figures, when no refusal stands
};

DisclosureState* stateOf(HWND dlg) {
  return static_cast<DisclosureState*>(WinQueryWindowPtr(dlg, kStateWord));
}

StringTable stringsOf(const AppContext& ctx) {
  return {ctx.anchorBlock, ctx.resourceModule};
}

void setStatus(const AppContext& ctx, const std::string& text) {
  setPageStatus(ctx, PAGE_DISCLOSURE, text.c_str());
}

std::string shown(const AppContext& ctx, const std::string& figure) {
  return LocalFigureText(figure, ModuleFigureMarks(ctx));
}

void showTexts(HWND dlg, const AppContext& ctx, const DisclosureFigureTexts& t) {
  const std::string percent =
      loadString(ctx.anchorBlock, ctx.resourceModule, IDS_DISCLOSURE_PERCENT);
  const std::string apr = t.apr.empty() ? "" : filledText(percent, {shown(ctx, t.apr)});
  WinSetDlgItemText(dlg, IDC_DISCLOSURE_APR, apr.c_str());
  WinSetDlgItemText(dlg, IDC_FINANCE_CHARGE, shown(ctx, t.financeCharge).c_str());
  WinSetDlgItemText(dlg, IDC_AMOUNT_FINANCED, shown(ctx, t.amountFinanced).c_str());
  WinSetDlgItemText(dlg, IDC_TOTAL_OF_PAYMENTS, shown(ctx, t.totalOfPayments).c_str());
  for (int row = 0; row < kDisclosureRows; ++row) {
    const bool shownRow = row < static_cast<int>(t.runs.size());
    const DisclosureRunTexts run = shownRow ? t.runs[row] : DisclosureRunTexts{};
    WinSetDlgItemText(dlg, IDC_RUN_COUNT_FIRST + row, run.count.c_str());
    WinSetDlgItemText(dlg, IDC_RUN_AMOUNT_FIRST + row, shown(ctx, run.amount).c_str());
    WinSetDlgItemText(dlg, IDC_RUN_DUE_FIRST + row, run.due.c_str());
  }
}

std::string statusOf(const AppContext& ctx, AprOutcome outcome, const DisclosureFigureTexts& t,
                     double prepaid) {
  if (outcome == AprOutcome::kComputed) {
    if (t.runs.size() > static_cast<std::size_t>(kDisclosureRows))
      return formatString(ctx.anchorBlock, ctx.resourceModule, IDS_DISCLOSURE_MORE_RUNS,
                          static_cast<int>(t.runs.size()));
    return loadString(ctx.anchorBlock, ctx.resourceModule, IDS_DISCLOSURE_SHOWN, kLongTextSize);
  }
  const std::string format = loadString(ctx.anchorBlock, ctx.resourceModule,
                                        disclosureProblemString(outcome), kLongTextSize);
  return filledText(format, {ShownFigureText(&ctx, prepaid, kPrepaidDecimals),
                             ShownFigureText(&ctx, ctx.documents.loan->amount, kPrepaidDecimals)});
}

// The figures of the loan with `prepaid`; empty, and the status says why, when it has none.
void showDisclosure(HWND dlg, const AppContext& ctx, double prepaid) {
  AprDisclosure d;
  const AprOutcome outcome = discloseLoan(*ctx.documents.loan, prepaid, d);
  DisclosureFigureTexts t;
  if (outcome == AprOutcome::kComputed)
    t = disclosureTexts(d, ctx.documents.loan->paymentFrequency, stringsOf(ctx));
  showTexts(dlg, ctx, t);
  DisclosureState& state = *stateOf(dlg);
  state.status = statusOf(ctx, outcome, t, prepaid);
  if (!IsRefusing(WinWindowFromID(dlg, IDC_PREPAID_CHARGES))) setStatus(ctx, state.status);
}

void showPrepaid(HWND dlg, const AppContext& ctx, double prepaid) {
  const std::string text = ShownFigureText(&ctx, prepaid, kPrepaidDecimals);
  ShowWholeText(WinWindowFromID(dlg, IDC_PREPAID_CHARGES), text.c_str(), kPrepaidTypingLimit);
}

void refresh(HWND dlg, const AppContext& ctx) {
  showDisclosure(dlg, ctx, stateOf(dlg)->prepaidCharges);
}

std::string fieldText(HWND dlg) {
  char text[kFieldTextSize] = {};
  WinQueryDlgItemText(dlg, IDC_PREPAID_CHARGES, sizeof text, text);
  return text;
}

// As the user types: a figure whose groups are whole is taken at once; one still being typed
// ("1,23") waits, and leaving the field with it is refused as in every amount field.
void prepaidChanged(HWND dlg, const AppContext& ctx) {
  const std::string text = fieldText(dlg);
  if (!GroupsComplete(EnglishFigureText(text, ModuleFigureMarks(ctx)))) return;
  stateOf(dlg)->prepaidCharges = ReadFigure(&ctx, text.c_str());
  refresh(dlg, ctx);
}

void prepaidLeft(HWND dlg, const AppContext& ctx) {
  if (RefuseUnfinishedGroups(WinWindowFromID(dlg, IDC_PREPAID_CHARGES))) return;
  prepaidChanged(dlg, ctx);
  showPrepaid(dlg, ctx, stateOf(dlg)->prepaidCharges);
}

void setPrepaid(HWND dlg, const AppContext& ctx, double prepaid) {
  stateOf(dlg)->prepaidCharges = prepaid;
  showPrepaid(dlg, ctx, prepaid);
  refresh(dlg, ctx);
}

void initialise(HWND dlg, AppContext* ctx) {
  WinSetWindowPtr(dlg, 0, ctx);
  WinSetWindowPtr(dlg, kStateWord, new DisclosureState);
  if (!ctx || !ctx->documents.loan) return;
  const HWND field = WinWindowFromID(dlg, IDC_PREPAID_CHARGES);
  WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(kPrepaidTypingLimit), nullptr);
  WinSetWindowPtr(field, 0, ctx);
  SubclassAmountField(field, kPrepaidDigitLimit, ModuleFigureMarks(*ctx));
  setPrepaid(dlg, *ctx, 0);
}

void control(HWND dlg, const AppContext& ctx, USHORT id, USHORT code) {
  if (id != IDC_PREPAID_CHARGES) return;
  switch (code) {
    case EN_SETFOCUS:
      WinSendDlgItemMsg(dlg, id, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
      break;
    case EN_CHANGE:
      prepaidChanged(dlg, ctx);
      break;
    case EN_KILLFOCUS:
      prepaidLeft(dlg, ctx);
      break;
    default:
      break;
  }
}

}  // namespace

MRESULT DisclosurePageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    initialise(hwnd, static_cast<AppContext*>(mp2));
    return MRFROMLONG(FALSE);
  }
  if (msg == WM_DESTROY) {
    delete stateOf(hwnd);
    WinSetWindowPtr(hwnd, kStateWord, nullptr);
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->documents.loan || !stateOf(hwnd)) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_CONTROL:
      control(hwnd, *ctx, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return nullptr;
    case WM_HELP:
      // The prepaid charges have a panel of their own; everything else the page's.
      displayHelp(hwnd,
                  SHORT1FROMMP(mp1) == IDC_PREPAID_CHARGES ? HELP_PREPAID_CHARGES : DLG_DISCLOSURE);
      return nullptr;
    case UM_ACTIVATE:
      refresh(hwnd, *ctx);
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_PREPAID_CHARGES));
      SelectShownText(hwnd, {IDC_PREPAID_CHARGES});
      return nullptr;
    case UM_SHOW_STATUS:
      setStatus(*ctx, stateOf(hwnd)->status);
      return MRFROMLONG(TRUE);
    case UM_RELOAD:
      // Another loan: the charges typed for the one before are not its.
      setPrepaid(hwnd, *ctx, 0);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

double DisclosurePrepaidCharges(HWND page) {
  const DisclosureState* state = page ? stateOf(page) : nullptr;
  return state ? state->prepaidCharges : 0;
}

BOOL PostDisclosurePrint(AppContext& ctx, HWND page) {
  auto prepaid = std::make_unique<double>(DisclosurePrepaidCharges(page));
  if (!postWorkerTask(ctx, UM_PRINT_DISCLOSURE, prepaid.get())) return FALSE;
  prepaid.release();  // the worker's now
  return TRUE;
}
