// kavro-cli schedule [loan options] [--solve payment|amount|balloon] [--edit N:KIND[:late=X]]...
//                    [--csv | --json]
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <vector>

#include "cli/edit_option.h"
#include "cli/loan_options.h"
#include "cli/loan_solve.h"

struct ScheduleRequest {
  LoanOptions loan;
  std::optional<SolveTarget> target;
  std::vector<EditOption> edits;  // in the order given
  bool csv = false;
  bool json = false;
};

CLI::App* addScheduleCommand(CLI::App& app, ScheduleRequest& request);
int runScheduleCommand(const ScheduleRequest& request);
