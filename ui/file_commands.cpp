#include "ui/file_commands.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/loan.h"
#include "platform/dos/dos_path.h"
#include "platform/help/help_manager.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "resources/kavrod.h"
#include "storage/document_file.h"
#include "storage/profile.h"
#include "storage/recent_files.h"
#include "ui/app_context.h"
#include "ui/file_menu.h"
#include "ui/file_problem.h"
#include "ui/files_folder.h"
#include "ui/help_requests.h"
#include "ui/internal_messages.h"
#include "ui/main_window.h"
#include "ui/posted_text.h"
#include "ui/resource_text.h"
#include "ui/worker_tasks.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

constexpr USHORT kFileDialogHelpPanel = DLG_FILE;

std::string text(const AppContext& ctx, ULONG id) {
  return loadString(ctx.anchorBlock, ctx.resourceModule, id, kLongTextSize);
}

ULONG ask(const AppContext& ctx, ULONG prompt, ULONG style) {
  return WinMessageBox(HWND_DESKTOP, mainWindowOf(ctx), text(ctx, prompt).c_str(),
                       ctx.appTitle.c_str(), 0, style | MB_ICONQUESTION | MB_MOVEABLE);
}

bool fileExists(const std::string& name) {
  FILESTATUS3 status{};
  return DosQueryPathInfo(name.c_str(), FIL_STANDARD, &status, sizeof status) == NO_ERROR;
}

void setHelpLibrary(const AppContext& ctx, const std::string& library) {
  sendToHelp(mainWindowOf(ctx), HM_SET_HELP_LIBRARY_NAME, MPFROMP(library.c_str()), nullptr);
}

enum class Listed : bool { kLoanFiles, kAllFiles };

// The chosen file's full name; none when the dialog was cancelled. `proposed`: the name the
// dialog starts with; otherwise it starts in the files folder.
std::optional<std::string> chooseFile(const AppContext& ctx, ULONG title, ULONG kind,
                                      Listed listed = Listed::kLoanFiles,
                                      const std::string& proposed = {}) {
  std::string dialogTitle = text(ctx, title);
  std::string type = ctx.fileTypeName;
  FILEDLG fd{};
  fd.cbSize = sizeof fd;
  fd.fl = FDS_CENTER | FDS_HELPBUTTON | kind;
  fd.pszTitle = dialogTitle.data();
  fd.pfnDlgProc = FileDialogHook;
  // An export is no loan file: the list starts with every file.
  fd.pszIType = listed == Listed::kLoanFiles ? type.data() : nullptr;
  fd.hMod = ctx.resourceModule;
  fd.usDlgId = DLG_FILE;
  std::string folder = storedFilesFolder(*ctx.profile);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (proposed.empty())
    std::snprintf(fd.szFullFile, sizeof fd.szFullFile, "%s*", folder.c_str());
  else
    std::snprintf(fd.szFullFile, sizeof fd.szFullFile, "%s", proposed.c_str());
  setHelpLibrary(ctx, ctx.fileDialogHelpLibraryName);
  const HWND ran = WinFileDlg(HWND_DESKTOP, mainWindowOf(ctx), &fd);
  setHelpLibrary(ctx, ctx.helpLibraryName);
  if (!ran || fd.lReturn != DID_OK || fd.szFullFile[0] == '\0') return std::nullopt;
  return std::string(fd.szFullFile);
}

void takeFileName(AppContext& ctx, const std::string& name) {
  ctx.recentFiles->AddRecent(name.c_str());
  rebuildRecentFileItems(ctx);
  ctx.documents.fileName = name;
}

// Save As up to the file name: the dialog, and the question before an existing file is replaced.
// A file not read whole is proposed again, so that keeping its name is the user's own choice.
bool chooseSaveAsFile(AppContext& ctx) {
  const std::optional<std::string> chosen =
      chooseFile(ctx, IDS_FILE_SAVE_AS, FDS_SAVEAS_DIALOG, Listed::kLoanFiles,
                 ctx.documents.fileReadWhole ? std::string() : ctx.documents.fileName);
  if (!chosen) return false;
  if (fileExists(*chosen) && ask(ctx, IDS_FILE_EXISTS, MB_OKCANCEL) == MBID_CANCEL) return false;
  takeFileName(ctx, *chosen);
  return true;
}

bool saveNow(AppContext& ctx) {
  const Documents documents{*ctx.documents.loan, *ctx.documents.affordabilityWorksheet,
                            *ctx.documents.vulnerabilityWorksheet};
  const FileOutcome outcome =
      SaveDocuments(ctx.documents.fileName.c_str(), documents, ctx.fileTypeName.c_str());
  postFileProblem(ctx, ctx.anchorBlock, outcome);
  if (outcome.ok()) ctx.documents.fileReadWhole = true;
  return outcome.ok();
}

}  // namespace

bool WorkChanged(const AppContext& ctx) {
  return ctx.documents.loan->changed || ctx.documents.affordabilityWorksheet->changed() ||
         ctx.documents.vulnerabilityWorksheet->changed();
}

bool OfferToSave(AppContext& ctx) {
  if (!WorkChanged(ctx)) return true;
  // Cancel (and Escape, and closing the box) keeps the work and the window as they were.
  const ULONG answer = ask(ctx, IDS_LOAN_CHANGED, MB_YESNOCANCEL);
  if (answer == MBID_CANCEL) return false;
  if (answer != MBID_YES) return true;
  if ((ctx.documents.fileName.empty() || !ctx.documents.fileReadWhole) && !chooseSaveAsFile(ctx))
    return false;
  return saveNow(ctx);
}

void OpenFileCommand(AppContext& ctx) {
  if (!OfferToSave(ctx)) return;
  const std::optional<std::string> chosen = chooseFile(ctx, IDS_FILE_OPEN, FDS_OPEN_DIALOG);
  if (!chosen) return;
  ctx.profile->ClearSettingsName();
  takeFileName(ctx, *chosen);
  postWorkerTask(ctx, UM_LOAD);
}

void SaveAsCommand(AppContext& ctx) {
  if (chooseSaveAsFile(ctx)) postWorkerTask(ctx, UM_SAVE);
}

void ExportCommand(AppContext& ctx) {
  const std::optional<std::string> chosen =
      chooseFile(ctx, IDS_EXPORT_TITLE, FDS_SAVEAS_DIALOG, Listed::kAllFiles);
  if (!chosen) return;
  if (fileExists(*chosen) && ask(ctx, IDS_FILE_EXISTS, MB_OKCANCEL) == MBID_CANCEL) return;
  const MPARAM name = postedText(*chosen);
  if (!postWorkerTask(ctx, UM_EXPORT, name)) takePostedText(name);
}

MRESULT FileDialogHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_HELP) {
    displayHelp(hwnd, kFileDialogHelpPanel);
    return nullptr;
  }
  return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}
