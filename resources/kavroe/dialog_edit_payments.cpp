// Dialog 600, the Edit Payments dialog, in English.
#include "resources/layout/dialog_edit_payments.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate editPaymentsDialog() {
  return editPaymentsLayout({
      .title = "Edit Payments",
      .paymentsNamed = "Payments",
      .computationGroup = "Payment Computation",
      .paymentX1 = "Payment X ~1",
      .paymentX2 = "Payment X ~2",
      .paymentX3 = "Payment X ~3",
      .enteredValue = "~Entered Value",
      .extraAmountLabel = "E~xtra Amount",
      .lateChargesLabel = "Late Charges",
      .everyLaterPayment = "This payment and every ~later one",
      .ok = "~Ok",
      .cancel = "~Cancel",
      .help = "~Help",
  });
}
