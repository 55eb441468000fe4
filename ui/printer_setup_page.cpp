#include "ui/printer_setup_page.h"

#include <cstring>

#include "platform/win/alarm.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/spin_button.h"
#include "print/print_setup.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/help_requests.h"
#include "ui/input_refusal.h"
#include "ui/internal_messages.h"
#include "ui/profile_problem.h"

namespace {

struct SpinField {
  ULONG id;
  SHORT digits;
  LONG low;
  LONG high;
};
constexpr SpinField kPort{IDC_LPT_PORT, 1, 1, 3};
constexpr SpinField kLinesPerPage{IDC_LINES_PER_PAGE, 2, 40, 88};
constexpr SpinField kShiftRight{IDC_SHIFT_RIGHT, 2, 0, 30};
constexpr SHORT kSetupStringLength = PrintSetup::kSetupStringSize - 1;

void focus(HWND page, ULONG id) {
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, id));
}

void prepareSpin(HWND page, const SpinField& f) {
  WinSendDlgItemMsg(page, f.id, SPBM_SETTEXTLIMIT, MPFROMSHORT(f.digits), nullptr);
  WinSendDlgItemMsg(page, f.id, SPBM_SETLIMITS, MPFROMLONG(f.high), MPFROMLONG(f.low));
}

void setSpin(HWND page, ULONG id, LONG value) {
  WinSendDlgItemMsg(page, id, SPBM_SETCURRENTVALUE, MPFROMLONG(value), nullptr);
}

void showSetup(HWND page, const PrintSetup& setup) {
  WinSendDlgItemMsg(page, IDC_USE_DRIVER, BM_SETCHECK, MPFROMSHORT(setup.useDriver != 0), nullptr);
  setSpin(page, IDC_LPT_PORT, setup.port);
  setSpin(page, IDC_LINES_PER_PAGE, setup.linesPerPage);
  setSpin(page, IDC_SHIFT_RIGHT, setup.shiftRight);
  char text[PrintSetup::kSetupStringSize] = {};
  std::memcpy(text, setup.setupString, sizeof text - 1);
  WinSetDlgItemText(page, IDC_SETUP_STRING, text);
}

void initPage(HWND page, AppContext* ctx) {
  WinSetWindowPtr(page, 0, ctx);
  for (const SpinField& f : {kPort, kLinesPerPage, kShiftRight})
    prepareSpin(page, f);
  WinSendDlgItemMsg(page, IDC_SETUP_STRING, EM_SETTEXTLIMIT, MPFROMSHORT(kSetupStringLength),
                    nullptr);
  if (ctx && ctx->printSetup) showSetup(page, *ctx->printSetup);
}

// The field's value into `to`; an invalid one puts the focus there and sounds the error.
bool takeSpin(HWND page, ULONG id, std::int16_t& to) {
  LONG value = 0;
  if (!LONGFROMMR(WinSendDlgItemMsg(page, id, SPBM_QUERYVALUE, MPFROMP(&value),
                                    MPFROM2SHORT(0, SPBQ_UPDATEIFVALID)))) {
    RefuseSpinValue(WinWindowFromID(page, id));
    return false;
  }
  to = static_cast<std::int16_t>(value);
  return true;
}

// In the order of the page: a field that is not valid stops the save there, with the fields
// before it already taken into the record and nothing written.
void saveSetup(HWND page, AppContext& ctx) {
  PrintSetup& setup = *ctx.printSetup;
  setup.useDriver =
      LONGFROMMR(WinSendDlgItemMsg(page, IDC_USE_DRIVER, BM_QUERYCHECK, nullptr, nullptr)) != 0;
  if (!takeSpin(page, IDC_LPT_PORT, setup.port)) return;
  if (!takeSpin(page, IDC_LINES_PER_PAGE, setup.linesPerPage)) return;
  if (!takeSpin(page, IDC_SHIFT_RIGHT, setup.shiftRight)) return;
  std::memset(setup.setupString, 0, sizeof setup.setupString);
  WinQueryDlgItemText(page, IDC_SETUP_STRING, sizeof setup.setupString, setup.setupString);
  // A profile that refuses the write is not a save: the error and its box instead of the note.
  ReportProfileSave(ctx, page, savePrintSetup(*ctx.profile, setup));
}

void showAndNote(HWND page, const PrintSetup& setup) {
  showSetup(page, setup);
  WinAlarm(HWND_DESKTOP, WA_NOTE);
}

}  // namespace

MRESULT PrinterSetupPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    initPage(hwnd, static_cast<AppContext*>(mp2));
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->printSetup || !ctx->profile) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_SAVE:
          saveSetup(hwnd, *ctx);
          break;
        case DID_UNDO:
          *ctx->printSetup = loadPrintSetup(*ctx->profile);
          showAndNote(hwnd, *ctx->printSetup);
          break;
        case IDC_DEFAULTS:
          *ctx->printSetup = defaultPrintSetup();
          showAndNote(hwnd, *ctx->printSetup);
          break;
      }
      return nullptr;
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) != IDC_SETUP_STRING)
        SayWhySpinRefused(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      if (SHORT1FROMMP(mp1) == IDC_SETUP_STRING && SHORT2FROMMP(mp1) == EN_SETFOCUS)
        WinSendDlgItemMsg(hwnd, IDC_SETUP_STRING, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_PRINTER_SETUP);
      return nullptr;
    case UM_ACTIVATE:
      focus(hwnd, DID_SAVE);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
