// kavro-cli save FILE [loan options] [--solve FIGURE] [--edit N:KIND[:late=X]]...
// kavro-cli show FILE [--json]
// and --file FILE, with which solve and schedule start from a saved loan.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/edit_option.h"
#include "cli/loan_options.h"
#include "cli/loan_solve.h"

class Loan;

// A file that cannot be written or read, or a damaged one.
inline constexpr int kExitFileProblem = 1;

struct SaveRequest {
  std::string file;
  LoanOptions loan;
  std::optional<SolveTarget> target;
  std::vector<EditOption> edits;
};

struct ShowRequest {
  std::string file;
  bool json = false;
};

CLI::App* addSaveCommand(CLI::App& app, SaveRequest& request);
int runSaveCommand(const SaveRequest& request);
CLI::App* addShowCommand(CLI::App& app, ShowRequest& request);
int runShowCommand(const ShowRequest& request);

void addFileOption(CLI::App& command, std::optional<std::string>& file);

// How a command gets its loan: the status to end with now (a file that cannot be read, a loan
// that cannot be solved), or to end with after the command's own work (1 for a damaged file,
// after a warning).
struct StartingLoan {
  bool stop = false;
  int status = 0;
};

// The loan of the file, edits included, when there is one, else a new loan; the options on top;
// solved for the target, or for the figure the file's loan was solved for.
StartingLoan prepareLoan(Loan& loan, const std::optional<std::string>& file,
                         const LoanOptions& options, std::optional<SolveTarget> target);
