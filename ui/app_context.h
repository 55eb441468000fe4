// The one application record: what the windows of the program share, and nothing of one window
// or one page alone. The program entry creates it before anything else and frees it last; every
// window of the program keeps its address in window word 0. The documents are the program's own
// (ui/program_documents.h): the record only names them. The windows' handles, page ids and task
// queue are the main window's and the notebook's (ui/program_windows.h, reached elsewhere through
// ui/main_window.h and ui/notebook_pages.h). The worker thread gets only a WorkerLink.
#pragma once

#include <memory>
#include <string>

#include "platform/win/pm_types.h"
#include "ui/page_index.h"
#include "ui/program_documents.h"

class Profile;
class RecentFiles;
class PrintDevice;
class PrinterSettings;
struct PrintFormat;
struct PrintSetup;

struct ProgramWindows;

struct AppContext {
  explicit AppContext(ProgramDocuments& documents);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  ProgramDocuments& documents;
  // The main window's and the notebook's own (ui/program_windows.h).
  const std::unique_ptr<ProgramWindows> windows;

  HAB anchorBlock = NULLHANDLE;
  HMODULE resourceModule = NULLHANDLE;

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
