// The chart page's picture of the loan, made from its two schedules: every payment line's
// balances of the original loan and of the planned repayment, and each calendar year's interest
// and principal of the planned repayment, with the texts the chart shows them in. The data is
// the chart's own (CHM_SETDATA takes it whole); nothing in it points into the loan's lines.
#pragma once

#include <memory>
#include <string>

#include "platform/win/chart.h"
#include "ui/figure_marks.h"

struct AppContext;
class Loan;

// The chart's texts in a module's language.
struct ChartWords {
  std::string originalName;
  std::string plannedName;
  std::string interestName;
  std::string principalName;
  std::string dateTitle;
  std::string balanceTitle;
  std::string yearTitle;
  // Its five "%s" take the payment count, the first and last payment dates and the first and
  // last years.
  std::string description;
  // After the description: where the same figures stand as a table.
  std::string tableNote;
  // The description of a chart with nothing to draw.
  std::string noSchedule;
  FigureMarks marks;
};

ChartWords ModuleChartWords(const AppContext& ctx);

// The loan's chart when its schedules are current (engine/schedule.h), else an empty chart that
// says why.
std::unique_ptr<CHARTDATA> MakeChartData(const Loan& loan, const ChartWords& words);
