#include "ui/notebook_pages.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/win/dialog.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/calculator_page.h"
#include "ui/chart_page.h"
#include "ui/cover_page.h"
#include "ui/files_page.h"
#include "ui/format_page.h"
#include "ui/internal_messages.h"
#include "ui/printer_page.h"
#include "ui/printer_setup_page.h"
#include "ui/program_windows.h"
#include "ui/qualify_page.h"
#include "ui/resource_text.h"
#include "ui/schedule_page.h"
#include "ui/settings_page.h"
#include "ui/vulnerability_page.h"
#include "ui/window_title.h"

namespace {

// The calculator page sizes the frame and takes a file named on the command line; the schedule
// page holds the container the worker fills; the qualify page's first Clear must come before any
// file is loaded; the Files page stores the folder the file dialogs open in.
const PageRow kPageTable[kPageCount] = {
    {IDS_TAB_WELCOME, BKA_MAJOR, 0, nullptr, kCoverPageClass, ID_WELCOME_COVER, 0, IDS_PAGE_OF,
     true},
    {IDS_TAB_CALCULATOR, BKA_MAJOR, DLG_CALCULATOR, CalculatorPageProc, nullptr, 0, DLG_CALCULATOR,
     IDS_NEEDS_RECALCULATION, true},
    {IDS_TAB_SETTINGS, BKA_MINOR, DLG_SETTINGS, SettingsPageProc, nullptr, 0, DLG_SETTINGS,
     IDS_SELECT_METHODS, false},
    {IDS_TAB_SCHEDULE, BKA_MAJOR, 0, nullptr, kSchedulePageClass, ID_SCHEDULE_PAGE,
     HELP_SCHEDULE_PAGE, IDS_PAGE_OF, true},
    {IDS_TAB_CHART, BKA_MAJOR, DLG_CHART, ChartPageProc, nullptr, 0, HELP_CHART_PAGE,
     IDS_NEEDS_RECALCULATION, false},
    {IDS_TAB_WORKSHEETS, BKA_MAJOR, 0, nullptr, kCoverPageClass, ID_WORKSHEETS_COVER, 0,
     IDS_PAGE_OF, true},
    {IDS_TAB_QUALIFY, BKA_MINOR, DLG_QUALIFY, QualifyPageProc, nullptr, 0, DLG_QUALIFY,
     IDS_WORKSHEET_HINT, true},
    {IDS_TAB_VULNERABILITY, BKA_MINOR, DLG_VULNERABILITY, VulnerabilityPageProc, nullptr, 0,
     DLG_VULNERABILITY, IDS_WORKSHEET_HINT, false},
    {IDS_TAB_SETUP, BKA_MAJOR, 0, nullptr, kCoverPageClass, ID_SETUP_COVER, 0, IDS_PAGE_OF, true},
    {IDS_TAB_FILES, BKA_MINOR, DLG_FILES, FilesPageProc, nullptr, 0, DLG_FILES, IDS_SETUP_HINT,
     true},
    {IDS_TAB_PRINTER, BKA_MINOR, DLG_PRINTER, PrinterPageProc, nullptr, 0, DLG_PRINTER,
     IDS_SETUP_HINT, false},
    {IDS_TAB_FORMAT, BKA_MINOR, DLG_FORMAT, FormatPageProc, nullptr, 0, DLG_FORMAT, IDS_SETUP_HINT,
     false},
    {IDS_TAB_SETUP, BKA_MINOR, DLG_PRINTER_SETUP, PrinterSetupPageProc, nullptr, 0,
     DLG_PRINTER_SETUP, IDS_SETUP_HINT, false},
};

std::string statusText(const AppContext& ctx, const PageRow& row) {
  if (row.statusString == IDS_PAGE_OF)
    return formatString(ctx.anchorBlock, ctx.resourceModule, IDS_PAGE_OF,
                        static_cast<int>(ctx.windows->pageCount + 1), static_cast<int>(kPageCount));
  return loadString(ctx.anchorBlock, ctx.resourceModule, row.statusString);
}

HWND makePageWindow(AppContext& ctx, const PageRow& row) {
  const HWND nb = ctx.windows->notebook;
  if (row.dialog)
    return WinLoadDlg(nb, NULLHANDLE, row.dialogProc, ctx.resourceModule, row.dialog, &ctx);
  return WinCreateWindow(nb, row.windowClass, "", 0, 0, 0, 0, 0, nb, HWND_TOP, row.windowId, &ctx,
                         nullptr);
}

bool makePage(AppContext& ctx, ULONG index) {
  const PageRow& row = kPageTable[index];
  const HWND page = makePageWindow(ctx, row);
  if (!page) return false;
  if (index == PAGE_CALCULATOR) {
    RECTL r{};
    WinQueryWindowRect(page, &r);
    ctx.windows->clientWidth = r.xRight - r.xLeft;
    ctx.windows->clientHeight = r.yTop - r.yBottom;
  }
  WinSendMsg(ctx.windows->notebook, BKM_SETPAGEWINDOWHWND, MPFROMLONG(ctx.windows->pageIds[index]),
             MPFROMHWND(page));
  ctx.windows->pageWindows[index] = page;
  watchPageForWork(page);
  return true;
}

bool insertPage(AppContext& ctx, ULONG index) {
  const PageRow& row = kPageTable[index];
  const HWND nb = ctx.windows->notebook;
  const ULONG id = LONGFROMMR(
      WinSendMsg(nb, BKM_INSERTPAGE, nullptr,
                 MPFROM2SHORT(BKA_AUTOPAGESIZE | BKA_STATUSTEXTON | row.kind, BKA_LAST)));
  if (!id) return false;
  const std::string tab = loadString(ctx.anchorBlock, ctx.resourceModule, row.tabString);
  WinSendMsg(nb, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(tab.c_str()));
  // A dialog page's status stands before its dialog is loaded, so the dialog may change it.
  const std::string status = statusText(ctx, row);
  WinSendMsg(nb, BKM_SETSTATUSLINETEXT, MPFROMLONG(id), MPFROMP(status.c_str()));
  // The page's procedure may set its own status from its creation on.
  ctx.windows->pageIds[index] = id;
  ctx.windows->pageHelpIds[index] = row.helpId;
  ctx.windows->pageCount = index + 1;
  return !row.madeAtStart || makePage(ctx, index);
}

}  // namespace

