#include "ui/files_page.h"

#include <cstring>
#include <string>

#include "platform/win/alarm.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "ui/app_context.h"
#include "ui/files_folder.h"
#include "ui/help_requests.h"
#include "ui/input_refusal.h"
#include "ui/internal_messages.h"
#include "ui/profile_problem.h"
#include "ui/resource_text.h"

namespace {

constexpr SHORT kFolderTextLimit = 200;

bool writeFolder(Profile& profile, const std::string& folder) {
  return profile.WriteKey(kFilesKey, folder.c_str(), static_cast<ULONG>(folder.size() + 1)) == TRUE;
}

void showStoredFolder(HWND page, const AppContext& ctx) {
  WinSetDlgItemText(page, IDC_FILES_PATH, storedFilesFolder(*ctx.profile).c_str());
}

void focusFolder(HWND page) {
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, IDC_FILES_PATH));
}

void initPage(HWND page, AppContext* ctx) {
  WinSetWindowPtr(page, 0, ctx);
  WinSendDlgItemMsg(page, IDC_FILES_PATH, EM_SETTEXTLIMIT, MPFROMSHORT(kFolderTextLimit), nullptr);
  if (!ctx || !ctx->profile) return;
  if (storedFilesFolder(*ctx->profile).empty()) writeFolder(*ctx->profile, currentFolder());
  showStoredFolder(page, *ctx);
}

void saveFolder(HWND page, AppContext& ctx) {
  char text[Profile::kPathSize] = {};
  WinQueryDlgItemText(page, IDC_FILES_PATH, sizeof text, text);
  std::string folder = text;
  const FolderCheck check = checkFilesFolder(folder);
  if (folder != text) WinSetDlgItemText(page, IDC_FILES_PATH, folder.c_str());
  if (check != FolderCheck::kAccepted) {
    const ULONG id = check == FolderCheck::kInvalidName ? IDS_INVALID_NAME : IDS_INVALID_FOLDER;
    RefuseInBox(page, ctx, id);
    focusFolder(page);
    return;
  }
  const bool saved = writeFolder(*ctx.profile, folder);
  focusFolder(page);
  ReportProfileSave(ctx, page, saved);
}

void undoFolder(HWND page, const AppContext& ctx) {
  showStoredFolder(page, ctx);
  focusFolder(page);
  WinAlarm(HWND_DESKTOP, WA_NOTE);
}

}  // namespace

MRESULT FilesPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    initPage(hwnd, static_cast<AppContext*>(mp2));
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->profile) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_SAVE) saveFolder(hwnd, *ctx);
      if (SHORT1FROMMP(mp1) == DID_UNDO) undoFolder(hwnd, *ctx);
      return nullptr;
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == IDC_FILES_PATH && SHORT2FROMMP(mp1) == EN_SETFOCUS)
        WinSendDlgItemMsg(hwnd, IDC_FILES_PATH, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_FILES);
      return nullptr;
    case UM_ACTIVATE:
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, DID_SAVE));
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
