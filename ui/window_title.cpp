#include "ui/window_title.h"
#include "ui/main_window.h"

#include <map>

#include "engine/escaped_text.h"
#include "platform/win/pm_messages.h"
#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/file_commands.h"
#include "ui/internal_messages.h"
#include "ui/resource_text.h"
#include "ui/worker_tasks.h"

namespace {

constexpr LONG kTitleSize = 512;

std::map<HWND, PFNWP>& pageProcedures() {
  static std::map<HWND, PFNWP> procedures;
  return procedures;
}

bool mayChangeWork(ULONG msg) {
  return msg == WM_CONTROL || msg == WM_COMMAND || msg == UM_CLEAR_WORKSHEET || msg == UM_RELOAD;
}

MRESULT watchedPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto& procedures = pageProcedures();
  const auto at = procedures.find(hwnd);
  if (at == procedures.end()) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const PFNWP previous = at->second;
  if (msg == WM_DESTROY) procedures.erase(at);
  const MRESULT result = previous(hwnd, msg, mp1, mp2);
  if (mayChangeWork(msg))
    if (const AppContext* ctx = contextOf(hwnd)) showWorkInTitle(*ctx);
  return result;
}

}  // namespace

std::string shownFileName(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  return escapedText(slash == std::string::npos ? fileName : fileName.substr(slash + 1));
}

std::string windowTitleFor(const AppContext& ctx) {
  const std::string name = ctx.documents.fileName.empty()
                               ? loadString(ctx.anchorBlock, ctx.resourceModule, IDS_UNTITLED)
                               : shownFileName(ctx.documents.fileName);
  return formatString(ctx.anchorBlock, ctx.resourceModule,
                      WorkChanged(ctx) ? IDS_TITLE_CHANGED : IDS_TITLE, name.c_str(),
                      ctx.appTitle.c_str());
}

void showWorkInTitle(const AppContext& ctx) {
  // While a task is pending the documents are the worker's; its UM_TASK_DONE shows them.
  if (tasksPending(ctx) || !ctx.documents.loan) return;
  const HWND frame = WinQueryWindow(mainWindowOf(ctx), QW_PARENT);
  if (!frame) return;
  const std::string wanted = windowTitleFor(ctx);
  char shown[kTitleSize] = {};
  WinQueryWindowText(frame, sizeof shown, shown);
  if (wanted != shown) WinSetWindowText(frame, wanted.c_str());
}

void watchPageForWork(HWND page) {
  const PFNWP previous = WinSubclassWindow(page, watchedPageProc);
  if (previous && previous != watchedPageProc) pageProcedures().try_emplace(page, previous);
}