const PageRow& pageRow(ULONG index) {
  return kPageTable[index < kPageCount ? index : 0];
}

bool buildNotebook(AppContext& ctx) {
  WinSendMsg(ctx.windows->notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(80, 30),
             MPFROMSHORT(BKA_MAJORTAB));
  WinSendMsg(ctx.windows->notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(80, 30),
             MPFROMSHORT(BKA_MINORTAB));
  for (ULONG i = 0; i < kPageCount; ++i)
    if (!insertPage(ctx, i)) return false;
  WinSendMsg(ctx.windows->notebook, BKM_TURNTOPAGE, MPFROMLONG(ctx.windows->pageIds[PAGE_WELCOME]),
             nullptr);
  return true;
}

HWND pageWindow(AppContext& ctx, ULONG index) {
  if (index >= kPageCount) return NULLHANDLE;
  if (!ctx.windows->pageWindows[index] && ctx.windows->pageIds[index]) makePage(ctx, index);
  return ctx.windows->pageWindows[index];
}

bool makeRemainingPages(AppContext& ctx) {
  bool made = true;
  for (ULONG i = 0; i < kPageCount; ++i)
    if (!pageWindow(ctx, i)) made = false;
  return made;
}

bool allPagesMade(const AppContext& ctx) {
  for (HWND page : ctx.windows->pageWindows)
    if (!page) return false;
  return true;
}

HWND notebookOf(const AppContext& ctx) {
  return ctx.windows->notebook;
}

HWND madePage(const AppContext& ctx, ULONG index) {
  return index < kPageCount ? ctx.windows->pageWindows[index] : NULLHANDLE;
}

void notePageWindow(AppContext& ctx, ULONG index, HWND page) {
  if (index < kPageCount) ctx.windows->pageWindows[index] = page;
}

ULONG pageIndexOf(const AppContext& ctx, HWND window) {
  const auto& pages = ctx.windows->pageWindows;
  return static_cast<ULONG>(std::find(std::begin(pages), std::end(pages), window) -
                            std::begin(pages));
}

void setPageStatus(const AppContext& ctx, ULONG index, const char* text) {
  if (index >= kPageCount) return;
  WinSendMsg(ctx.windows->notebook, BKM_SETSTATUSLINETEXT, MPFROMLONG(ctx.windows->pageIds[index]),
             MPFROMP(text));
}
