// Dialog 1400, the disclosure page, in German.
#include "resources/layout/dialog_disclosure.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate disclosureDialog() {
  return disclosureLayout({
      .heading = "Angaben nach dem Truth in Lending Act",
      .prepaidLabel = "Vorab gezahlte Kosten (Gebühren):",
      .notStored = "Die vorab gezahlten Kosten werden nicht mit dem Kredit gespeichert.",
      .aprTitle = "APR (EFFEKTIVER JAHRESZINS)",
      .aprNote = "Die Kosten Ihres Kredits als Jahreszins.",
      .financeChargeTitle = "FINANZIERUNGS-KOSTEN",
      .financeChargeNote = "Der Betrag, den der Kredit Sie kostet.",
      .amountFinancedTitle = "Finanzierter Betrag",
      .amountFinancedNote = "Der Kredit, der Ihnen oder für Sie gewährt wird.",
      .totalOfPaymentsTitle = "Summe der Zahlungen",
      .totalOfPaymentsNote =
          "Was Sie gezahlt haben, wenn alle Zahlungen wie geplant geleistet sind.",
      .scheduleHeading = "Ihr Zahlungsplan:",
      .countHeading = "Anzahl der Zahlungen",
      .amountHeading = "Höhe der Zahlungen",
      .dueHeading = "Fälligkeit der Zahlungen",
      .help = "~Hilfe",
  });
}
