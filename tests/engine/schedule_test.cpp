#include "engine/schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/edit_index.h"
#include "engine/solver.h"

namespace {

// 10000 at 12 % over one year, monthly, from 01/01/1996 with the first payment on 02/01/1996.
Loan workedLoan(int years = 1, int months = 0) {
  Date::setFormat(2);
  Loan loan;
  loan.setLoanDate(Date(1, 1, 1996));
  loan.setFirstPaymentDate(Date(2, 1, 1996));
  loan.setPeriod(years, months);
  loan.setAnnualRate(12);
  loan.setAmount(10000);
  EXPECT_TRUE(solvePayment(loan));
  return loan;
}

std::vector<const ScheduleLine*> linesOf(const Loan& loan) {
  std::vector<const ScheduleLine*> lines;
  for (const ScheduleLine* line = loan.lines.first; line != nullptr; line = line->next)
    lines.push_back(line);
  return lines;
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

TEST(BuildSchedules, WorkedMonthlyLoan) {
  Loan loan = workedLoan();
  ASSERT_TRUE(buildSchedules(loan));
  const auto lines = linesOf(loan);
  ASSERT_EQ(lines.size(), 16u);
  ASSERT_EQ(loan.lines.count, 16);
  EXPECT_EQ(loan.lines.last, lines.back());

  EXPECT_EQ(lines[0]->kind, kLoanLine);
  EXPECT_STREQ(lines[0]->dateText, "01/01/1996");
  EXPECT_STREQ(lines[0]->columnText[3], "10,000.00");
  EXPECT_STREQ(lines[0]->columnText[8], "10,000.00");
  EXPECT_STREQ(lines[0]->columnText[0], "") << "a column never set keeps an empty text";

  const ScheduleLine& first = *lines[1];
  EXPECT_EQ(first.kind, kPaymentLine);
  EXPECT_STREQ(first.dateText, "02/01/1996");
  EXPECT_STREQ(first.paymentNumberText, "  1");
  EXPECT_STREQ(first.columnText[0], "888.49");
  EXPECT_STREQ(first.columnText[1], "100.00");
  EXPECT_STREQ(first.columnText[3], "9,211.51");
  EXPECT_STREQ(lines[11]->dateText, "12/01/1996");
  EXPECT_EQ(lines[11]->paymentNumber, 11);

  const ScheduleLine& year1996 = *lines[12];
  EXPECT_EQ(year1996.kind, kYearLine);
  EXPECT_STREQ(year1996.dateText, "12/1996");
  EXPECT_STREQ(year1996.paymentNumberText, "**");
  EXPECT_STREQ(year1996.columnText[1], "653.06");
  EXPECT_STREQ(year1996.columnText[6], "653.06");
  EXPECT_STREQ(year1996.columnText[0], "");

  const ScheduleLine& last = *lines[13];
  EXPECT_STREQ(last.dateText, "01/01/1997");
  EXPECT_STREQ(last.paymentNumberText, " 12");
  EXPECT_STREQ(last.columnText[1], "8.80");
  EXPECT_STREQ(last.columnText[3], "0.00");
  EXPECT_STREQ(lines[14]->dateText, "12/1997");
  EXPECT_STREQ(lines[14]->columnText[1], "8.80");

  const ScheduleLine& total = *lines[15];
  EXPECT_EQ(total.kind, kTotalLine);
  EXPECT_STREQ(total.dateText, "Total");
  EXPECT_STREQ(total.paymentNumberText, "***");
  EXPECT_STREQ(total.columnText[2], "661.85");
  EXPECT_STREQ(total.columnText[7], "661.85");
  EXPECT_TRUE(loan.originalScheduleBuilt());
  EXPECT_TRUE(loan.repaymentScheduleBuilt());
}

TEST(BuildSchedules, RefusesAnUnsolvedLoanAndLeavesTheLines) {
  Loan loan = workedLoan();
  ASSERT_TRUE(buildSchedules(loan));
  loan.setAnnualRate(10);
  EXPECT_FALSE(buildSchedules(loan));
  EXPECT_FALSE(rebuildRepayment(loan));
  EXPECT_EQ(loan.lines.count, 16);
  EXPECT_STREQ(loan.lines.first->next->columnText[1], "100.00");
  Loan empty;
  EXPECT_FALSE(buildSchedules(empty));
}

TEST(Edits, DoubledPaymentAndLateCharge) {
  Loan loan = workedLoan();
  addEdit(loan, 3, kEditPaymentX2);
  addEdit(loan, 5, kEditPaymentX1, 15);
  ASSERT_TRUE(buildSchedules(loan));
  const auto lines = linesOf(loan);
  EXPECT_STREQ(lines[3]->columnText[kPlannedPayment], "1,776.98");
  EXPECT_STREQ(lines[4]->columnText[kPlannedInterest], "67.22");
  EXPECT_STREQ(lines[5]->columnText[kPlannedLateCharge], "15.00");
  EXPECT_STREQ(lines[11]->columnText[kPlannedPayment], "822.00");
  EXPECT_STREQ(lines[11]->columnText[kPlannedBalance], "0.00");
  EXPECT_STREQ(lines[13]->columnText[kPlannedPayment], "0.00");
  EXPECT_STREQ(lines[15]->columnText[kPlannedInterestSum], "580.36");
  EXPECT_STREQ(lines[15]->columnText[kOriginalInterestSum], "661.85");
}

TEST(Edits, RebuildRepaymentMatchesAFullBuild) {
  Loan rebuilt = workedLoan();
  ASSERT_TRUE(buildSchedules(rebuilt));
  addEdit(rebuilt, 3, kEditPaymentX2);
  addEdit(rebuilt, 5, kEditPaymentX1, 15);
  addEdit(rebuilt, 7, kEditEnteredValue, 0, 100);
  ASSERT_TRUE(rebuildRepayment(rebuilt));

  Loan built = workedLoan();
  addEdit(built, 3, kEditPaymentX2);
  addEdit(built, 5, kEditPaymentX1, 15);
  addEdit(built, 7, kEditEnteredValue, 0, 100);
  ASSERT_TRUE(buildSchedules(built));

  const auto a = linesOf(rebuilt), b = linesOf(built);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    for (int c = 0; c < kScheduleColumns; ++c)
      EXPECT_STREQ(a[k]->columnText[c], b[k]->columnText[c]) << "line " << k << " column " << c;
  }
  EXPECT_STREQ(a[7]->columnText[kPlannedPayment], "100.00");
}

TEST(Edits, KindNoneSkipsThePaymentAndItsLateChargeCountsOnce) {
  Loan loan = workedLoan();
  ASSERT_TRUE(buildSchedules(loan));
  PaymentEdit* edit = appendEdit(loan);  // kind 0 until the page gives it one
  edit->paymentNumber = 2;
  edit->lateCharge = 20;
  ASSERT_TRUE(rebuildRepayment(loan));
  const auto lines = linesOf(loan);
  EXPECT_STREQ(lines[2]->columnText[kPlannedPayment], "0.00");
  EXPECT_STREQ(lines[2]->columnText[kPlannedLateCharge], "20.00") << "read before the edit applies";
  EXPECT_EQ(edit->lateCharge, 0) << "applying kind 0 drops the late charge";
  ASSERT_TRUE(rebuildRepayment(loan));
  EXPECT_STREQ(lines[2]->columnText[kPlannedLateCharge], "0.00");
}

TEST(Edits, EditBeyondTheTermHasNoEffect) {
  Loan loan = workedLoan();
  addEdit(loan, 40, kEditPaymentX3);
  ASSERT_TRUE(buildSchedules(loan));
  EXPECT_STREQ(loan.lines.last->columnText[kPlannedInterestSum], "661.85");
}

TEST(FindEdit, FirstMatchAndCursor) {
  Loan loan = workedLoan();
  addEdit(loan, 4, kEditPaymentX2);
  addEdit(loan, 4, kEditPaymentX3);
  EXPECT_EQ(findEdit(loan, 4), loan.edits.first);
  EXPECT_EQ(loan.edits.cursor, loan.edits.first);
  EXPECT_EQ(findEdit(loan, 5), nullptr);
  EXPECT_EQ(loan.edits.cursor, nullptr);
  ASSERT_TRUE(buildSchedules(loan));
  EXPECT_STREQ(loan.lines.first->next->next->next->next->columnText[kPlannedPayment], "1,776.98")
      << "the first edit of a payment number wins";
}

// The edit of the dialog on chosen payments: a payment's first edit is changed in place (a later
// duplicate is left alone), the others get copies in the order chosen, numbered for themselves.
TEST(EditPayments, ChangesFirstEditsInPlaceAndAppendsTheRestInOrder) {
  Loan loan = workedLoan();
  addEdit(loan, 4, kEditPaymentX2, 7);
  addEdit(loan, 4, kEditPaymentX3);
  PaymentEdit* const first = loan.edits.first;
  PaymentEdit chosen;
  chosen.scheduledPayment = chosen.plannedPayment = loan.payment;
  chosen.kind = kEditEnteredValue;
  chosen.plannedPayment = 500;
  chosen.lateCharge = 2;
  chosen.paymentNumber = 1;
  editPayments(loan, chosen, {9, 4, 2});
  ASSERT_EQ(loan.edits.count, 4);
  EXPECT_EQ(loan.edits.first, first);
  EXPECT_EQ(first->kind, kEditEnteredValue);
  EXPECT_DOUBLE_EQ(first->plannedPayment, 500);
  EXPECT_DOUBLE_EQ(first->lateCharge, 2);
  EXPECT_EQ(first->next->kind, kEditPaymentX3) << "a later edit of the same payment is kept";
  const PaymentEdit* added = first->next->next;
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->paymentNumber, 9);
  EXPECT_EQ(added->next->paymentNumber, 2);
  EXPECT_DOUBLE_EQ(added->next->plannedPayment, 500);
  EXPECT_EQ(findEdit(loan, 9), added);

