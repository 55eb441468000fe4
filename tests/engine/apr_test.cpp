#include "engine/apr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loan.h"
#include "engine/rate_term_solve.h"
#include "engine/schedule.h"
#include "engine/solver.h"

namespace {

// The worked examples of the actuarial method for a single advance that a loan can state: the
// amount advanced, the payment, the term, the dates, and the rate that the regulation shows to
// two decimals. The loan's rate is solved from its payment, so the payments are the regulation's
// (the last one settling the balance).
struct WorkedExample {
  const char* name;
  double amount, payment;
  int years, months;
  PaymentFrequency frequency;
  Date loanDate, firstPayment;
  long payments, wholePeriods;
  double fraction, apr;
};

const WorkedExample kWorkedExamples[] = {
    {"monthly, regular first period", 5000, 230, 2, 0, kPayMonthly, Date(1, 10, 1978),
     Date(2, 10, 1978), 24, 1, 0, 9.69},
    {"monthly, long first period", 6000, 200, 3, 0, kPayMonthly, Date(2, 10, 1978),
     Date(4, 1, 1978), 36, 1, 19.0 / 30, 11.82},
    {"quarterly, long first period", 10000, 385, 10, 0, kPayQuarterly, Date(5, 23, 1978),
     Date(10, 1, 1978), 40, 1, 39.0 / 90, 8.97},
    // The regulation's 14.96 % is for 30 payments of 17.60; on so small an amount the 3 cents
    // that the loan's last payment settles more raise the rate in the second decimal.
    {"weekly, long first period", 500, 17.60, 0, 7, kPayWeekly, Date(3, 20, 1978),
     Date(4, 21, 1978), 30, 4, 4.0 / 7, 14.98},
};

Loan exampleLoan(const WorkedExample& c) {
  Loan loan;
  loan.setPaymentFrequency(c.frequency);
  loan.setCompounding(c.frequency == kPayWeekly      ? kCompoundWeekly
                      : c.frequency == kPayQuarterly ? kCompoundQuarterly
                                                     : kCompoundMonthly);
  loan.setLoanDate(c.loanDate);
  loan.setFirstPaymentDate(c.firstPayment);
  loan.setPeriod(c.years, c.months);
  loan.setAmount(c.amount);
  loan.setPayment(c.payment);
  return loan;
}

TEST(Apr, WorkedExamplesOfTheActuarialMethod) {
  for (const WorkedExample& c : kWorkedExamples) {
    Loan loan = exampleLoan(c);
    ASSERT_EQ(loan.loanDate, c.loanDate) << c.name;
    ASSERT_EQ(solveRate(loan), FigureSolve::kSolved) << c.name;
    ASSERT_EQ(static_cast<long>(loan.paymentCount), c.payments) << c.name;
    AprDisclosure d;
    ASSERT_EQ(computeApr(loan, 0, d), AprOutcome::kComputed) << c.name;
    EXPECT_EQ(d.wholeUnitPeriods, c.wholePeriods) << c.name;
    EXPECT_NEAR(d.unitPeriodFraction, c.fraction, 1e-12) << c.name;
    EXPECT_NEAR(d.apr, c.apr, 0.005) << c.name << ": " << d.apr;
    EXPECT_EQ(d.paymentCount, c.payments) << c.name;
    EXPECT_NEAR(d.amountFinanced, c.amount, 0) << c.name;
    // The last payment also settles what the schedule's daily compounded odd-days interest
    // adds to the simple interest that the payment spreads.
    EXPECT_NEAR(d.totalOfPayments, c.payments * c.payment, 1.5) << c.name;
    EXPECT_NEAR(d.financeCharge, d.totalOfPayments - c.amount, 1e-9) << c.name;
  }
}

// The worked examples as the regulation states them, with payments all equal: the equation
// alone, from the first period the regulation gives each.
TEST(Apr, ActuarialEquationGivesTheRegulationsRates) {
  struct Case {
    const char* name;
    double advanced, payment;
    int count;
    long wholePeriods;
    double fraction;
    int unitPeriodsPerYear;
    double apr;
  };
  const Case cases[] = {
      {"monthly, regular first period", 5000, 230, 24, 1, 0, 12, 9.69},
      {"monthly, long first period", 6000, 200, 36, 1, 19.0 / 30, 12, 11.82},
      {"semi-monthly, short first period", 5000, 219.17, 24, 0, 6.0 / 15, 24, 10.34},
      {"quarterly, long first period", 10000, 385, 40, 1, 39.0 / 90, 4, 8.97},
      {"weekly, long first period", 500, 17.60, 30, 4, 4.0 / 7, 52, 14.96},
  };
  for (const Case& c : cases) {
    const std::vector<double> payments(static_cast<std::size_t>(c.count), c.payment);
    const double apr =
        actuarialApr(c.advanced, payments, c.wholePeriods, c.fraction, c.unitPeriodsPerYear);
    EXPECT_NEAR(apr, c.apr, 0.005) << c.name << ": " << apr;
  }
  // Payments of nothing repay the advance at no rate.
  EXPECT_TRUE(std::isnan(actuarialApr(1000, {0, 0}, 1, 0, 12)));
}

// The first period split into whole unit-periods, counted back from the first payment, and the
// days left over in the unit-period's days.
struct FirstPeriodCase {
  const char* name;
  PaymentFrequency frequency;
  Date loanDate, firstPayment;
  long wholePeriods;
  double fraction;
};

const FirstPeriodCase kFirstPeriodCases[] = {
    {"monthly, regular", kPayMonthly, Date(1, 10, 1978), Date(2, 10, 1978), 1, 0},
    {"monthly, 19 days more", kPayMonthly, Date(2, 10, 1978), Date(4, 1, 1978), 1, 19.0 / 30},
    {"monthly, the 30th measured back to the end of February", kPayMonthly, Date(1, 31, 1996),
     Date(3, 30, 1996), 1, 29.0 / 30},
    {"quarterly, 39 days more", kPayQuarterly, Date(5, 23, 1978), Date(10, 1, 1978), 1, 39.0 / 90},
    {"semi-annually, 10 days more", kPaySemiAnnually, Date(1, 1, 1996), Date(7, 11, 1996), 1,
     10.0 / 180},
    {"annually, 5 days more", kPayAnnually, Date(1, 1, 1996), Date(1, 6, 1997), 1, 5.0 / 360},
    {"weekly, 4 days more", kPayWeekly, Date(3, 20, 1978), Date(4, 21, 1978), 4, 4.0 / 7},
    {"bi-weekly, 3 days more", kPayBiWeekly, Date(1, 1, 1996), Date(1, 18, 1996), 1, 3.0 / 14},
    {"semi-monthly, 5 days more", kPaySemiMonthly, Date(1, 11, 1996), Date(2, 1, 1996), 1,
     5.0 / 15},
};

TEST(Apr, FirstPeriodInUnitPeriods) {
  for (const FirstPeriodCase& c : kFirstPeriodCases) {
    Loan loan;
    loan.setPaymentFrequency(c.frequency);
    loan.setLoanDate(c.loanDate);
    loan.setFirstPaymentDate(c.firstPayment);
    loan.setPeriod(2, 0);
    loan.setAnnualRate(10);
    loan.setAmount(1000);
    ASSERT_EQ(loan.loanDate, c.loanDate) << c.name;
    ASSERT_TRUE(solvePayment(loan)) << c.name;
    AprDisclosure d;
    ASSERT_EQ(computeApr(loan, 0, d), AprOutcome::kComputed) << c.name;
    EXPECT_EQ(d.wholeUnitPeriods, c.wholePeriods) << c.name;
    EXPECT_NEAR(d.unitPeriodFraction, c.fraction, 1e-12) << c.name;
  }
}

// Without prepaid charges or odd days, and compounded once a payment period, the APR is the
// loan's rate: the schedule's payments are the annuity of that rate but for the last one, which
// settles the balance (and differs only by what the rounding left).
TEST(Apr, EqualsTheRateWhenCompoundedEachPaymentPeriod) {
  struct Case {
    PaymentFrequency frequency;
    Compounding compounding;
    Rounding rounding;
    double tolerance;
  };
  const Case cases[] = {
      {kPayMonthly, kCompoundMonthly, kRoundNone, 1e-9},
      {kPayQuarterly, kCompoundQuarterly, kRoundNone, 1e-9},
      {kPaySemiMonthly, kCompoundSemiMonthly, kRoundNone, 1e-9},
      {kPayWeekly, kCompoundWeekly, kRoundNone, 1e-9},
      {kPayAnnually, kCompoundAnnually, kRoundNone, 1e-9},
      {kPayMonthly, kCompoundMonthly, kRoundInLastPayment, 1e-3},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.frequency) + "/" + std::to_string(c.rounding);
    Loan loan;
    loan.setLoanDate(Date(1, 1, 1996));
    loan.setPaymentFrequency(c.frequency);
    loan.setCompounding(c.compounding);
    loan.setRounding(c.rounding);
    loan.setPeriod(5, 0);
    loan.setAnnualRate(9.25);
    loan.setAmount(20000);
    ASSERT_TRUE(solvePayment(loan)) << name;
    ASSERT_EQ(loan.oddDays, 0) << name;
    AprDisclosure d;
    ASSERT_EQ(computeApr(loan, 0, d), AprOutcome::kComputed) << name;
    EXPECT_NEAR(d.apr, 9.25, c.tolerance) << name;
  }
}

