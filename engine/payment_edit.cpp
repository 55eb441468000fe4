#include "engine/payment_edit.h"

void applyEdit(PaymentEdit& edit, double payment) {
  edit.scheduledPayment = payment;
  switch (edit.kind) {
    case kEditNone:
      edit.plannedPayment = 0;
      edit.lateCharge = 0;
      break;
    case kEditPaymentX1:
      edit.plannedPayment = payment;
      break;
    case kEditPaymentX2:
      edit.plannedPayment = payment * 2;
      break;
    case kEditPaymentX3:
      edit.plannedPayment = payment * 3;
      break;
    default:
      break;
  }
}

void setEditKind(PaymentEdit& edit, std::uint8_t c, double v) {
  edit.kind = c;
  switch (c) {
    case kEditNone:
      edit.scheduledPayment = 0.0;
      edit.plannedPayment = 0.0;
      edit.lateCharge = 0.0;
      break;
    case kEditPaymentX1:
      edit.plannedPayment = edit.scheduledPayment;
      break;
    case kEditPaymentX2:
      edit.plannedPayment = edit.scheduledPayment + edit.scheduledPayment;
      break;
    case kEditPaymentX3:
      edit.plannedPayment = edit.scheduledPayment * 3.0;
      break;
    case kEditEnteredValue:
      edit.plannedPayment = v;
      break;
    default:
      break;
  }
}
