// Extra payments: an amount paid on top of a payment, kept as the edit kind the files know (an
// entered value), and the payments an edit reaches when it goes to every later one as well.
#pragma once

#include <cstdint>
#include <vector>

struct PaymentEdit;

// The digits before the point that the Edit Payments dialog's entered value takes.
inline constexpr int kEnteredValueDigits = 13;

// `edit` planning the payment it plans now, to the cent as it is shown, plus `extra`: an entered
// value. False, with `edit` unchanged, when that comes to more digits than an entered value takes.
bool addExtraAmount(PaymentEdit& edit, double extra);

// Payment `first` and every later one up to `last`, the schedule's last payment.
std::vector<std::int32_t> paymentsFrom(std::int32_t first, std::int32_t last);
