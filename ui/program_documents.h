// The program's work, apart from its windows: the loan, the two worksheets, the file they were
// read from or are saved to, and each printable document's copy of the chosen printer. The
// program owns them (the AppContext is made on them); a worker task reads them and hands the
// copies it changed back whole (ui/task_result.h).
#pragma once

#include <memory>
#include <string>

#include "print/printer_info.h"

class AffordabilityWorksheet;
class Loan;
class VulnerabilityWorksheet;

struct ProgramDocuments {
  ProgramDocuments();
  ~ProgramDocuments();
  ProgramDocuments(const ProgramDocuments&) = delete;
  ProgramDocuments& operator=(const ProgramDocuments&) = delete;

  std::unique_ptr<Loan> loan;
  std::unique_ptr<AffordabilityWorksheet> affordabilityWorksheet;
  std::unique_ptr<VulnerabilityWorksheet> vulnerabilityWorksheet;
  // Full name of the current file; empty when there is none.
  std::string fileName;
  // False after a load that failed on a file that is there (damaged, or written by a later
  // version): a save then goes through Save As, so that file is only replaced when the user
  // says so.
  bool fileReadWhole = true;
  // The documents' copies of the chosen queue, which their print jobs print on: written by the
  // interface thread between jobs, read by the worker during one.
  PrinterInfo loanPrinter;
  PrinterInfo affordabilityPrinter;
  PrinterInfo vulnerabilityPrinter;
};
