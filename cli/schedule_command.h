// kavro-cli schedule [--file FILE] [loan options] [--solve payment|amount|balloon]
//                    [--edit N:KIND[:late=X]]...
//                    [--csv | --json]
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/edit_option.h"
#include "cli/loan_options.h"
#include "cli/loan_solve.h"

struct ScheduleRequest {
  std::optional<std::string> file;  // start from the loan of this file, its edits included
  LoanOptions loan;
  std::optional<SolveTarget> target;
  std::vector<EditOption> edits;  // in the order given
  bool csv = false;
  bool json = false;
};

// --edit N:KIND[:late=X], repeatable; save takes the same edits.
void addEditOption(CLI::App& command, std::vector<EditOption>& edits);

CLI::App* addScheduleCommand(CLI::App& app, ScheduleRequest& request);
int runScheduleCommand(const ScheduleRequest& request);
