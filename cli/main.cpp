// kavro-cli: the loan engine from the command line, for scripts and for checking the engine
// from outside.
#include <CLI/CLI.hpp>

#include "cli/exit_status.h"
#include "cli/schedule_command.h"
#include "cli/solve_command.h"

int main(int argc, char** argv) {
  CLI::App app{"Solves a loan and builds its amortization schedule.", "kavro-cli"};
  app.require_subcommand(0, 1);
  app.footer(
      "Exit status: 0 done, 1 the loan cannot be solved, 2 an unknown option or a malformed "
      "value.");
  SolveRequest solve;
  ScheduleRequest schedule;
  const CLI::App* solveCommand = addSolveCommand(app, solve);
  const CLI::App* scheduleCommand = addScheduleCommand(app, schedule);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help is the one "error" that succeeds; every other one is bad input.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(error);
    reportError(error.what());
    return kExitBadInput;
  }
  if (*solveCommand) return runSolveCommand(solve);
  if (*scheduleCommand) return runScheduleCommand(schedule);
  // Not required of the parser, so that an unknown command is reported by its name instead.
  reportError("A command is required: solve or schedule; see kavro-cli --help");
  return kExitBadInput;
}