  editPayments(loan, chosen, {9});
  EXPECT_EQ(loan.edits.count, 4) << "an edit made by the last call is found by the next";
  editPayments(loan, chosen, {});
  EXPECT_EQ(loan.edits.count, 4);
}

// One state says what a page turn or a print still needs, from a changed loan to current schedules.
TEST(ScheduleWork, FollowsTheLoansScheduleState) {
  struct Case {
    const char* name;
    std::function<void(Loan&)> prepare;
    ScheduleState state;
    ScheduleWork work;
    bool current;
  };
  const Case cases[] = {
      {"incomplete", [](Loan& l) { l = Loan(); }, ScheduleState::kUnsolved, ScheduleWork::kNone,
       false},
      {"changed since solved", [](Loan& l) { l.setAmount(20000); }, ScheduleState::kUnsolved,
       ScheduleWork::kNone, false},
      {"solved", [](Loan&) {}, ScheduleState::kSolved, ScheduleWork::kBuild, false},
      {"built", [](Loan& l) { buildSchedules(l); }, ScheduleState::kRepaymentCurrent,
       ScheduleWork::kNone, true},
      {"edited",
       [](Loan& l) {
         buildSchedules(l);
         l.markRepaymentStale();
       },
       ScheduleState::kOriginalBuilt, ScheduleWork::kRebuildRepayment, false},
      {"edited and rebuilt",
       [](Loan& l) {
         buildSchedules(l);
         addEdit(l, 2, kEditPaymentX2);
         l.markRepaymentStale();
         rebuildRepayment(l);
       },
       ScheduleState::kRepaymentCurrent, ScheduleWork::kNone, true},
      {"a rebuild without a build builds nothing", [](Loan& l) { rebuildRepayment(l); },
       ScheduleState::kSolved, ScheduleWork::kBuild, false},
      {"a stale mark before a build", [](Loan& l) { l.markRepaymentStale(); },
       ScheduleState::kSolved, ScheduleWork::kBuild, false},
  };
  for (const auto& c : cases) {
    Loan loan = workedLoan();
    c.prepare(loan);
    EXPECT_EQ(loan.schedule, c.state) << c.name;
    EXPECT_EQ(scheduleWork(loan), c.work) << c.name;
    EXPECT_EQ(schedulesCurrent(loan), c.current) << c.name;
    EXPECT_EQ(loan.originalScheduleBuilt(), c.state >= ScheduleState::kOriginalBuilt) << c.name;
    EXPECT_EQ(loan.needsRecalculation(), c.state == ScheduleState::kUnsolved) << c.name;
  }
}

