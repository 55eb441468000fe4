// One planned-repayment edit of the loan, keyed by the payment number it belongs to.
#pragma once

#include <cstdint>

enum EditKind : std::uint8_t {
  kEditNone = 0,
  kEditPaymentX1 = 1,
  kEditPaymentX2 = 2,
  kEditPaymentX3 = 3,
  kEditEnteredValue = 4,
};

struct PaymentEdit {
  double lateCharge = 0.0;
  double scheduledPayment = 0.0;
  double plannedPayment = 0.0;
  std::uint8_t kind = kEditNone;
  std::int32_t paymentNumber = 0;
  PaymentEdit* next = nullptr;
};

// The planned payment of the edit for a regular payment of `payment`; the edit keeps that
// payment as its scheduled one. Kind 0 also drops the late charge.
void applyEdit(PaymentEdit& edit, double payment);

// Gives the edit kind c; for an entered value (4) the planned payment is v. The kinds that
// multiply work from the edit's scheduled payment.
void setEditKind(PaymentEdit& edit, std::uint8_t c, double v);