TEST(Apr, PrepaidChargesRaiseTheRateAndTheFinanceCharge) {
  Loan loan = exampleLoan(kWorkedExamples[0]);
  ASSERT_EQ(solveRate(loan), FigureSolve::kSolved);
  AprDisclosure plain, prepaid;
  ASSERT_EQ(computeApr(loan, 0, plain), AprOutcome::kComputed);
  ASSERT_EQ(computeApr(loan, 100, prepaid), AprOutcome::kComputed);
  EXPECT_EQ(prepaid.amountFinanced, 4900);
  EXPECT_NEAR(prepaid.financeCharge, plain.financeCharge + 100, 1e-9);
  EXPECT_GT(prepaid.apr, plain.apr + 1);
}

TEST(Apr, PaymentScheduleInShort) {
  Loan loan = exampleLoan(kWorkedExamples[0]);
  ASSERT_EQ(solveRate(loan), FigureSolve::kSolved);
  AprDisclosure d;
  ASSERT_EQ(computeApr(loan, 0, d), AprOutcome::kComputed);
  ASSERT_EQ(d.payments.size(), 2u) << "23 regular payments and the last that settles";
  EXPECT_EQ(d.payments[0].count, 23);
  EXPECT_EQ(d.payments[0].amount, 230);
  EXPECT_EQ(d.payments[0].first, Date(2, 10, 1978));
  EXPECT_EQ(d.payments[1].count, 1);
  EXPECT_NEAR(d.payments[1].amount, 230, 1e-6);
  EXPECT_EQ(d.payments[1].first, Date(1, 10, 1980));
}

TEST(Apr, Refusals) {
  Loan unsolved = exampleLoan(kWorkedExamples[0]);
  AprDisclosure d;
  EXPECT_EQ(computeApr(unsolved, 0, d), AprOutcome::kNotSolved) << "no rate yet";
  Loan loan = exampleLoan(kWorkedExamples[0]);
  ASSERT_EQ(solveRate(loan), FigureSolve::kSolved);
  EXPECT_EQ(computeApr(loan, -1, d), AprOutcome::kBadPrepaid);
  EXPECT_EQ(computeApr(loan, 5000, d), AprOutcome::kBadPrepaid);
  EXPECT_EQ(d.apr, 0) << "nothing written on a refusal";
}

}  // namespace