TEST(SetEditKind, FromTheScheduledPayment) {
  PaymentEdit edit;
  edit.scheduledPayment = 100;
  edit.lateCharge = 5;
  setEditKind(edit, kEditPaymentX2, 0);
  EXPECT_EQ(edit.plannedPayment, 200);
  setEditKind(edit, kEditPaymentX3, 0);
  EXPECT_EQ(edit.plannedPayment, 300);
  setEditKind(edit, kEditEnteredValue, 42.5);
  EXPECT_EQ(edit.plannedPayment, 42.5);
  setEditKind(edit, kEditPaymentX1, 0);
  EXPECT_EQ(edit.plannedPayment, 100);
  EXPECT_EQ(edit.lateCharge, 5);
  setEditKind(edit, 9, 0);
  EXPECT_EQ(edit.kind, 9);
  EXPECT_EQ(edit.plannedPayment, 100) << "an unknown code changes nothing else";
  setEditKind(edit, kEditNone, 0);
  EXPECT_EQ(edit.scheduledPayment, 0);
  EXPECT_EQ(edit.plannedPayment, 0);
  EXPECT_EQ(edit.lateCharge, 0);
}

TEST(BuildSchedules, OddDaysLineCountsInSumsNotInTheFirstYear) {
  Loan loan = workedLoan();
  loan.setFirstPaymentDate(Date(2, 11, 1996));
  ASSERT_TRUE(solvePayment(loan));
  ASSERT_TRUE(buildSchedules(loan));
  const auto lines = linesOf(loan);
  const ScheduleLine& odd = *lines[1];
  EXPECT_EQ(odd.kind, kOddDaysLine);
  EXPECT_STREQ(odd.dateText, "Odd Int");
  EXPECT_STREQ(odd.paymentNumberText, "++");
  const double o = odd.column[kOriginalInterest];
  EXPECT_NEAR(o, 10000 * (std::pow(1 + 12.0 / 36500, 10) - 1), 1e-9);
  EXPECT_STREQ(odd.columnText[kOriginalPayment], "");
  EXPECT_STREQ(odd.columnText[kPlannedLateCharge], "0.00");
  EXPECT_EQ(odd.column[kOriginalInterestSum], o);

  double interest1996 = 0;
  for (const ScheduleLine* line : lines)
    if (line->kind == kPaymentLine && line->date.year() == 1996)
      interest1996 += line->column[kOriginalInterest];
  const ScheduleLine& year = *lines[13];
  ASSERT_EQ(year.kind, kYearLine);
  EXPECT_NEAR(year.column[kOriginalInterest], interest1996, 1e-9);
  EXPECT_NEAR(year.column[kPlannedInterest], interest1996, 1e-9);

  ASSERT_TRUE(rebuildRepayment(loan));
  EXPECT_NEAR(year.column[kPlannedInterest], interest1996 + o, 1e-9)
      << "the recomputed first year includes the odd days";
  EXPECT_NEAR(year.column[kOriginalInterest], interest1996, 1e-9);
}

