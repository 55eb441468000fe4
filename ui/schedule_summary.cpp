/*
 * Turns a loan's repayment comparison into one sentence: payoffPart words the move of the payoff
 * date, and its result goes as the first argument into a second resource string that words the
 * change in interest.
 */
#include "ui/schedule_summary.h"

#include <cmath>
#include <cstdlib>

#include "engine/amount_text.h"
#include "engine/loan.h"
#include "engine/repayment_change.h"
#include "resources/kavrod.h"
#include "ui/resource_text.h"

namespace {

// The sign picks the wording and only the magnitude is printed: a move of -9 gives the earlier
// text with 9. Relies on plannedPayoff being set, which the caller checks first.
std::string payoffPart(HAB hab, HMODULE module, const RepaymentChange& change) {
  const std::int32_t moved = change.paymentsMoved();
  const char* date = change.plannedPayoff->dateText;
  if (moved == 0) return formatString(hab, module, IDS_SUMMARY_SAME_PAYOFF, date);
  const std::int32_t count = std::abs(moved);
  if (count == 1)
    return formatString(hab, module, moved < 0 ? IDS_SUMMARY_EARLIER_ONE : IDS_SUMMARY_LATER_ONE,
                        date);
  return formatString(hab, module, moved < 0 ? IDS_SUMMARY_EARLIER : IDS_SUMMARY_LATER,
                      std::to_string(count).c_str(), date);
}

}  // namespace

std::string ScheduleSummaryText(HAB hab, HMODULE module, FigureMarks marks, const Loan& loan) {
  const std::optional<RepaymentChange> change = repaymentChange(loan);
  if (!change || !change->originalPayoff || !change->plannedPayoff) return {};
  if (!change->edited) return loadString(hab, module, IDS_SUMMARY_UNEDITED, kLongTextSize);
  const std::string payoff = payoffPart(hab, module, *change);
  const double added = change->interestAdded();
  // Tested before the sign, so that a difference too small to show is not worded as less or more.
  if (showsAsZero(added))
    return formatString(hab, module, IDS_SUMMARY_SAME_INTEREST, payoff.c_str());
  // The text chosen below carries the sign, so -15912.75 is written without its minus.
  const std::string amount = LocalFigureText(amountText(std::fabs(added), 2), marks);
  return formatString(hab, module,
                      added < 0 ? IDS_SUMMARY_LESS_INTEREST : IDS_SUMMARY_MORE_INTEREST,
                      payoff.c_str(), amount.c_str());
}
