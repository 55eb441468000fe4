// kavro-cli schedule, run as a program: the CSV shape, the JSON lines and edits, and the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/schedule_output.h"
#include "cli_run.h"
#include "engine/date.h"
#include "engine/loan.h"
#include "engine/schedule.h"
#include "engine/schedule_line.h"
#include "engine/solver.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kCsvHeader =
    "kind,dateText,paymentNumber,originalPayment,originalInterest,originalInterestSum,"
    "originalBalance,plannedPayment,plannedLateCharge,plannedInterest,plannedInterestSum,"
    "plannedBalance";

std::vector<std::string> csvFields(const std::string& row) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma = row.find(','); comma != std::string::npos;
       comma = row.find(',', start)) {
    fields.push_back(row.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(row.substr(start));
  return fields;
}

struct CsvCase {
  const char* name;
  std::vector<std::string> args;
  std::string kinds;  // the first field of every row after the header, one digit each
  std::vector<std::pair<std::size_t, std::string>> rows;  // row index (header 0), its text
};

const CsvCase kCsvCases[] = {
    {"monthly, 1 year",
     workedLoan(),
     "0333333333336367",
     {{1, "0,01/01/1996,0,0.00,0.00,0.00,10000.00,0.00,0.00,0.00,0.00,10000.00"},
      {2, "3,02/01/1996,1,888.49,100.00,100.00,9211.51,888.49,0.00,100.00,100.00,9211.51"},
      {13, "6,12/1996,0,0.00,653.06,0.00,0.00,0.00,0.00,653.06,0.00,0.00"},
      {14, "3,01/01/1997,12,888.49,8.80,661.85,0.00,888.49,0.00,8.80,661.85,0.00"},
      {15, "6,12/1997,0,0.00,8.80,0.00,0.00,0.00,0.00,8.80,0.00,0.00"},
      {16, "7,Total,0,10661.85,0.00,661.85,0.00,10661.85,0.00,0.00,661.85,0.00"}}},
    {"odd days",
     {"--amount", "10000", "--rate", "12", "--years", "1", "--loan-date", "01/01/1996",
      "--first-payment", "02/11/1996"},
     "01333333333336367",
     {{2, "1,Odd Int,0,0.00,32.93,32.93,10032.93,0.00,0.00,32.93,32.93,10032.93"},
      {3, "3,02/11/1996,1,891.41,100.33,133.25,9241.85,891.41,0.00,100.33,133.25,9241.85"}}},
    {"no payment in the term",
     {"--amount", "10000", "--rate", "12", "--months", "2", "--frequency", "quarterly",
      "--loan-date", "01/01/1996", "--first-payment", "04/01/1996"},
     "067",
     {{1, "0,01/01/1996,0,0.00,0.00,0.00,10000.00,0.00,0.00,0.00,0.00,10000.00"},
      {2, "6,12/1996,0,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"}}},
};

TEST(ScheduleCommand, CsvHasAHeaderAndOneRowPerLine) {
  for (const CsvCase& c : kCsvCases) {
    const CliRun run = runCli(joined({"schedule", "--csv"}, c.args));
    ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    const std::vector<std::string> rows = textLines(run.out);
    ASSERT_EQ(rows.size(), c.kinds.size() + 1) << c.name << ":\n" << run.out;
    EXPECT_EQ(rows[0], kCsvHeader) << c.name;
    for (std::size_t k = 1; k < rows.size(); ++k) {
      const std::vector<std::string> fields = csvFields(rows[k]);
      ASSERT_EQ(fields.size(), 12u) << c.name << ": row " << k << " " << rows[k];
      EXPECT_EQ(fields[0], std::string(1, c.kinds[k - 1])) << c.name << ": row " << k;
    }
    for (const auto& [index, text] : c.rows)
      EXPECT_EQ(rows[index], text) << c.name << ": row " << index;
  }
}

struct LineExpected {
  std::size_t line;
  int column;
  const char* text;  // the column's text
};

struct EditCase {
  const char* name;
  std::vector<std::string> edits;
  std::vector<LineExpected> lines;
  std::vector<Json> editsOut;  // paymentNumber, kind, lateCharge, scheduledPayment, plannedPayment
};

constexpr double kPayment = 888.4878867834;

// Line indexes of the worked loan: 0 loan, k payment k (1..11), 12 the 1996 year line,
// 13 payment 12, 14 the 1997 year line, 15 the total line.
const EditCase kEditCases[] = {
    {"no edits", {}, {{1, 4, "888.49"}, {15, 2, "661.85"}, {15, 7, "661.85"}}, {}},
    {"doubled payment 3, late charge on payment 5",
     {"--edit", "3:x2", "--edit", "5:x1:late=15"},
     {{3, 4, "1,776.98"},
      {3, 0, "888.49"},
      {4, 6, "67.22"},
      {5, 5, "15.00"},
      {11, 4, "822.00"},
      {11, 8, "0.00"},
      {13, 4, "0.00"},
      {15, 7, "580.36"},
      {15, 2, "661.85"}},
     {{{"paymentNumber", 3},
       {"kind", 2},
       {"lateCharge", 0.0},
       {"scheduledPayment", kPayment},
       {"plannedPayment", 2 * kPayment}},
      {{"paymentNumber", 5},
       {"kind", 1},
       {"lateCharge", 15.0},
       {"scheduledPayment", kPayment},
       {"plannedPayment", kPayment}}}},
    {"entered value, then a later edit of the same payment",
     {"--edit", "7:=500", "--edit", "3:x2:late=10", "--edit", "3:x3"},
     {{7, 4, "500.00"}, {3, 4, "2,665.46"}, {3, 5, "0.00"}},
     {{{"paymentNumber", 7},
       {"kind", 4},
       {"lateCharge", 0.0},
       {"scheduledPayment", kPayment},
       {"plannedPayment", 500.0}},
      {{"paymentNumber", 3},
       {"kind", 3},
       {"lateCharge", 0.0},
       {"scheduledPayment", kPayment},
       {"plannedPayment", 3 * kPayment}}}},
    // The late charge of a skipped payment counts in the build that applies the edit, which
    // then drops it from the edit.
    {"skipped payment with a late charge",
     {"--edit", "4:none:late=5"},
     {{4, 4, "0.00"}, {4, 5, "5.00"}},
     {{{"paymentNumber", 4},
       {"kind", 0},
       {"lateCharge", 0.0},
       {"scheduledPayment", kPayment},
       {"plannedPayment", 0.0}}}},
};

void expectEdit(const Json& actual, const Json& expected, const char* name) {
  for (const auto& [key, value] : expected.items()) {
    ASSERT_TRUE(actual.contains(key)) << name << ": " << key;
    EXPECT_NEAR(actual[key].get<double>(), value.get<double>(), 1e-9) << name << ": " << key;
  }
}

// Every number whole, however many digits it takes: each reads back as its column's value, to
// the cent.
TEST(ScheduleCsv, NumbersAreWrittenWhole) {
  struct HugeCase {
    const char* name;
    double amount;
  };
  const HugeCase kHugeCases[] = {{"1e60, whose 63 characters always fitted", 1e60},
                                 {"1e61", 1e61},
                                 {"1e100", 1e100},
                                 {"1e300", 1e300}};
  for (const HugeCase& c : kHugeCases) {
    Loan loan;
    loan.setLoanDate(Date(1, 1, 1996));
    loan.setFirstPaymentDate(Date(2, 1, 1996));
    loan.setAnnualRate(12.0);
    loan.setPeriod(1, 0);
    loan.setAmount(c.amount);
    ASSERT_TRUE(solvePayment(loan)) << c.name;
    ASSERT_TRUE(buildSchedules(loan)) << c.name;
    std::ostringstream out;
    writeScheduleCsv(out, loan);
    const std::vector<std::string> rows = textLines(out.str());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(loan.lines.count) + 1) << c.name;
    std::size_t row = 1;
    std::size_t longest = 0;
    for (const ScheduleLine* line = loan.lines.first; line != nullptr; line = line->next, ++row) {
      const std::vector<std::string> fields = csvFields(rows[row]);
      ASSERT_EQ(fields.size(), 12u) << c.name << ": row " << row;
      for (int k = 0; k < kScheduleColumns; ++k) {
        const std::string& field = fields[3 + static_cast<std::size_t>(k)];
        longest = std::max(longest, field.size());
        ASSERT_GE(field.size(), 4u) << c.name << ": row " << row;
        EXPECT_EQ(field[field.size() - 3], '.') << c.name << ": " << field;
        const double value = line->column[k];
        const double read = std::strtod(field.c_str(), nullptr);
        EXPECT_NEAR(read, value, std::max(0.005, std::abs(value) * 1e-15))
            << c.name << ": row " << row << " column " << k << " " << field;
      }
    }
    EXPECT_GT(longest, c.amount >= 1e61 ? 63u : 60u) << c.name << ": the balance column";
  }
}