TEST(BuildSchedules, ReusesLinesAndDropsTheSurplus) {
  Loan loan = workedLoan(3);
  ASSERT_TRUE(buildSchedules(loan));
  const auto before = linesOf(loan);
  loan.setPeriod(1, 0);
  ASSERT_TRUE(solvePayment(loan));
  ASSERT_TRUE(buildSchedules(loan));
  const auto after = linesOf(loan);
  ASSERT_EQ(after.size(), 16u);
  for (std::size_t k = 0; k < after.size(); ++k)
    EXPECT_EQ(after[k], before[k]) << "line " << k;
  EXPECT_EQ(loan.lines.last->kind, kTotalLine);
  EXPECT_EQ(loan.lines.last->next, nullptr);
  EXPECT_EQ(loan.lines.count, 16);
}

TEST(BuildSchedules, NoPaymentsGivesLoanYearAndTotalLines) {
  Date::setFormat(2);
  Loan loan;
  loan.setLoanDate(Date(5, 5, 1996));
  loan.setPaymentFrequency(kPayQuarterly);
  loan.setPeriod(0, 2);
  loan.setAnnualRate(12);
  loan.setAmount(10000);
  ASSERT_TRUE(solvePayment(loan));
  ASSERT_TRUE(buildSchedules(loan));
  const auto lines = linesOf(loan);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->kind, kLoanLine);
  EXPECT_EQ(lines[1]->kind, kYearLine);
  EXPECT_STREQ(lines[1]->dateText, "12/1996");
  EXPECT_EQ(lines[2]->kind, kTotalLine);
}

TEST(BuildSchedules, NegativeTermBuildsNoPayments) {
  // Only a damaged file can hold one; the build must still be safe.
  Loan loan = workedLoan();
  addEdit(loan, 1, kEditPaymentX2);
  loan.setPeriod(-1, 0);
  ASSERT_TRUE(solvePayment(loan));
  ASSERT_TRUE(buildSchedules(loan));
  EXPECT_EQ(loan.lines.count, 3);
  ASSERT_TRUE(rebuildRepayment(loan));
}

