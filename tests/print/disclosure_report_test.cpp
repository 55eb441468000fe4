// The printed disclosure of a loan that has none says why, in the figures of the page's status
// line; and the formats of the string table fill in as the page and the report fill them.
#include <gtest/gtest.h>

#include <string>

#include "engine/loan.h"
#include "engine/solver.h"
#include "print/disclosure_report.h"
#include "print/report_fixture.h"
#include "print/text_stream.h"

namespace {

using DisclosureReportTest = ReportTest;

Loan solvedLoan(double amount, double rate, int years) {
  Loan loan;
  loan.setAmount(amount);
  loan.setAnnualRate(rate);
  loan.setPeriod(years, 0);
  EXPECT_TRUE(solvePayment(loan));
  return loan;
}

TEST_F(DisclosureReportTest, ALoanWithoutADisclosurePrintsWhy) {
  struct Case {
    const char* name;
    Loan loan;
    double prepaid;
    const char* line;
  };
  Loan unsolved = solvedLoan(10000, 12, 1);
  unsolved.setAnnualRate(9);  // changed since the solve
  const Case cases[] = {
      {"a loan never solved", Loan(), 0,
       " Solve the loan on the calculator page to see its disclosure.\r\n"},
      {"changed since its solve", unsolved, 0,
       " Solve the loan on the calculator page to see its disclosure.\r\n"},
      {"charges as large as the amount", solvedLoan(10000, 12, 1), 10000,
       " The prepaid charges 10,000.00 are not below the amount 10,000.00.\r\n"},
  };
  for (const Case& c : cases) {
    TextStream report;
    WriteDisclosureReport(c.loan, c.prepaid, report, strings(), 80);
    const std::string text = report.text();
    EXPECT_NE(text.find(c.line), std::string::npos) << c.name << ":\n" << text;
    EXPECT_EQ(text.find("ANNUAL PERCENTAGE RATE"), std::string::npos) << c.name;
  }
}

TEST(FilledText, FillsEachBlankInOrderAndKeepsTheRest) {
  struct Case {
    const char* format;
    std::vector<std::string> values;
    const char* filled;
  };
  const Case cases[] = {
      {"%s %%", {"12.00"}, "12.00 %"},
      {"%s from %s", {"Monthly", "02/01/1996"}, "Monthly from 02/01/1996"},
      {"On %s", {}, "On "},
      {"100%", {"x"}, "100%"},
      {"%d groups", {"4"}, "%d groups"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(filledText(c.format, c.values), c.filled) << c.format;
}

}  // namespace