TEST(ScheduleCommand, JsonLinesFollowTheEdits) {
  for (const EditCase& c : kEditCases) {
    const CliRun run = runCli(joined(joined({"schedule", "--json"}, workedLoan()), c.edits));
    ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    const Json schedule = Json::parse(run.out);
    const Json& lines = schedule["lines"];
    ASSERT_EQ(lines.size(), 16u) << c.name;
    for (const LineExpected& e : c.lines)
      EXPECT_EQ(lines[e.line]["columnTexts"][e.column], e.text)
          << c.name << ": line " << e.line << " column " << e.column;
    const Json& edits = schedule["edits"];
    ASSERT_EQ(edits.size(), c.editsOut.size()) << c.name;
    for (std::size_t k = 0; k < edits.size(); ++k)
      expectEdit(edits[k], c.editsOut[k], c.name);
  }
}

TEST(ScheduleCommand, JsonLineCarriesNumbersAndTexts) {
  const CliRun run = runCli(joined({"schedule", "--json"}, workedLoan()));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json schedule = Json::parse(run.out);
  EXPECT_NEAR(schedule["loan"]["payment"].get<double>(), kPayment, 1e-9);
  EXPECT_EQ(schedule["loan"]["status"], "All values are valid.");
  const Json& first = schedule["lines"][1];
  EXPECT_EQ(first["kind"], 3);
  EXPECT_EQ(first["date"], "02/01/1996");
  EXPECT_EQ(first["dateText"], "02/01/1996");
  EXPECT_EQ(first["paymentNumber"], 1);
  EXPECT_EQ(first["paymentNumberText"], "  1");
  ASSERT_EQ(first["columns"].size(), 9u);
  ASSERT_EQ(first["columnTexts"].size(), 9u);
  EXPECT_NEAR(first["columns"][0].get<double>(), kPayment, 1e-9);
  EXPECT_NEAR(first["columns"][1].get<double>(), 100.0, 1e-9);
  EXPECT_EQ(first["columnTexts"][3], "9,211.51");
  const Json& total = schedule["lines"][15];
  EXPECT_EQ(total["kind"], 7);
  EXPECT_EQ(total["dateText"], "Total");
  EXPECT_EQ(total["paymentNumberText"], "***");
  EXPECT_NEAR(total["columns"][2].get<double>(), 661.8546414, 1e-7);
}

