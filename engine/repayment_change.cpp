#include "engine/repayment_change.h"

#include <cmath>

#include "engine/loan.h"
#include "engine/solver.h"

namespace {

std::int32_t paymentNumberOf(const ScheduleLine* line) {
  return line != nullptr ? line->paymentNumber : 0;
}

}  // namespace

bool showsAsZero(double amount) {
  return std::fabs(amount) < 0.005;
}

std::int32_t RepaymentChange::paymentsMoved() const {
  return paymentNumberOf(plannedPayoff) - paymentNumberOf(originalPayoff);
}

std::optional<RepaymentChange> repaymentChange(const Loan& loan) {
  RepaymentChange change;
  change.edited = loan.edits.first != nullptr;
  for (const ScheduleLine* line = loan.lines.first; line != nullptr; line = line->next) {
    if (line->kind == kPaymentLine) {
      if (!showsAsZero(line->column[kOriginalPayment])) change.originalPayoff = line;
      if (!showsAsZero(line->column[kPlannedPayment])) change.plannedPayoff = line;
    } else if (line->kind == kTotalLine) {
      change.originalInterest = roundTo(line->column[kOriginalInterestSum], 2);
      change.plannedInterest = roundTo(line->column[kPlannedInterestSum], 2);
      return change;
    }
  }
  return std::nullopt;
}
