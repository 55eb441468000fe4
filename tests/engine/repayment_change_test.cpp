#include "engine/repayment_change.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/amount_text.h"
#include "engine/loan.h"
#include "engine/schedule.h"
#include "engine/solver.h"

namespace {

// Rounding stays the default, none: the sums carry fractions of a cent that the lines do not show.
Loan solvedLoan(double amount, double rate, int years) {
  Date::setFormat(2);
  Loan loan;
  loan.setLoanDate(Date(1, 1, 1996));
  loan.setFirstPaymentDate(Date(2, 1, 1996));
  loan.setPeriod(years, 0);
  loan.setAnnualRate(rate);
  loan.setAmount(amount);
  EXPECT_TRUE(solvePayment(loan));
  EXPECT_TRUE(buildSchedules(loan));
  return loan;
}

void addEdit(Loan& loan, std::int32_t number, std::uint8_t kind, double lateCharge = 0,
             double value = 0) {
  PaymentEdit block;
  block.scheduledPayment = block.plannedPayment = loan.payment;
  setEditKind(block, kind, value);
  block.lateCharge = lateCharge;
  block.paymentNumber = number;
  appendEditCopy(loan, block);
}

// The payment after which a schedule owes nothing, read from its balance column rather than
// from its payments: the first payment line whose balance shows 0.00.
const ScheduleLine* paidOffBy(const Loan& loan, int balanceColumn) {
  for (const ScheduleLine* line = loan.lines.first; line != nullptr; line = line->next)
    if (line->kind == kPaymentLine && std::fabs(line->column[balanceColumn]) < 0.005) return line;
  return nullptr;
}

enum class Moves { kEarlier, kSame };
enum class Interest { kLess, kMore, kSame };

struct ChangeCase {
  const char* name;
  double amount, rate;
  int years;
  std::function<void(Loan&)> edit;
  Moves moves;
  Interest interest;
};

const ChangeCase kChangeCases[] = {
    {"no edits", 10000, 12, 1, [](Loan&) {}, Moves::kSame, Interest::kSame},
    {"doubled payment 3", 10000, 12, 1, [](Loan& l) { addEdit(l, 3, kEditPaymentX2); },
     Moves::kEarlier, Interest::kLess},
    {"a payment kept as it is", 10000, 12, 1, [](Loan& l) { addEdit(l, 4, kEditPaymentX1); },
     Moves::kSame, Interest::kSame},
    {"a late charge", 10000, 12, 1, [](Loan& l) { addEdit(l, 5, kEditPaymentX1, 15); },
     Moves::kSame, Interest::kMore},
    {"a smaller entered payment", 10000, 12, 1,
     [](Loan& l) { addEdit(l, 2, kEditEnteredValue, 0, 100); }, Moves::kSame, Interest::kMore},
    {"a skipped payment", 10000, 12, 1, [](Loan& l) { addEdit(l, 6, kEditNone); }, Moves::kSame,
     Interest::kMore},
    {"30 years, 200 more on payments 12 to 360", 200000, 6.5, 30,
     [](Loan& l) {
       for (int k = 12; k <= 360; ++k)
         addEdit(l, k, kEditEnteredValue, 0, l.payment + 200);
     },
     Moves::kEarlier, Interest::kLess},
    {"30 years, payment 24 tripled", 200000, 6.5, 30,
     [](Loan& l) { addEdit(l, 24, kEditPaymentX3); }, Moves::kEarlier, Interest::kLess},
};

// The change's figures are the two schedules': each payoff where its balance reaches 0, the
// interest of the total line.
TEST(RepaymentChange, FiguresAreTheTwoSchedules) {
  for (const ChangeCase& c : kChangeCases) {
    Loan loan = solvedLoan(c.amount, c.rate, c.years);
    c.edit(loan);
    ASSERT_TRUE(rebuildRepayment(loan)) << c.name;
    const auto change = repaymentChange(loan);
    ASSERT_TRUE(change.has_value()) << c.name;
    EXPECT_EQ(change->edited, loan.edits.first != nullptr) << c.name;

    const ScheduleLine* original = paidOffBy(loan, kOriginalBalance);
    const ScheduleLine* planned = paidOffBy(loan, kPlannedBalance);
    ASSERT_NE(original, nullptr) << c.name;
    ASSERT_NE(planned, nullptr) << c.name;
    EXPECT_EQ(change->originalPayoff, original) << c.name;
    EXPECT_EQ(change->plannedPayoff, planned) << c.name;
    EXPECT_EQ(change->paymentsMoved(), planned->paymentNumber - original->paymentNumber) << c.name;
    EXPECT_EQ(change->paymentsMoved() < 0, c.moves == Moves::kEarlier) << c.name;

    // As the Total line shows them.
    const ScheduleLine& total = *loan.lines.last;
    EXPECT_DOUBLE_EQ(change->originalInterest, parseAmount(total.columnText[kOriginalInterestSum]))
        << c.name;
    EXPECT_DOUBLE_EQ(change->plannedInterest, parseAmount(total.columnText[kPlannedInterestSum]))
        << c.name;
    const double added = change->interestAdded();
    switch (c.interest) {
      case Interest::kLess:
        EXPECT_LT(added, -0.005) << c.name;
        break;
      case Interest::kMore:
        EXPECT_GT(added, 0.005) << c.name;
        break;
      case Interest::kSame:
        EXPECT_TRUE(showsAsZero(added)) << c.name;
        break;
    }
  }
}

// The worked figures: doubling payment 3 and a late charge of 15 on payment 5 pay the year's
// loan off with payment 11 instead of 12, for 580.36 instead of 661.85 of interest.
TEST(RepaymentChange, WorkedLoanPaidOffOnePaymentEarlier) {
  Loan loan = solvedLoan(10000, 12, 1);
  addEdit(loan, 3, kEditPaymentX2);
  addEdit(loan, 5, kEditPaymentX1, 15);
  ASSERT_TRUE(rebuildRepayment(loan));
  const auto change = repaymentChange(loan);
  ASSERT_TRUE(change.has_value());
  ASSERT_NE(change->plannedPayoff, nullptr);
  EXPECT_EQ(change->plannedPayoff->paymentNumber, 11);
  EXPECT_STREQ(change->plannedPayoff->dateText, "12/01/1996");
  EXPECT_EQ(change->originalPayoff->paymentNumber, 12);
  EXPECT_EQ(change->paymentsMoved(), -1);
  EXPECT_NEAR(change->interestAdded(), 580.36 - 661.85, 0.005);
}

TEST(RepaymentChange, NoneWithoutASchedule) {
  Loan loan;
  EXPECT_FALSE(repaymentChange(loan).has_value());
}

}  // namespace
