// What a worker task made, handed to the window thread whole: the documents as the task left
// them (copies the worker made and changed in memory of its own) and what the view and the pages
// are to do with them. Posted once at the end of every task (UM_TASK_RESULT, mp1, owned by the
// receiver), before UM_TASK_DONE.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/win/pm_types.h"

struct AppContext;
class AffordabilityWorksheet;
class Loan;
class VulnerabilityWorksheet;

enum class ViewUpdate : std::uint8_t {
  // The records keep their places, pointed at the new lines (or removed when they no longer match).
  kKept,
  // Redrawn from the lines (refilled when their count changed); the view is current then.
  kRefreshed,
  // Every record made again, one per line.
  kFilled,
};

struct TaskResult {
  TaskResult();
  ~TaskResult();

  // Null where the task left a document alone.
  std::unique_ptr<Loan> loan;
  std::unique_ptr<AffordabilityWorksheet> affordability;
  std::unique_ptr<VulnerabilityWorksheet> vulnerability;
  // Before the documents are swapped in: every record removed.
  bool emptyView = false;
  // Whether the view matches the loan, as the task leaves it (before `view` is done).
  std::optional<bool> viewCurrent;
  bool reloadCalculator = false;
  bool reloadDocumentPages = false;
  bool deselect = false;
  ViewUpdate view = ViewUpdate::kKept;
  // The page on top shows whether the schedule is current.
  bool showStatus = false;
  // Set by a load and a successful save (ProgramDocuments::fileReadWhole).
  std::optional<bool> fileReadWhole;
};

// Worker thread: to the main window `answer`; freed when it cannot be posted.
void postTaskResult(HWND answer, std::unique_ptr<TaskResult> result);
// Window thread: the documents swapped in, the view and the pages brought up to them; the former
// loan, once no record points at its lines any more, goes back to the worker for reuse.
void applyTaskResult(AppContext& ctx, MPARAM param);