struct YearFormCase {
  std::uint8_t code;
  const char* loanLine;
  const char* yearLine;
};
const YearFormCase kYearForms[] = {
    {0, "01/01/96", "12/96"},      {1, "01-01-96", "12-96"},   {2, "01/01/1996", "12/1996"},
    {3, "01-01-1996", "12-1996"},  {4, "1996/001", "12/1996"}, {10, "01/01/1996", "12/1996"},
    {11, "01/01/1996", "12/1996"},  // the month-name forms do not fit the line
};

TEST(BuildSchedules, DateTextsFollowTheFormatCode) {
  for (const auto& c : kYearForms) {
    Loan loan = workedLoan();
    Date::setFormat(c.code);
    ASSERT_TRUE(buildSchedules(loan));
    EXPECT_STREQ(loan.lines.first->dateText, c.loanLine) << "code " << int(c.code);
    EXPECT_STREQ(linesOf(loan)[12]->dateText, c.yearLine) << "code " << int(c.code);
    EXPECT_EQ(Date::format(), c.code) << "the build leaves the code as it was";
  }
  Date::setFormat(2);
}

TEST(SetColumn, TextThatWouldNotFitShowsRangeErr) {
  ScheduleLine line;
  setColumn(line, 0, 1234567890123.45);  // 13 digits: 21 characters with separators
  EXPECT_STREQ(line.columnText[0], "Range Err");
  EXPECT_EQ(line.column[0], 1234567890123.45);
  setColumn(line, 1, -123456789012.34);  // 12 digits and the sign: 19 characters
  EXPECT_STREQ(line.columnText[1], "-123,456,789,012.34");
}

// A rebuild writes most figures again unchanged and only new values are formatted: the text
// follows the value through every rewrite, also when setKind cleared it.
TEST(SetColumn, TextFollowsTheValueThroughRewrites) {
  ScheduleLine line;
  setColumn(line, kPlannedBalance, 0);
  EXPECT_STREQ(line.columnText[kPlannedBalance], "0.00") << "a zero on a new line";
  setColumn(line, kPlannedBalance, 1234.5);
  setColumn(line, kPlannedBalance, 1234.5);
  EXPECT_STREQ(line.columnText[kPlannedBalance], "1,234.50");
  setKind(line, kPaymentLine);
  EXPECT_STREQ(line.columnText[kPlannedBalance], "");
  setColumn(line, kPlannedBalance, 0);
  EXPECT_STREQ(line.columnText[kPlannedBalance], "0.00") << "a zero after the kind cleared it";
  setColumn(line, kPlannedBalance, -0.001);
  EXPECT_STREQ(line.columnText[kPlannedBalance], "-0.00");
  setColumn(line, kPlannedBalance, 1e15);
  setColumn(line, kPlannedBalance, 7);
  EXPECT_STREQ(line.columnText[kPlannedBalance], "7.00") << "after Range Err";
  EXPECT_EQ(line.column[kPlannedBalance], 7);
}

TEST(LineList, AppendTruncateAndClear) {
  Loan loan;
  ScheduleLine* a = appendLine(loan);
  ScheduleLine* b = appendLine(loan);
  ScheduleLine* c = appendLine(loan);
  EXPECT_EQ(a->kind, kBlankLine);
  EXPECT_EQ(loan.lines.count, 3);
  EXPECT_EQ(loan.lines.cursor, c);
  loan.lines.cursor = b;
  truncateLines(loan);
  EXPECT_EQ(loan.lines.count, 1);
  EXPECT_EQ(loan.lines.last, a);
  EXPECT_EQ(loan.lines.cursor, a);
  EXPECT_EQ(a->next, nullptr);
  loan.lines.cursor = a;
  truncateLines(loan);
  EXPECT_EQ(loan.lines.first, nullptr);
  EXPECT_EQ(loan.lines.last, nullptr);
  EXPECT_EQ(loan.lines.count, 0);
  appendLine(loan);
  clearLines(loan);
  EXPECT_EQ(loan.lines.count, 0);
  EXPECT_EQ(loan.lines.cursor, nullptr);
}

}  // namespace

