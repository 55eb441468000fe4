// Dialog 1400, the disclosure page, in English.
#include "resources/layout/dialog_disclosure.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate disclosureDialog() {
  return disclosureLayout({
      .heading = "Truth in Lending Disclosure",
      .prepaidLabel = "Prepaid finance charges (points, fees):",
      .notStored = "The prepaid charges are not stored with the loan.",
      .aprTitle = "ANNUAL PERCENTAGE RATE",
      .aprNote = "The cost of your credit as a yearly rate.",
      .financeChargeTitle = "FINANCE CHARGE",
      .financeChargeNote = "The dollar amount the credit will cost you.",
      .amountFinancedTitle = "Amount Financed",
      .amountFinancedNote = "The amount of credit provided to you or on your behalf.",
      .totalOfPaymentsTitle = "Total of Payments",
      .totalOfPaymentsNote =
          "The amount you will have paid after you have made all payments as scheduled.",
      .scheduleHeading = "Your payment schedule will be:",
      .countHeading = "Number of Payments",
      .amountHeading = "Amount of Payments",
      .dueHeading = "When Payments Are Due",
      .help = "~Help",
  });
}
