#include "ui/chart_data.h"

#include "engine/amount_text.h"
#include "engine/loan.h"
#include "engine/schedule.h"
#include "print/disclosure_report.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/resource_text.h"

namespace {

CHARTDATE chartDate(const Date& d) {
  return {static_cast<SHORT>(d.year()), static_cast<UCHAR>(d.month()), static_cast<UCHAR>(d.day())};
}

// A calendar year of the planned repayment as its payments pay it. A payment of P with
// interest I and late charge L repays P - I - L of the balance, which the late charge and the
// interest raised first.
struct YearSums {
  int year = 0;
  double interest = 0;
  double principal = 0;

  void add(const ScheduleLine& line) {
    interest += line.column[kPlannedInterest];
    principal += line.column[kPlannedPayment] - line.column[kPlannedInterest] -
                 line.column[kPlannedLateCharge];
  }
};

std::unique_ptr<CHARTDATA> labelled(const ChartWords& w) {
  auto data = std::make_unique<CHARTDATA>();
  data->originalName = w.originalName;
  data->plannedName = w.plannedName;
  data->interestName = w.interestName;
  data->principalName = w.principalName;
  data->dateTitle = w.dateTitle;
  data->balanceTitle = w.balanceTitle;
  data->yearTitle = w.yearTitle;
  data->numbers.groupMark = std::string(1, w.marks.group);
  data->numbers.decimalMark = std::string(1, w.marks.decimal);
  return data;
}

class ChartMaker {
 public:
  explicit ChartMaker(const ChartWords& words) : words_(words), data_(labelled(words)) {}

  void add(const ScheduleLine& line) {
    if (line.date.year() != year_.year) {
      closeYear();
      year_ = YearSums{line.date.year()};
    }
    year_.add(line);
    data_->points.push_back({chartDate(line.date), line.column[kOriginalBalance],
                             line.column[kPlannedBalance], line.dateText,
                             shown(line.columnText[kOriginalBalance]),
                             shown(line.columnText[kPlannedBalance])});
  }

  std::unique_ptr<CHARTDATA> finish() {
    closeYear();
    const auto& points = data_->points;
    const auto& years = data_->years;
    data_->description =
        points.empty() ? words_.noSchedule
                       : filledText(words_.description,
                                    {std::to_string(points.size()), points.front().dateText,
                                     points.back().dateText, std::to_string(years.front().year),
                                     std::to_string(years.back().year)}) +
                             " " + words_.tableNote;
    return std::move(data_);
  }

 private:
  std::string shown(const std::string& english) const {
    return LocalFigureText(english, words_.marks);
  }
  void closeYear() {
    if (year_.year == 0) return;
    data_->years.push_back({static_cast<SHORT>(year_.year), year_.interest, year_.principal,
                            shown(amountText(year_.interest, 2)),
                            shown(amountText(year_.principal, 2))});
  }

  const ChartWords& words_;
  std::unique_ptr<CHARTDATA> data_;
  YearSums year_;
};

}  // namespace

ChartWords ModuleChartWords(const AppContext& ctx) {
  const auto text = [&ctx](ULONG id) {
    return loadString(ctx.anchorBlock, ctx.resourceModule, id, kLongTextSize);
  };
  return {text(IDS_CHART_ORIGINAL),    text(IDS_CHART_PLANNED),     text(IDS_CHART_INTEREST),
          text(IDS_CHART_PRINCIPAL),   text(IDS_CHART_DATE_TITLE),  text(IDS_CHART_BALANCE_TITLE),
          text(IDS_CHART_YEAR_TITLE),  text(IDS_CHART_DESCRIPTION), text(IDS_CHART_TABLE_NOTE),
          text(IDS_CHART_NO_SCHEDULE), ModuleFigureMarks(ctx)};
}

std::unique_ptr<CHARTDATA> MakeChartData(const Loan& loan, const ChartWords& words) {
  ChartMaker maker(words);
  if (schedulesCurrent(loan))
    for (const ScheduleLine* line = loan.lines.first; line; line = line->next)
      if (line->kind == kPaymentLine) maker.add(*line);
  return maker.finish();
}