// Loans whose payments pay them off before the term's last payment: the original schedule ends
// at the payoff, that payment settling the rest; no payment of 0.00 follows, and the year and
// total lines close the schedule as usual.
struct PayoffCase {
  const char* name;
  double amount, rate, payment;
  int years, months;
  PaymentFrequency frequency;
  Compounding compounding;
  Amortization rule;
  Rounding rounding;
  Date loanDate, firstPayment;
  bool solveBalloon;  // else the payment is solved
  long payments;      // the schedule's: where the balance reaches 0
};

Loan payoffLoan(const PayoffCase& c) {
  Loan loan;
  loan.setCompounding(c.compounding);
  loan.setPaymentFrequency(c.frequency);
  loan.setAmortization(c.rule);
  loan.setRounding(c.rounding);
  loan.setLoanDate(c.loanDate);
  loan.setFirstPaymentDate(c.firstPayment);
  loan.setPeriod(c.years, c.months);
  loan.setAnnualRate(c.rate);
  loan.setAmount(c.amount);
  if (c.solveBalloon) {
    loan.setPayment(c.payment);
    EXPECT_TRUE(solveBalloon(loan)) << c.name;
  } else {
    EXPECT_TRUE(solvePayment(loan)) << c.name;
  }
  return loan;
}

const PayoffCase kPayoffCases[] = {
    // 200 a month pays 10000 at 10 % off in 65 of the 156 months.
    {"balloon solve, payment larger than the term needs", 10000, 10, 200, 13, 0, kPayMonthly,
     kCompoundMonthly, kNormalRule, kRoundNone, Date(1, 1, 2026), Date(2, 1, 2026), true, 65},
    {"the same, interest rounded to cents", 10000, 10, 200, 13, 0, kPayMonthly, kCompoundMonthly,
     kNormalRule, kRoundInLastPayment, Date(1, 1, 2026), Date(2, 1, 2026), true, 65},
    // The payment spreads 58 days' odd-days interest as an annuity, which the US Rule charges
    // no interest on: paid off at payment 204 of 360.
    {"US Rule, odd days in the payment", 10000, 24, 0, 30, 0, kPayMonthly, kCompoundMonthly,
     kUsRule, kRoundNone, Date(1, 1, 2026), Date(2, 28, 2026), false, 204},
    {"weekly balloon solve", 5000, 8, 700, 0, 3, kPayWeekly, kCompoundWeekly, kNormalRule,
     kRoundNone, Date(1, 5, 2026), Date(1, 12, 2026), true, 8},
};

TEST(BuildSchedules, OriginalEndsAtThePayoff) {
  for (const PayoffCase& c : kPayoffCases) {
    Loan loan = payoffLoan(c);
    ASSERT_TRUE(computeTotalInterest(loan)) << c.name;
    ASSERT_TRUE(buildSchedules(loan)) << c.name;
    ASSERT_LT(c.payments, static_cast<long>(loan.paymentCount)) << c.name;
    const auto lines = linesOf(loan);
    const ScheduleLine* last = nullptr;
    double paid = 0;
    for (const ScheduleLine* line : lines) {
      if (line->kind != kPaymentLine) continue;
      EXPECT_GE(line->column[kOriginalPayment], 0.005)
          << c.name << ": payment " << line->paymentNumber << " of 0.00";
      paid += line->column[kOriginalPayment];
      last = line;
    }
    ASSERT_NE(last, nullptr) << c.name;
    EXPECT_EQ(last->paymentNumber, c.payments) << c.name;
    EXPECT_EQ(paymentsMade(loan), std::optional<long>(c.payments)) << c.name;
    EXPECT_EQ(last->column[kOriginalBalance], 0) << c.name;
    EXPECT_EQ(last->column[kPlannedBalance], 0) << c.name;
    if (c.solveBalloon) {
      EXPECT_EQ(loan.balloon, 0) << c.name << ": no balloon is left at the end of the term";
    }
    // After the payoff: its year's line, then the total.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2]->kind, kYearLine) << c.name;
    EXPECT_EQ(lines.back()->kind, kTotalLine) << c.name;
    EXPECT_NEAR(lines.back()->column[kOriginalInterestSum], loan.totalInterest, 1e-9) << c.name;
    EXPECT_NEAR(paid, c.amount + lines.back()->column[kOriginalInterestSum], 1e-6)
        << c.name << ": the payments repay the amount and the interest";
  }
}

