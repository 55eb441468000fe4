// Dialog 600, the Edit Payments dialog, in German.
#include "resources/layout/dialog_edit_payments.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate editPaymentsDialog() {
  return editPaymentsLayout({
      .title = "Zahlungen bearbeiten",
      .paymentsNamed = "Raten",
      .computationGroup = "Berechnung der Rate",
      .paymentX1 = "Rate x ~1",
      .paymentX2 = "Rate x ~2",
      .paymentX3 = "Rate x ~3",
      .enteredValue = "~Eigener Wert",
      .extraAmountLabel = "~Zusatzbetrag",
      .lateChargesLabel = "Verzugsgebühren",
      .everyLaterPayment = "Diese Rate und alle ~späteren",
      .ok = "~OK",
      // "~Abbrechen" takes a wider button; the row keeps one width, spaced again.
      .okRoom = Room{30, 46},
      .cancel = "~Abbrechen",
      .cancelRoom = Room{79, 46},
      .help = "~Hilfe",
      .helpRoom = Room{128, 46},
  });
}
