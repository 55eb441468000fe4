#include "ui/printer_page.h"
#include "ui/input_refusal.h"

#include <cstring>
#include <string>

#include "platform/win/alarm.h"
#include "platform/win/dialog.h"
#include "platform/win/list_box_messages.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "print/print_device.h"
#include "print/printer_settings.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/entry_field_behaviour.h"
#include "ui/help_requests.h"
#include "ui/internal_messages.h"
#include "ui/profile_problem.h"
#include "ui/resource_text.h"

namespace {

constexpr SHORT kItemTextSize = 81;

HWND queueList(HWND page) {
  return WinWindowFromID(page, IDC_QUEUE_LIST);
}

void fillQueues(HWND page, AppContext& ctx) {
  const HWND list = queueList(page);
  WinSendMsg(list, LM_DELETEALL, nullptr, nullptr);
  PrintDevice& device = *ctx.printDevice;
  const std::string current = device.queueName();
  for (const char* name = device.FirstQueue(); name; name = device.NextQueue()) {
    const SHORT at =
        SHORT1FROMMR(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(name)));
    if (current == name) WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(at), MPFROMLONG(TRUE));
  }
}

SHORT selectedQueue(HWND page) {
  return SHORT1FROMMR(
      WinSendMsg(queueList(page), LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr));
}

void sayNothingSelected(HWND page, const AppContext& ctx) {
  RefuseInBox(page, ctx, IDS_NOTHING_SELECTED);
}

void queueChosen(HWND page, AppContext& ctx) {
  const SHORT at = selectedQueue(page);
  if (at == LIT_NONE) return;
  char name[kItemTextSize] = {};
  WinSendMsg(queueList(page), LM_QUERYITEMTEXT, MPFROM2SHORT(at, kItemTextSize), MPFROMP(name));
  if (std::strcmp(name, ctx.printDevice->queueName()) == 0) return;
  ctx.printerSettings->SelectQueue(name, false);
  // The print jobs print on the documents' copies, so the choice reaches them at once; the
  // profile waits for Save. No task is running: every task disables the notebook.
  copyPrinterToDocuments(ctx);
}

void showJobProperties(HWND page, AppContext& ctx) {
  if (selectedQueue(page) == LIT_NONE) {
    sayNothingSelected(page, ctx);
    return;
  }
  ctx.printDevice->JobProperties();
}

void savePrinter(HWND page, AppContext& ctx) {
  if (selectedQueue(page) == LIT_NONE) {
    sayNothingSelected(page, ctx);
    return;
  }
  const bool saved = ctx.printerSettings->SavePrinter();
  copyPrinterToDocuments(ctx);
  // A profile that refuses the write is not a save: the error and its box instead of the note.
  ReportProfileSave(ctx, page, saved);
}

void undoPrinter(HWND page, AppContext& ctx) {
  ctx.printerSettings->ReloadPrinter();
  copyPrinterToDocuments(ctx);
  const SHORT at = SHORT1FROMMR(WinSendMsg(queueList(page), LM_SEARCHSTRING,
                                           MPFROM2SHORT(LSS_CASESENSITIVE, LIT_FIRST),
                                           MPFROMP(ctx.printDevice->queueName())));
  if (at != LIT_NONE && at != LIT_ERROR)
    WinSendMsg(queueList(page), LM_SELECTITEM, MPFROMSHORT(at), MPFROMLONG(TRUE));
  WinAlarm(HWND_DESKTOP, WA_NOTE);
}

}  // namespace

MRESULT PrinterPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    auto* ctx = static_cast<AppContext*>(mp2);
    WinSetWindowPtr(hwnd, 0, ctx);
    WinSetWindowPtr(queueList(hwnd), 0, ctx);
    SubclassListAltUp(queueList(hwnd));
    if (ctx && ctx->printDevice) fillQueues(hwnd, *ctx);
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->printDevice || !ctx->printerSettings) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == IDC_QUEUE_LIST &&
          (SHORT2FROMMP(mp1) == LN_SELECT || SHORT2FROMMP(mp1) == LN_ENTER))
        queueChosen(hwnd, *ctx);
      return nullptr;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_JOB_PROPERTIES:
          showJobProperties(hwnd, *ctx);
          break;
        case DID_SAVE:
          savePrinter(hwnd, *ctx);
          break;
        case DID_UNDO:
          undoPrinter(hwnd, *ctx);
          break;
      }
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_PRINTER);
      return nullptr;
    case UM_ACTIVATE:
      WinSetFocus(HWND_DESKTOP, queueList(hwnd));
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
