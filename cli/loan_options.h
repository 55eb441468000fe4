// The loan options that solve and schedule share, and how they become a loan.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/date.h"

class Loan;

struct LoanOptions {
  std::optional<double> amount, rate, payment, balloon;
  std::optional<int> years, months;
  std::optional<Date> loanDate, firstPayment;
  std::optional<std::uint8_t> rule, compounding, frequency, rounding, oddDays, dateFormat;
  std::optional<int> daysPerYear;
  std::optional<std::string> description;
};

void addLoanOptions(CLI::App& command, LoanOptions& options);

// Through the loan's own operations, in the order the pages make them: the methods, the dates,
// the period, rate, amount, payment, balloon and description. An option not given leaves the
// loan as it is (a new loan: as a new loan has it).
void applyLoanOptions(const LoanOptions& options, Loan& loan);
