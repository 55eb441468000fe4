// Dialog 1400, the disclosure page, in French.
#include "resources/layout/dialog_disclosure.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate disclosureDialog() {
  return disclosureLayout({
      .heading = "Divulgation du coût du crédit",
      .prepaidLabel = "Frais payés d'avance (points, frais) :",
      .notStored = "Les frais payés d'avance ne sont pas enregistrés avec le prêt.",
      .aprTitle = "TAUX ANNUEL EFFECTIF GLOBAL",
      .aprNote = "Le coût de votre crédit en taux annuel.",
      .financeChargeTitle = "COÛT DU CRÉDIT",
      .financeChargeNote = "Le montant que le crédit vous coûtera.",
      .amountFinancedTitle = "Montant financé",
      .amountFinancedNote = "Le crédit accordé à vous ou pour votre compte.",
      .totalOfPaymentsTitle = "Total des versements",
      .totalOfPaymentsNote =
          "Ce que vous aurez payé une fois tous les versements faits comme prévu.",
      .scheduleHeading = "Votre calendrier de versements :",
      .countHeading = "Nbre de versements",
      .amountHeading = "Montant du versement",
      .dueHeading = "Échéance des versements",
      .help = "Ai~de",
  });
}
