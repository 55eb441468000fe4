// What the planned repayment changes against the original loan, read from the two schedules
// that the loan's lines carry: the payment that pays each off, and the interest each charges.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/schedule_line.h"

class Loan;

struct RepaymentChange {
  // The loan has payment edits.
  bool edited = false;
  // The last payment line on which each schedule pays anything (a payment that shows 0.00
  // pays nothing: a repayment paid off early shows 0.00 to the original's payoff); null when
  // none does.
  const ScheduleLine* originalPayoff = nullptr;
  const ScheduleLine* plannedPayoff = nullptr;
  // The total line's interest of each schedule, to the cent as the line shows it, so that the
  // difference is the one between the figures shown.
  double originalInterest = 0;
  double plannedInterest = 0;

  // Payments by which the planned payoff moves: below 0 when it comes earlier.
  std::int32_t paymentsMoved() const;
  // Interest the planned repayment adds: below 0 when it saves interest.
  double interestAdded() const { return plannedInterest - originalInterest; }
};

// None while the lines hold no total line (no schedule is built).
std::optional<RepaymentChange> repaymentChange(const Loan& loan);

// An amount that shows as 0.00 with 2 decimals.
bool showsAsZero(double amount);
