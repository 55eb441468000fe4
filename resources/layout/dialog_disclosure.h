// Dialog 1400, the disclosure page, the loan as a Truth in Lending box lays it out: the texts each
// language gives its layout.
#pragma once

#include "platform/resource/dialog_template.h"
#include "resources/layout/dialog_builder.h"

struct DisclosureTexts {
  Text heading;
  Text prepaidLabel;
  Text notStored;
  Text aprTitle;
  Text aprNote;
  Text financeChargeTitle;
  Text financeChargeNote;
  Text amountFinancedTitle;
  Text amountFinancedNote;
  Text totalOfPaymentsTitle;
  Text totalOfPaymentsNote;
  Text scheduleHeading;
  Text countHeading;
  Text amountHeading;
  Text dueHeading;
  Text help;
};

DialogTemplate disclosureLayout(const DisclosureTexts& texts);