struct DateTextCase {
  const char* name;
  const char* code;
  const char* loanLine;  // date text of the loan line
  const char* yearLine;  // date text of the first year line
};

const DateTextCase kDateTextCases[] = {
    {"mm/dd/yy", "0", "01/01/96", "12/96"},
    {"mm-dd-yy", "1", "01-01-96", "12-96"},
    {"mm-dd-yyyy", "3", "01-01-1996", "12-1996"},
    {"yyyy/ddd", "4", "1996/001", "12/1996"},
};

TEST(ScheduleCommand, LineDatesFollowTheDateFormat) {
  for (const DateTextCase& c : kDateTextCases) {
    const CliRun run =
        runCli(joined({"schedule", "--json", "--date-format", c.code}, workedLoan()));
    ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    const Json schedule = Json::parse(run.out);
    EXPECT_EQ(schedule["lines"][0]["dateText"], c.loanLine) << c.name;
    EXPECT_EQ(schedule["lines"][0]["date"], "01/01/1996") << c.name;
    EXPECT_EQ(schedule["lines"][12]["dateText"], c.yearLine) << c.name;
    EXPECT_EQ(schedule["loan"]["loanDate"], "01/01/1996") << c.name;
  }
}

TEST(ScheduleCommand, TablesShowBothSchedules) {
  const CliRun run = runCli(joined(joined({"schedule"}, workedLoan()), {"--edit", "3:x2"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = textLines(run.out);
  ASSERT_EQ(lines.size(), 2u * (16 + 2) + 1) << run.out;
  EXPECT_EQ(lines[0], "Original Loan Schedule");
  EXPECT_EQ(lines[18], "") << run.out;
  EXPECT_EQ(lines[19], "Planned Repayment Schedule");
  // The original keeps the regular payment 3; the planned one doubles it.
  EXPECT_NE(lines[5].find("04/01/1996"), std::string::npos) << lines[5];
  EXPECT_NE(lines[5].find("7,610.80"), std::string::npos) << lines[5];
  EXPECT_NE(lines[24].find("1,776.98"), std::string::npos) << lines[24];
  EXPECT_NE(lines[24].find("6,722.31"), std::string::npos) << lines[24];
}

}  // namespace
