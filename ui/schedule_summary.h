// The summary under the schedule page's table: what the planned repayment changes against the
// original loan, in words and figures ("Paid off 9 payments earlier, on 09/15/2054; 15,912.75
// less interest."). The date is the payoff line's, in the loan's date format; the amount is
// written in the module's figure marks, as the table shows its figures.
#pragma once

#include <string>

#include "platform/os2def.h"
#include "ui/figure_marks.h"

class Loan;

// Empty while the loan has no schedule to compare.
std::string ScheduleSummaryText(HAB hab, HMODULE module, FigureMarks marks, const Loan& loan);
