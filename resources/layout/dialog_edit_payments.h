// Dialog 600, the Edit Payments dialog: the texts each language gives its layout.
#pragma once

#include <optional>

#include "platform/resource/dialog_template.h"
#include "resources/layout/dialog_builder.h"

struct EditPaymentsTexts {
  Text title;
  Text paymentsNamed;
  Text computationGroup;
  Text paymentX1;
  Text paymentX2;
  Text paymentX3;
  Text enteredValue;
  Text extraAmountLabel;
  Text lateChargesLabel;
  Text everyLaterPayment;
  Text ok;
  std::optional<Room> okRoom = std::nullopt;
  Text cancel;
  std::optional<Room> cancelRoom = std::nullopt;
  Text help;
  std::optional<Room> helpRoom = std::nullopt;
};

DialogTemplate editPaymentsLayout(const EditPaymentsTexts& texts);
