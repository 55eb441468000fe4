// Dialog 600, the Edit Payments dialog, in French.
#include "resources/layout/dialog_edit_payments.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate editPaymentsDialog() {
  return editPaymentsLayout({
      .title = "Modifier les échéances",
      .paymentsNamed = "Échéances",
      .computationGroup = "Calcul de l'échéance",
      .paymentX1 = "Échéance x ~1",
      .paymentX2 = "Échéance x ~2",
      .paymentX3 = "Échéance x ~3",
      .enteredValue = "~Valeur saisie",
      .extraAmountLabel = "~Montant en plus",
      .lateChargesLabel = "Pénalités de retard",
      .everyLaterPayment = "Cette échéance et toutes les ~suivantes",
      .ok = "~OK",
      .cancel = "~Annuler",
      .help = "Ai~de",
  });
}
