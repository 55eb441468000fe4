// kavro-cli solve [--file FILE] [loan options] [--solve payment|amount|balloon] [--json]
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "cli/loan_options.h"
#include "cli/loan_solve.h"

struct SolveRequest {
  std::optional<std::string> file;  // start from the loan of this file
  LoanOptions loan;
  std::optional<SolveTarget> target;
  bool json = false;
};

CLI::App* addSolveCommand(CLI::App& app, SolveRequest& request);
int runSolveCommand(const SolveRequest& request);
