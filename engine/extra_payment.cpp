#include "engine/extra_payment.h"

#include "engine/payment_edit.h"
#include "engine/solver.h"

namespace {

constexpr double kLargestEnteredValue = 9999999999999.99;

}  // namespace

bool addExtraAmount(PaymentEdit& edit, double extra) {
  // The shown payment's cents, so that 200 more than 888.49 is 1,088.49, as the user would type.
  const double value = roundTo(roundTo(edit.plannedPayment, 2) + extra, 2);
  if (!(value <= kLargestEnteredValue)) return false;
  setEditKind(edit, kEditEnteredValue, value);
  return true;
}

std::vector<std::int32_t> paymentsFrom(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> numbers;
  for (std::int32_t n = first < 1 ? 1 : first; n <= last; ++n)
    numbers.push_back(n);
  return numbers;
}
