// What a schedule task takes with it from the window thread when it is posted: the view's
// selection, and for an edit the edit the dialog made. The worker never asks the view.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/payment_edit.h"

struct ViewSelection {
  // Records the view holds, and how many of them are selected.
  std::int32_t records = 0;
  std::int32_t selected = 0;
  // The payment numbers of the selected payment lines, in the view's order.
  std::vector<std::int32_t> selectedPayments;
};

// mp1 of UM_EDIT_SELECTED and UM_EDIT_ALL.
struct EditRequest {
  PaymentEdit edit;
  bool allRecords = false;
  ViewSelection selection;
  // Besides the selected payments, those the edit goes to as well ("this payment and every later
  // one"), in order.
  std::vector<std::int32_t> laterPayments;
};
