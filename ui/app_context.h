// The one application record. The program entry creates it before anything else and frees it
// last; every window of the program keeps its address in window word 0. The documents are the
// program's own (ui/program_documents.h): the record only names them. The worker thread gets
// only a WorkerLink.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/pm_types.h"
#include "print/printer_info.h"
#include "ui/page_index.h"
#include "ui/program_documents.h"

class AffordabilityWorksheet;
class Loan;
class Profile;
class RecentFiles;
class VulnerabilityWorksheet;
struct PaymentEdit;
class PrintDevice;
class PrinterSettings;
struct PrintFormat;
struct PrintSetup;

// A task posted while another was pending, with its parameter.
struct QueuedTask {
  ULONG task;
  MPARAM parameter;
};

struct AppContext {
  explicit AppContext(ProgramDocuments& documents);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  ProgramDocuments& documents;

  HAB anchorBlock = NULLHANDLE;
  HWND clientWindow = NULLHANDLE;
  HWND menuWindow = NULLHANDLE;
  HWND messageLine = NULLHANDLE;
  HWND notebook = NULLHANDLE;
  HWND scheduleContainer = NULLHANDLE;
  // Set by the worker thread, read by the interface once UM_WORKER_READY has arrived.
  std::atomic<HWND> workerWindow{NULLHANDLE};

  ULONG currentPageId = 0;
  ULONG previousPageIndex = 0;
  ULONG currentPageIndex = 0;
  ULONG pageCount = 0;
  ULONG pageIds[kPageCount] = {};
  // Help panel by page; 0 stands for the general panel 9991.
  USHORT pageHelpIds[kPageCount] = {};
  HWND pageWindows[kPageCount] = {};

  HMODULE resourceModule = NULLHANDLE;
  // First the calculator page's size (used once to size the frame), then the client size.
  LONG clientWidth = 0;
  LONG clientHeight = 0;
  TID workerThread = 0;
  HBITMAP aboutBitmap = NULLHANDLE;
  LONG messageLineHeight = 0;
  // A worker task is running: a page turn then leaves the task's progress text in place.
  bool busy = false;
  // The schedule container matches the loan. A task takes it with it when it is posted.
  bool scheduleViewCurrent = false;
  // Tasks posted to the worker whose UM_TASK_DONE has not arrived yet (interface thread only):
  // while there are any, the action bar and the notebook stay disabled and nothing but the
  // worker touches the documents.
  ULONG tasksPending = 0;
  // Those of them not handed to the worker yet: each goes once the one before is done, so that no
  // task reads the documents while the result of the one before is being swapped in.
  std::deque<QueuedTask> queuedTasks;
  // Where the documents printed by the tasks since the last UM_TASK_DONE went (interface thread
  // only, see UM_PRINTED).
  std::string printedWhere;
  // The user closed the window while a task ran or before the worker was ready: the close goes
  // on once the worker reports back.
  bool closeRequested = false;
  // The main window has painted: the pages not made at start-up are to be made.
  bool remainingPagesWanted = false;
  HWND helpInstance = NULLHANDLE;

  std::unique_ptr<Profile> profile;
  // The program's own print device (the printer page's queues and job properties) and the
  // queue chosen for it; the printer page copies the choice into each printable document.
  std::unique_ptr<PrintDevice> printDevice;
  std::unique_ptr<PrinterSettings> printerSettings;
  std::unique_ptr<PrintFormat> printFormat;
  std::unique_ptr<PrintSetup> printSetup;
  std::unique_ptr<RecentFiles> recentFiles;

  // String 1: frame, task-list, help window and message box title.
  std::string appTitle;
  // String 282: the type of saved files and the file dialogs' filter.
  std::string fileTypeName;
  std::string resourceModuleName = "KAVROE";
  std::string helpLibraryName = "KAVROE.HLP";
  std::string fileDialogHelpLibraryName = "FILEDLGE.HLP";
};

// The context a window of the program keeps in window word 0.
AppContext* contextOf(HWND window);

// The printer selection's queue into the loan's and both worksheets' copies.
void copyPrinterToDocuments(AppContext& ctx);
