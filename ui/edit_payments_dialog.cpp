#include "ui/edit_payments_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/extra_payment.h"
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
// edit of the loan changed in place, and the payments it will change, which it names, up to the
// schedule's last.
struct DialogWork {
  PaymentEdit* edit = nullptr;
  std::vector<std::int32_t> payments;
  std::int32_t lastPayment = 0;
  bool everyLater = false;  // as "~Ok" found the check box
};
DialogWork inDialog;

// The late charges' digits before the point (the entered value and the extra amount take
// kEnteredValueDigits); the text limits have room besides for "$", the group marks, the decimal
// mark and the cents.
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

bool everyLaterChecked(HWND dlg) {
  return LONGFROMMR(
             WinSendDlgItemMsg(dlg, IDC_EVERY_LATER_PAYMENT, BM_QUERYCHECK, nullptr, nullptr)) != 0;
}

// The payments "~Ok" will change: those chosen, or with the check box every one from the first.
std::vector<std::int32_t> paymentsReached(HWND dlg) {
  const auto& chosen = inDialog.payments;
  if (chosen.empty() || !everyLaterChecked(dlg)) return chosen;
  return paymentsFrom(
      *std::min_element(chosen.begin(), chosen.end()),
      std::max(inDialog.lastPayment, *std::max_element(chosen.begin(), chosen.end())));
}

void namePaymentsReached(HWND dlg, const AppContext& ctx) {
  WinSetDlgItemText(dlg, IDC_PAYMENTS_NAMED,
                    namePayments(paymentsReached(dlg), namingOf(ctx)).c_str());
}

void initDialog(HWND dlg, AppContext* ctx) {
  WinSetWindowPtr(dlg, 0, ctx);
  centreOnScreen(dlg);
  prepareField(dlg, ctx, IDC_ENTERED_AMOUNT, kEnteredValueLimit, kEnteredValueDigits);
  // The extra amount becomes part of an entered value, so it keeps the entered value's limits.
  prepareField(dlg, ctx, IDC_EXTRA_AMOUNT, kEnteredValueLimit, kEnteredValueDigits);
  prepareField(dlg, ctx, IDC_LATE_CHARGES, kLateChargeLimit, kLateChargeDigits);
  const PaymentEdit* edit = ctx ? inDialog.edit : nullptr;
  if (!edit) return;
  namePaymentsReached(dlg, *ctx);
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

// An entry refused as "~Ok" reads it: the reason in a box, and the focus back in the field.
void refuse(HWND dlg, const AppContext& ctx, ULONG reasonId, USHORT field) {
  RefuseInBox(dlg, ctx, reasonId);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, field));
}

// "~Ok": the kind counted from the group box (601 gives 1 ... 604 gives 4), the entered value
// required for kind 4, an extra amount on top of the payment so chosen, and the late charges,
// an empty field giving 0. A figure left with an unfinished group of digits is not read: the
// dialog stays, and says why. The edit is changed only when every figure is taken.
void accept(HWND dlg, const AppContext& ctx) {
  for (USHORT id : {IDC_ENTERED_AMOUNT, IDC_EXTRA_AMOUNT, IDC_LATE_CHARGES})
    if (RefuseUnfinishedGroups(WinWindowFromID(dlg, id))) return;
  PaymentEdit planned = *inDialog.edit;
  const auto kind = static_cast<std::uint8_t>(
      SHORT1FROMMR(WinSendDlgItemMsg(dlg, IDC_PAYMENT_X1, BM_QUERYCHECKINDEX, nullptr, nullptr)));
  if (kind == kEditEnteredValue) {
    const std::string value = fieldText(dlg, IDC_ENTERED_AMOUNT);
    if (value.empty()) {
      refuse(dlg, ctx, IDS_MISSING_VALUE, IDC_ENTERED_AMOUNT);
      return;
    }
    setEditKind(planned, kEditEnteredValue, ReadFigure(&ctx, value.c_str()));
  } else if (kind >= kEditPaymentX1 && kind <= kEditPaymentX3) {
    setEditKind(planned, kind, 0.0);
  }
  const double extra = ReadFigure(&ctx, fieldText(dlg, IDC_EXTRA_AMOUNT).c_str());
  if (extra > 0.0 && !addExtraAmount(planned, extra)) {
    refuse(dlg, ctx, IDS_EXTRA_TOO_LARGE, IDC_EXTRA_AMOUNT);
    return;
  }
  planned.lateCharge = ReadFigure(&ctx, fieldText(dlg, IDC_LATE_CHARGES).c_str());
  *inDialog.edit = planned;
  inDialog.everyLater = everyLaterChecked(dlg);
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
      if (SHORT1FROMMP(mp1) == IDC_EVERY_LATER_PAYMENT && SHORT2FROMMP(mp1) == BN_CLICKED)
        namePaymentsReached(hwnd, *ctx);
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

EditReach runEditPayments(AppContext& ctx, HWND owner, PaymentEdit& edit,
                          std::vector<std::int32_t> payments, std::int32_t lastPayment) {
  inDialog = {&edit, std::move(payments), lastPayment};
  const ULONG result = WinDlgBox(HWND_DESKTOP, owner, EditPaymentsDialogProc, ctx.resourceModule,
                                 DLG_EDIT_PAYMENTS, &ctx);
  const bool everyLater = inDialog.everyLater;
  inDialog = {};
  if (result != DID_OK_BUTTON) return EditReach::kCancelled;
  return everyLater ? EditReach::kEveryLaterPayment : EditReach::kPaymentsNamed;
}
