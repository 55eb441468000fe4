#include "ui/format_page.h"

#include "platform/win/alarm.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/spin_button.h"
#include "print/print_format.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/help_requests.h"
#include "ui/input_refusal.h"
#include "ui/internal_messages.h"
#include "ui/profile_problem.h"

namespace {

constexpr SHORT kFontSizeDigits = 2;
constexpr LONG kSmallestFont = PrintFormat::kSmallestFont;
constexpr LONG kLargestFont = PrintFormat::kLargestFont;
constexpr std::uint8_t kLastFormat = 2;

void focus(HWND page, ULONG id) {
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, id));
}

// Setting a radio button leaves the others of its group as they were, so Undo after another
// choice would show two formats set; the other two are cleared.
void showFormat(HWND page, const PrintFormat& format) {
  if (format.format <= kLastFormat) {
    const ULONG chosen = IDC_FORMAT_REPAYMENT + format.format;
    for (ULONG button = IDC_FORMAT_REPAYMENT; button <= IDC_FORMAT_BOTH; ++button)
      WinSendDlgItemMsg(page, button, BM_SETCHECK, MPFROMSHORT(button == chosen), nullptr);
  }
  WinSendDlgItemMsg(page, IDC_FONT_SIZE, SPBM_SETCURRENTVALUE, MPFROMLONG(format.fontSize),
                    nullptr);
}

void initPage(HWND page, AppContext* ctx) {
  WinSetWindowPtr(page, 0, ctx);
  WinSendDlgItemMsg(page, IDC_FONT_SIZE, SPBM_SETTEXTLIMIT, MPFROMSHORT(kFontSizeDigits), nullptr);
  WinSendDlgItemMsg(page, IDC_FONT_SIZE, SPBM_SETLIMITS, MPFROMLONG(kLargestFont),
                    MPFROMLONG(kSmallestFont));
  if (ctx && ctx->printFormat) showFormat(page, *ctx->printFormat);
}

void saveFormat(HWND page, AppContext& ctx) {
  LONG size = 0;
  const bool valid =
      LONGFROMMR(WinSendDlgItemMsg(page, IDC_FONT_SIZE, SPBM_QUERYVALUE, MPFROMP(&size),
                                   MPFROM2SHORT(0, SPBQ_UPDATEIFVALID))) != 0;
  if (!valid) {
    RefuseSpinValue(WinWindowFromID(page, IDC_FONT_SIZE));
    return;
  }
  ctx.printFormat->format = static_cast<std::uint8_t>(LONGFROMMR(
      WinSendDlgItemMsg(page, IDC_FORMAT_REPAYMENT, BM_QUERYCHECKINDEX, nullptr, nullptr)));
  ctx.printFormat->fontSize = size;
  // A profile that refuses the write is not a save: the error and its box instead of the note.
  ReportProfileSave(ctx, page, savePrintFormat(*ctx.profile, *ctx.printFormat));
}

void undoFormat(HWND page, AppContext& ctx) {
  *ctx.printFormat = loadPrintFormat(*ctx.profile);
  showFormat(page, *ctx.printFormat);
  if (ctx.printFormat->format <= kLastFormat)
    focus(page, IDC_FORMAT_REPAYMENT + ctx.printFormat->format);
  WinAlarm(HWND_DESKTOP, WA_NOTE);
}

}  // namespace

MRESULT FormatPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    // Made hidden, and often while the user works elsewhere: the focus stays where it is.
    initPage(hwnd, static_cast<AppContext*>(mp2));
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->printFormat || !ctx->profile) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_SAVE) saveFormat(hwnd, *ctx);
      if (SHORT1FROMMP(mp1) == DID_UNDO) undoFormat(hwnd, *ctx);
      return nullptr;
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == IDC_FONT_SIZE)
        SayWhySpinRefused(hwnd, IDC_FONT_SIZE, SHORT2FROMMP(mp1));
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_FORMAT);
      return nullptr;
    case UM_ACTIVATE:
      focus(hwnd, DID_SAVE);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
