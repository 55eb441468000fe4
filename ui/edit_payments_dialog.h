// The Edit Payments dialog (dialog 600): how the chosen payments are planned, by kind (the
// payment times 1, 2 or 3, or an entered value), an extra amount on top, and their late charges. It
// works on the edit it is run on, and changes it only on "~Ok".
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/pm_types.h"

struct AppContext;
struct PaymentEdit;

MRESULT EditPaymentsDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// What "~Ok" gave the edit to: the payments named, or also every payment after the first of
// them ("This payment and every ~later one").
enum class EditReach { kCancelled, kPaymentsNamed, kEveryLaterPayment };

// Runs the dialog modally on `edit`, owned by `owner`, naming the payments it changes; the
// schedule's last payment is `lastPayment`.
EditReach runEditPayments(AppContext& ctx, HWND owner, PaymentEdit& edit,
                          std::vector<std::int32_t> payments, std::int32_t lastPayment);
