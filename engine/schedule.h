// The loan's amortization schedule: its line and edit lists and the builds of both schedules.
//
// Every line carries two schedules: the original loan (columns 0 to 3), which pays the solved
// payment, and the planned repayment (columns 4 to 8), which pays what the edits say. Symbols:
// A the amount, P the payment, i the periodic rate, d the daily rate, D the odd days, m the
// payment count truncated, L the late charge of a payment's edit (0 without one); each schedule
// keeps its running totals (RunningTotals, engine/amortization_step.h): balance b, US-Rule
// principal p, interest sum s and the calendar year's interest y.
//
// The walk, in line order:
//   loan line:      b = p = A, s = y = 0; columns 3 and 8 show A.
//   odd-days line (only when D >= 1), oddDaysCharge:
//                   Normal Rule: b = round(A * g(d, D)),   o = b - A
//                   US Rule:     o = round(A * d/100 * D), b = A + o   (p stays A)
//                   s = o; y stays 0: the odd-days interest is in the sums and the total, not in
//                   the first calendar year (a rebuild of the planned columns does count it).
//   payment k = 1..m, amortizePeriod, for each schedule:
//                   interest = round(interestOver(b, i, 1)) = round(b * (1 + i/100) - b),
//                   on p instead of b under the US Rule
//                   b += L + interest (L in the planned schedule only); s += interest;
//                   y += interest
//                   payment: P (original) or the edit's planned payment (planned); payment m
//                   is b, which settles the balloon too; never more than b; b -= payment
//                   US Rule: when interest < payment, p = p - payment + interest, not below 0
//                   payoff: where the original's b after payment k < m would make the next
//                   payment 0.00 (paidOff), payment k takes that b too and is the last line
//                   of both schedules (the planned one settles there): no payment of 0.00
//                   follows the payoff. A planned repayment paid off before it shows 0.00.
//   year line:      after the last payment of a calendar year (and after the last payment when
//                   the last line is not one already): columns 1 and 6 show each y, then y = 0.
//   total line:     columns 0 and 4 show what each schedule paid (the total of payments),
//                   columns 2 and 7 each s.
// round(x) is roundTo(x, 2) under the rounding method "In last payment", else x; g(r, k) and
// interestOver are the solver's (engine/solver.h).
#pragma once

#include <cstdint>

#include "engine/loan.h"

// Line list.
ScheduleLine* appendLine(Loan& loan);
ScheduleLine* appendLineCopy(Loan& loan, const ScheduleLine& line);
void truncateLines(Loan& loan);  // removes the cursor line and all after it
void clearLines(Loan& loan);

// Edit list.
PaymentEdit* appendEdit(Loan& loan);
PaymentEdit* appendEditCopy(Loan& loan, const PaymentEdit& edit);
// The first edit of payment n, or none; the cursor is left on the result.
PaymentEdit* findEdit(Loan& loan, std::int32_t n);
void clearEdits(Loan& loan);

// What the loan's schedule still needs before it can be shown or printed: nothing while the loan
// is incomplete or unsolved (a solve comes first) or its schedules are current, else a build of
// both schedules or a rebuild of the planned repayment.
enum class ScheduleWork : std::uint8_t { kNone, kBuild, kRebuildRepayment };
ScheduleWork scheduleWork(const Loan& loan);
// Complete, with both schedules built and current.
bool schedulesCurrent(const Loan& loan);

// Both schedules from the solved loan, reusing the existing lines in order. False, with the
// lines untouched, while the loan is incomplete, needs recalculation or cannot be amortized
// (amortizationProblem).
bool buildSchedules(Loan& loan);
// The planned-repayment columns of the existing lines, after the edits changed.
bool rebuildRepayment(Loan& loan);
