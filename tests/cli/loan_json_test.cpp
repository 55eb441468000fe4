// The JSON text of a loan and its schedule reads back as the same doubles.
#include "cli/loan_json.h"

#include <gtest/gtest.h>

#include "cli/loan_options.h"
#include "cli/loan_solve.h"
#include "cli/method_names.h"
#include "cli/schedule_output.h"
#include "engine/loan.h"
#include "engine/schedule.h"

namespace {

struct RoundTripCase {
  const char* name;
  LoanOptions options;
  SolveTarget target;
};

LoanOptions loanOptions(double amount, double rate, int years) {
  LoanOptions options;
  options.amount = amount;
  options.rate = rate;
  options.years = years;
  options.loanDate = Date(1, 1, 1996);
  options.firstPayment = Date(2, 1, 1996);
  return options;
}

LoanOptions withOddDaysAndDailyCompounding() {
  LoanOptions options = loanOptions(123456.78, 7.125, 30);
  options.firstPayment = Date(2, 17, 1996);
  options.compounding = findMethodCode(compoundingNames(), "daily");
  return options;
}

LoanOptions weeklyWithBalloon() {
  LoanOptions options = loanOptions(25000, 9.9, 5);
  options.frequency = findMethodCode(frequencyNames(), "weekly");
  options.firstPayment = Date(1, 8, 1996);
  options.payment = 100;
  return options;
}

const RoundTripCase kRoundTripCases[] = {
    {"worked loan", loanOptions(10000, 12, 1), SolveTarget::kPayment},
    {"odd days, daily compounding", withOddDaysAndDailyCompounding(), SolveTarget::kPayment},
    {"weekly, balloon solved", weeklyWithBalloon(), SolveTarget::kBalloon},
};

// Through the text, as a reader of the output gets it.
Json readBack(const Json& object) {
  return Json::parse(object.dump());
}

void expectSame(const Json& object, const char* key, double value, const char* name) {
  ASSERT_TRUE(object[key].is_number()) << name << ": " << key;
  EXPECT_EQ(object[key].get<double>(), value) << name << ": " << key;
}

TEST(LoanJson, NumbersReadBackAsTheSameDouble) {
  for (const RoundTripCase& c : kRoundTripCases) {
    Loan loan;
    ASSERT_EQ(solveLoanOptions(loan, c.options, c.target), "") << c.name;
    const Json object = readBack(loanJson(loan));
    expectSame(object, "amount", loan.amount, c.name);
    expectSame(object, "annualRate", loan.annualRate, c.name);
    expectSame(object, "payment", loan.payment, c.name);
    expectSame(object, "balloon", loan.balloon, c.name);
    expectSame(object, "totalInterest", loan.totalInterest, c.name);
    expectSame(object, "periodicRate", loan.periodicRate, c.name);
    expectSame(object, "paymentCount", loan.paymentCount, c.name);
    expectSame(object, "dailyRate", loan.dailyRate, c.name);
    expectSame(object, "compoundingRate", loan.compoundingRate, c.name);
    expectSame(object, "compoundingsPerPayment", loan.compoundingsPerPayment, c.name);
    EXPECT_EQ(object["oddDays"].get<int>(), loan.oddDays) << c.name;
  }
}

TEST(LoanJson, ScheduleColumnsReadBackAsTheSameDouble) {
  for (const RoundTripCase& c : kRoundTripCases) {
    Loan loan;
    ASSERT_EQ(solveLoanOptions(loan, c.options, c.target), "") << c.name;
    ASSERT_TRUE(buildSchedules(loan)) << c.name;
    const Json lines = readBack(scheduleJson(loan))["lines"];
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(loan.lines.count)) << c.name;
    std::size_t index = 0;
    for (const ScheduleLine* line = loan.lines.first; line != nullptr; line = line->next) {
      for (int k = 0; k < kScheduleColumns; ++k)
        ASSERT_EQ(lines[index]["columns"][k].get<double>(), line->column[k])
            << c.name << ": line " << index << " column " << k;
      ++index;
    }
  }
}

TEST(LoanJson, IncompleteLoanSaysSo) {
  Loan loan;
  const Json object = loanJson(loan);
  EXPECT_EQ(object["complete"], false);
  EXPECT_TRUE(object["solved"].is_null());
  EXPECT_EQ(object["status"], "Missing period, rate, or an amount.");
}

}  // namespace