// The planned repayment keeps the original's lines: paid off early it shows payments of 0.00
// on them; paying less it is settled by the original's payoff. A rebuild after the edits agrees
// with a fresh build.
TEST(Edits, PlannedRepaymentOnTheLinesOfAnEarlyPayoff) {
  const PayoffCase& c = kPayoffCases[0];
  for (const std::uint8_t kind : {kEditPaymentX3, kEditNone}) {
    const std::string name = std::string(c.name) + " edit kind " + std::to_string(kind);
    Loan loan = payoffLoan(c);
    ASSERT_TRUE(buildSchedules(loan)) << name;
    for (std::int32_t n = 2; n <= 20; ++n)
      addEdit(loan, n, kind);
    ASSERT_TRUE(rebuildRepayment(loan)) << name;
    const std::vector<const ScheduleLine*> rebuilt = linesOf(loan);
    std::vector<std::vector<double>> columns;
    for (const ScheduleLine* line : rebuilt)
      columns.emplace_back(line->column, line->column + kScheduleColumns);
    ASSERT_TRUE(buildSchedules(loan)) << name;
    const auto lines = linesOf(loan);
    ASSERT_EQ(lines.size(), columns.size()) << name;
    long plannedNothing = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      for (int col = 0; col < kScheduleColumns; ++col)
        EXPECT_NEAR(lines[k]->column[col], columns[k][col], 1e-9) << name << " line " << k;
      if (lines[k]->kind == kPaymentLine && lines[k]->column[kPlannedPayment] == 0)
        ++plannedNothing;
    }
    const ScheduleLine& payoff = *lines[lines.size() - 3];
    EXPECT_EQ(payoff.paymentNumber, c.payments) << name;
    EXPECT_EQ(payoff.column[kPlannedBalance], 0) << name;
    if (kind == kEditPaymentX3) {
      EXPECT_GT(plannedNothing, 0) << name << ": the planned repayment was paid off before";
    } else {
      EXPECT_GT(payoff.column[kPlannedPayment], c.payment) << name << ": it settles the rest";
    }
  }
}

// The total line says what each schedule paid: the sum of its payments, which is the amount,
// the interest and the late charges; a rebuild after edits keeps it with the planned payments.
TEST(BuildSchedules, TotalLineShowsWhatEachSchedulePaid) {
  struct Case {
    const char* name;
    std::function<void(Loan&)> edit;
    const char* originalPaid;
    const char* plannedPaid;
  };
  const Case cases[] = {
      {"no edits", [](Loan&) {}, "10,661.85", "10,661.85"},
      {"doubled payment and a late charge",
       [](Loan& loan) {
         addEdit(loan, 3, kEditPaymentX2);
         addEdit(loan, 5, kEditPaymentX1, 15);
       },
       "10,661.85", "10,595.36"},
      {"a smaller entered payment", [](Loan& loan) { addEdit(loan, 2, kEditEnteredValue, 0, 100); },
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    Loan loan = workedLoan();
    ASSERT_TRUE(buildSchedules(loan)) << c.name;
    c.edit(loan);
    ASSERT_TRUE(rebuildRepayment(loan)) << c.name;
    double original = 0, planned = 0, late = 0;
    for (const ScheduleLine* line : linesOf(loan)) {
      if (line->kind != kPaymentLine) continue;
      original += line->column[kOriginalPayment];
      planned += line->column[kPlannedPayment];
      late += line->column[kPlannedLateCharge];
    }
    const ScheduleLine& total = *loan.lines.last;
    ASSERT_EQ(total.kind, kTotalLine) << c.name;
    EXPECT_NEAR(total.column[kOriginalPayment], original, 1e-6) << c.name;
    EXPECT_NEAR(total.column[kPlannedPayment], planned, 1e-6) << c.name;
    EXPECT_NEAR(total.column[kOriginalPayment], loan.amount + total.column[kOriginalInterestSum],
                0.005)
        << c.name;
    EXPECT_NEAR(total.column[kPlannedPayment],
                loan.amount + total.column[kPlannedInterestSum] + late, 0.005)
        << c.name;
    if (c.originalPaid) {
      EXPECT_STREQ(total.columnText[kOriginalPayment], c.originalPaid) << c.name;
    }
    if (c.plannedPaid) {
      EXPECT_STREQ(total.columnText[kPlannedPayment], c.plannedPaid) << c.name;
    }
  }
}
