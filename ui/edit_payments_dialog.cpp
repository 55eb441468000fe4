#include "ui/edit_payments_dialog.h"

#include <string>
#include <utility>

#include "engine/payment_edit.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_values.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/entry_field_behaviour.h"
#include "ui/figure_marks.h"
#include "ui/help_requests.h"
#include "ui/input_refusal.h"
#include "ui/payments_named.h"
#include "ui/resource_text.h"
#include "ui/shown_text.h"

namespace {

// What the dialog works on while it runs (modal, so one at a time): the edit, a new one or an
// edit of the loan changed in place, and the payments it will change, which it names.
struct DialogWork {
  PaymentEdit* edit = nullptr;
  std::vector<std::int32_t> payments;
};
DialogWork inDialog;

// The digits before the point that kavro-cli's --edit takes too; the text limits have room
// besides for "$", the group marks, the decimal mark and the cents.
constexpr int kEnteredValueDigits = 13;
constexpr int kLateChargeDigits = 8;
constexpr SHORT kEnteredValueLimit = 21;
constexpr SHORT kLateChargeLimit = 14;
constexpr LONG kFieldTextSize = 31;

USHORT radioOf(std::uint8_t kind) {
  switch (kind) {
    case kEditPaymentX2:
      return IDC_PAYMENT_X2;
    case kEditPaymentX3:
      return IDC_PAYMENT_X3;
    case kEditEnteredValue:
      return IDC_ENTERED_VALUE;
    default:
      return IDC_PAYMENT_X1;
  }
}

void centreOnScreen(HWND dlg) {
  RECTL r{};
  WinQueryWindowRect(dlg, &r);
  const LONG cx = r.xRight - r.xLeft;
  const LONG cy = r.yTop - r.yBottom;
  WinSetWindowPos(dlg, NULLHANDLE, (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - cx) / 2,
                  (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - cy) / 2, 0, 0, SWP_MOVE);
}

void prepareField(HWND dlg, AppContext* ctx, USHORT id, SHORT limit, int digits) {
  const HWND field = WinWindowFromID(dlg, id);
  WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(limit), nullptr);
  WinSetWindowPtr(field, 0, ctx);
  SubclassAmountField(field, digits, ctx ? ModuleFigureMarks(*ctx) : FigureMarks{});
}

void showFigure(HWND dlg, const AppContext& ctx, USHORT id, double value, SHORT limit) {
  ShowWholeText(WinWindowFromID(dlg, id), ShownFigureText(&ctx, value, 2).c_str(), limit);
}

PaymentNaming namingOf(const AppContext& ctx) {
  const HAB hab = ctx.anchorBlock;
  const HMODULE module = ctx.resourceModule;
  return {
      [hab, module](const std::string& n) {
        return formatString(hab, module, IDS_ONE_PAYMENT, n.c_str());
      },
      [hab, module](const std::string& list) {
        return formatString(hab, module, IDS_PAYMENTS, list.c_str());
      },
      [hab, module](int first, int last) {
        return formatString(hab, module, IDS_PAYMENT_RANGE, first, last);
      },
      loadString(hab, module, IDS_LAST_SEPARATOR),
      loadString(hab, module, IDS_SEPARATOR),
      [hab, module](int count) { return formatString(hab, module, IDS_PAYMENT_COUNT, count); },
      loadString(hab, module, IDS_MORE_PAYMENTS),
  };
}

void initDialog(HWND dlg, AppContext* ctx) {
  WinSetWindowPtr(dlg, 0, ctx);
  centreOnScreen(dlg);
  prepareField(dlg, ctx, IDC_ENTERED_AMOUNT, kEnteredValueLimit, kEnteredValueDigits);
  prepareField(dlg, ctx, IDC_LATE_CHARGES, kLateChargeLimit, kLateChargeDigits);
  const PaymentEdit* edit = ctx ? inDialog.edit : nullptr;
  if (!edit) return;
  WinSetDlgItemText(dlg, IDC_PAYMENTS_NAMED,
                    namePayments(inDialog.payments, namingOf(*ctx)).c_str());
  if (edit->kind == kEditEnteredValue)
    showFigure(dlg, *ctx, IDC_ENTERED_AMOUNT, edit->plannedPayment, kEnteredValueLimit);
  showFigure(dlg, *ctx, IDC_LATE_CHARGES, edit->lateCharge, kLateChargeLimit);
  const USHORT radio = radioOf(edit->kind);
  WinSendDlgItemMsg(dlg, radio, BM_SETCHECK, MPFROMSHORT(TRUE), nullptr);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, radio));
}

std::string fieldText(HWND dlg, USHORT id) {
  char text[kFieldTextSize] = {};
  WinQueryDlgItemText(dlg, id, sizeof text, text);
  return text;
}

// "~Ok": the kind counted from the group box (601 gives 1 ... 604 gives 4), the entered value
// required for kind 4, and the late charges, an empty field giving 0. A figure left with an
// unfinished group of digits is not read: the dialog stays, and says why.
void accept(HWND dlg, const AppContext& ctx) {
  PaymentEdit& edit = *inDialog.edit;
  for (USHORT id : {IDC_ENTERED_AMOUNT, IDC_LATE_CHARGES})
    if (RefuseUnfinishedGroups(WinWindowFromID(dlg, id))) return;
  const auto kind = static_cast<std::uint8_t>(
      SHORT1FROMMR(WinSendDlgItemMsg(dlg, IDC_PAYMENT_X1, BM_QUERYCHECKINDEX, nullptr, nullptr)));
  if (kind == kEditEnteredValue) {
    const std::string value = fieldText(dlg, IDC_ENTERED_AMOUNT);
    if (value.empty()) {
      RefuseInBox(dlg, ctx, IDS_MISSING_VALUE);
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, IDC_ENTERED_AMOUNT));
      return;
    }
    setEditKind(edit, kEditEnteredValue, ReadFigure(&ctx, value.c_str()));
  } else if (kind >= kEditPaymentX1 && kind <= kEditPaymentX3) {
    setEditKind(edit, kind, 0.0);
  }
  edit.lateCharge = ReadFigure(&ctx, fieldText(dlg, IDC_LATE_CHARGES).c_str());
  WinDismissDlg(dlg, DID_OK_BUTTON);
}

}  // namespace

MRESULT EditPaymentsDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    initDialog(hwnd, static_cast<AppContext*>(mp2));
    return MRFROMLONG(TRUE);
  }
  const AppContext* ctx = contextOf(hwnd);
  if (!ctx || !inDialog.edit) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_CONTROL:
      if (SHORT2FROMMP(mp1) == EN_SETFOCUS)
        WinSendDlgItemMsg(hwnd, SHORT1FROMMP(mp1), EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
      return nullptr;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK_BUTTON) accept(hwnd, *ctx);
      // Escape comes as the desktop's own cancel command, which is "~Cancel" here.
      if (SHORT1FROMMP(mp1) == DID_CANCEL_BUTTON || SHORT1FROMMP(mp1) == DID_CANCEL)
        WinDismissDlg(hwnd, DID_CANCEL_BUTTON);
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_EDIT_PAYMENTS);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

bool runEditPayments(AppContext& ctx, HWND owner, PaymentEdit& edit,
                     std::vector<std::int32_t> payments) {
  inDialog = {&edit, std::move(payments)};
  const ULONG result = WinDlgBox(HWND_DESKTOP, owner, EditPaymentsDialogProc, ctx.resourceModule,
                                 DLG_EDIT_PAYMENTS, &ctx);
  inDialog = {};
  return result == DID_OK_BUTTON;
}
