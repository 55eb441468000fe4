#include "cli/solve_command.h"

#include <iostream>

#include "cli/exit_status.h"
#include "cli/loan_json.h"
#include "cli/loan_summary.h"
#include "engine/loan.h"

CLI::App* addSolveCommand(CLI::App& app, SolveRequest& request) {
  CLI::App* command = app.add_subcommand("solve", "Solve the loan and show its figures");
  addLoanOptions(*command, request.loan);
  addSolveOption(*command, request.target);
  command->add_flag("--json", request.json, "Write one JSON object instead of the summary");
  return command;
}

int runSolveCommand(const SolveRequest& request) {
  Loan loan;
  if (const std::string failure = solveLoanOptions(loan, request.loan, request.target);
      !failure.empty()) {
    reportError(failure);
    return kExitUnsolvable;
  }
  if (request.json) {
    std::cout << loanJson(loan).dump(2) << '\n';
  } else {
    writeLoanSummary(std::cout, loan);
  }
  return kExitSuccess;
}
