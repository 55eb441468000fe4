#include "ui/main_window.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/loan.h"
#include "engine/solver.h"
#include "platform/gpi/gpi.h"
#include "platform/help/help_manager.h"
#include "platform/thread/thread_start.h"
#include "platform/win/alarm.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/frame_window.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/presentation_params.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "storage/recent_files.h"
#include "ui/about_dialog.h"
#include "ui/alt_arrow_key.h"
#include "ui/app_context.h"
#include "ui/chart_print.h"
#include "ui/disclosure_page.h"
#include "ui/file_commands.h"
#include "ui/file_menu.h"
#include "ui/help_requests.h"
#include "ui/internal_messages.h"
#include "ui/message_line.h"
#include "ui/notebook_pages.h"
#include "ui/posted_text.h"
#include "ui/profile_problem.h"
#include "ui/program_windows.h"
#include "ui/resource_text.h"
#include "ui/schedule_page.h"
#include "ui/schedule_view.h"
#include "ui/shown_text.h"
#include "ui/task_result.h"
#include "ui/tell_user.h"
#include "ui/window_title.h"
#include "ui/worker_tasks.h"
#include "ui/worker_window.h"

namespace {

constexpr const char* kWindowFont = "10.Helv";
constexpr SHORT kMessageLineLimit = 80;
constexpr ULONG kKeysHelpPanel = HELP_KEYS;

PFNWP previousNotebookProc = nullptr;

std::string text(const AppContext& ctx, ULONG id) {
  return loadString(ctx.anchorBlock, ctx.resourceModule, id);
}

void helpErrorBox(const AppContext& ctx, HWND owner) {
  WinMessageBox(HWND_DESKTOP, owner, text(ctx, IDS_HELP_TERMINATED).c_str(),
                text(ctx, IDS_HELP_ERROR).c_str(), 0, MB_OK | MB_MOVEABLE);
}

void setFont(HWND hwnd) {
  WinSetPresParam(hwnd, PP_FONTNAMESIZE, static_cast<ULONG>(std::strlen(kWindowFont) + 1),
                  const_cast<char*>(kWindowFont));
}

void setStatusText(const AppContext& ctx, ULONG pageIndex, ULONG id) {
  const std::string status = text(ctx, id);
  WinSendMsg(ctx.windows->notebook, BKM_SETSTATUSLINETEXT,
             MPFROMLONG(ctx.windows->pageIds[pageIndex]), MPFROMP(status.c_str()));
}

// The focus ring of the notebook below the message line is drawn just outside the notebook,
// over the line's lower edge: the line keeps this much room above and below its text, so that
// the ring never runs through the descenders.
constexpr LONG kMessageLineRoom = 3;

void measureMessageLine(AppContext& ctx) {
  FONTMETRICS fm{};
  const HPS ps = WinGetPS(ctx.windows->messageLine);
  if (ps && GpiQueryFontMetrics(ps, sizeof fm, &fm)) {
    ctx.windows->messageLineHeight = fm.lEmHeight + fm.lInternalLeading + 2 * kMessageLineRoom;
  }
  if (ps) WinReleasePS(ps);
}

bool createMessageLine(HWND hwnd, AppContext& ctx) {
  ctx.windows->messageLine =
      WinCreateWindow(hwnd, WC_ENTRYFIELD, "", WS_VISIBLE | ES_CENTER | ES_READONLY, 0, 0, 0, 0,
                      hwnd, HWND_TOP, ID_MESSAGE_LINE, nullptr, nullptr);
  if (!ctx.windows->messageLine) return false;
  // An entry field holds 32 characters unless told otherwise; progress texts are longer.
  WinSendMsg(ctx.windows->messageLine, EM_SETTEXTLIMIT, MPFROMSHORT(kMessageLineLimit), nullptr);
  setRestingColours(ctx.windows->messageLine);
  return true;
}

bool createNotebook(HWND hwnd, AppContext& ctx) {
  ctx.windows->notebook = WinCreateWindow(
      hwnd, WC_NOTEBOOK, "",
      WS_VISIBLE | BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND | BKS_TABTEXTCENTER, 0, 0,
      0, 0, hwnd, HWND_TOP, ID_NOTEBOOK, nullptr, nullptr);
  return ctx.windows->notebook != NULLHANDLE;
}

// The worker is given what it works with, and nothing of the windows but the one it answers.
bool startWorker(AppContext& ctx) {
  ProgramWindows& w = *ctx.windows;
  auto start =
      std::make_unique<WorkerStart>(WorkerStart{ctx.documents, *ctx.profile, ctx.resourceModule,
                                                ctx.fileTypeName, w.clientWindow, w.workerWindow});
  w.workerThread = beginThread(WorkerThreadBody, kWorkerStackSize, start.get());
  if (!w.workerThread) return false;
  start.release();  // the thread's now
  return true;
}

bool createClient(HWND hwnd, AppContext* ctx) {
  if (!ctx) return false;
  WinSetWindowPtr(hwnd, 0, ctx);
  ctx->windows->clientWindow = hwnd;
  ctx->windows->menuWindow = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT), FID_MENU);
  rebuildRecentFileItems(*ctx);
  if (!createMessageLine(hwnd, *ctx) || !createNotebook(hwnd, *ctx)) return false;
  setFont(WinQueryWindow(hwnd, QW_PARENT));
  setFont(ctx->windows->messageLine);
  setFont(ctx->windows->notebook);
  measureMessageLine(*ctx);
  if (!buildNotebook(*ctx)) return false;
  ctx->windows->clientHeight += ctx->windows->messageLineHeight;
  WinSetWindowPtr(ctx->windows->notebook, 0, ctx);
  previousNotebookProc = WinSubclassWindow(ctx->windows->notebook, NotebookSubclassProc);
  setInterfaceEnabled(*ctx, false);
  ctx->windows->busy = true;
  if (!startWorker(*ctx)) return false;
  if (!ctx->documents.fileName.empty())
    WinSendMsg(ctx->windows->notebook, BKM_TURNTOPAGE,
               MPFROMLONG(ctx->windows->pageIds[PAGE_CALCULATOR]), nullptr);
  return true;
}

void sizeClient(AppContext& ctx, MPARAM mp2) {
  ctx.windows->clientWidth = SHORT1FROMMP(mp2);
  ctx.windows->clientHeight = SHORT2FROMMP(mp2);
  const LONG line = ctx.windows->messageLineHeight;
  WinSetWindowPos(ctx.windows->messageLine, NULLHANDLE, 0, ctx.windows->clientHeight - line,
                  ctx.windows->clientWidth, line, SWP_MOVE | SWP_SIZE);
  WinSetWindowPos(ctx.windows->notebook, NULLHANDLE, 0, 0, ctx.windows->clientWidth,
                  ctx.windows->clientHeight - line, SWP_MOVE | SWP_SIZE);
}

// ---- Page turns -----------------------------------------------------------------------------

HWND pageOnTop(AppContext& ctx) {
  return pageWindow(ctx, ctx.windows->currentPageIndex);
}

void turnTo(const AppContext& ctx, ULONG index) {
  WinSendMsg(ctx.windows->notebook, BKM_TURNTOPAGE, MPFROMLONG(ctx.windows->pageIds[index]),
             nullptr);
}

// The schedule page or the chart page on top shows the loan's schedule, or says why it cannot;
// the chart draws it at once when no task has to build it first.
void showSchedule(AppContext& ctx) {
  const ULONG page = ctx.windows->currentPageIndex;
  Loan& loan = *ctx.documents.loan;
  if (loan.complete && loan.needsRecalculation()) {
    scheduleViewOutdated(ctx);
    recalculate(loan);
    WinSendMsg(ctx.windows->pageWindows[PAGE_CALCULATOR], UM_RELOAD, nullptr, nullptr);
  }
  const ULONG task = scheduleTaskFor(loan, scheduleViewCurrent(ctx));
  if (task) {
    scheduleViewOutdated(ctx);
    setStatusText(ctx, page, IDS_NEEDS_RECALCULATION);
    postWorkerTask(ctx, task);
    return;
  }
  setStatusText(ctx, page,
                scheduleViewCurrent(ctx) ? IDS_ALL_VALUES_VALID : IDS_NEEDS_RECALCULATION);
  if (page == PAGE_CHART) WinSendMsg(pageWindow(ctx, page), UM_RELOAD, nullptr, nullptr);
}

void pageTurned(AppContext& ctx, ULONG pageId) {
  if (!ctx.windows->busy) WinSetWindowText(ctx.windows->messageLine, "");
  ctx.windows->previousPageIndex = ctx.windows->currentPageIndex;
  ctx.windows->currentPageId = pageId;
  const auto* at =
      std::find(std::begin(ctx.windows->pageIds), std::end(ctx.windows->pageIds), pageId);
  if (at != std::end(ctx.windows->pageIds))
    ctx.windows->currentPageIndex = static_cast<ULONG>(at - std::begin(ctx.windows->pageIds));
  const HWND page = pageOnTop(ctx);
  // The File commands work from every page: they keep and replace the whole work, whichever
  // page shows a part of it, and Print prints the page's worksheet or else the loan.
  setFileItemsEnabled(ctx, true);
  switch (ctx.windows->currentPageIndex) {
    case PAGE_WELCOME:
    case PAGE_WORKSHEETS:
    case PAGE_SETUP:
      break;
    case PAGE_CALCULATOR:
      if (ctx.windows->previousPageIndex == PAGE_SETTINGS && ctx.documents.loan->complete &&
          ctx.documents.loan->needsRecalculation())
        recalculate(*ctx.documents.loan);
      WinSendMsg(page, UM_RELOAD, nullptr, nullptr);
      WinSendMsg(page, UM_ACTIVATE, nullptr, nullptr);
      break;
    case PAGE_SETTINGS:
      WinSendMsg(page, UM_RELOAD, nullptr, nullptr);
      WinSendMsg(page, UM_ACTIVATE, nullptr, nullptr);
      break;
    case PAGE_SCHEDULE:
    case PAGE_CHART:
      showSchedule(ctx);
      break;
    case PAGE_QUALIFY:
    case PAGE_VULNERABILITY:
      WinSendMsg(page, UM_ACTIVATE, nullptr, nullptr);
      break;
    default:
      WinPostMsg(page, UM_ACTIVATE, nullptr, nullptr);
      break;
  }
}

MRESULT notebookNotice(AppContext& ctx, MPARAM mp1, MPARAM mp2) {
  if (SHORT1FROMMP(mp1) != ID_NOTEBOOK) return nullptr;
  switch (SHORT2FROMMP(mp1)) {
    case BKN_PAGESELECTED:
      if (const auto* n = static_cast<const PAGESELECTNOTIFY*>(mp2))
        pageTurned(ctx, n->ulPageIdNew);
      break;
    case BKN_HELP: {
      const USHORT panel = ctx.windows->pageHelpIds[ctx.windows->currentPageIndex];
      displayHelp(ctx.windows->clientWindow, panel ? panel : HELP_GENERAL);
      break;
    }
    default:
      break;
  }
  return nullptr;
}

// ---- Commands -------------------------------------------------------------------------------

void emptyViewFromInterface(AppContext& ctx) {
  WinSendMsg(scheduleContainerOf(ctx), CM_REMOVERECORD, nullptr, MPFROM2SHORT(0, CMA_FREE));
  WinSendMsg(scheduleContainerOf(ctx), CM_INVALIDATERECORD, nullptr,
             MPFROM2SHORT(0, CMA_NOREPOSITION | CMA_TEXTCHANGED));
}

bool isWithin(HWND window, HWND ancestor) {
  for (HWND w = window; w != NULLHANDLE; w = WinQueryWindow(w, QW_PARENT))
    if (w == ancestor) return true;
  return false;
}

// A page takes a typed figure when its field loses the focus. A file command or a close chosen
// while the user is still in the field must see that figure, so the field gives the focus up and
// takes it back.
void commitFieldInEdit(const AppContext& ctx) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (focus == NULLHANDLE || focus == ctx.windows->notebook ||
      !isWithin(focus, ctx.windows->notebook))
    return;
  WinSetFocus(HWND_DESKTOP, ctx.windows->notebook);
  WinSetFocus(HWND_DESKTOP, focus);
}

bool isFileCommand(USHORT id) {
  switch (id) {
    case IDM_FILE_NEW:
    case IDM_FILE_OPEN:
    case IDM_FILE_SAVE:
    case IDM_FILE_SAVE_AS:
    case IDM_FILE_PRINT:
    case IDM_FILE_PRINT_ALL:
    case IDM_FILE_EXPORT:
    case IDM_FILE_RECENT1:
    case IDM_FILE_RECENT2:
    case IDM_FILE_RECENT3:
      return true;
    default:
      return false;
  }
}

void fileNew(AppContext& ctx) {
  if (!OfferToSave(ctx)) return;
  ctx.documents.fileName.clear();
  ctx.documents.fileReadWhole = true;
  emptyViewFromInterface(ctx);
  ctx.documents.loan->reset();
  ctx.profile->ClearSettingsName();
  scheduleViewOutdated(ctx);
  for (ULONG page : {PAGE_CALCULATOR, PAGE_SETTINGS, PAGE_DISCLOSURE})
    WinPostMsg(pageWindow(ctx, page), UM_RELOAD, nullptr, nullptr);
  // A worksheet page clears its worksheet, so a page not made yet is made for it.
  for (ULONG page : {PAGE_QUALIFY, PAGE_VULNERABILITY})
    WinPostMsg(pageWindow(ctx, page), UM_CLEAR_WORKSHEET, nullptr, nullptr);
  if (showsSchedule(ctx.windows->currentPageIndex)) showSchedule(ctx);
}

void openRecentFile(AppContext& ctx, int position) {
  if (!OfferToSave(ctx)) return;
  ctx.profile->ClearSettingsName();
  const std::string name = ctx.recentFiles->RecentName(position);
  if (name.empty()) return;
  ctx.documents.fileName = name;
  postWorkerTask(ctx, UM_LOAD);
  ctx.recentFiles->MoveToFront(position);
  rebuildRecentFileItems(ctx);
}

void printOnTop(AppContext& ctx) {
  if (ctx.windows->currentPageIndex == PAGE_DISCLOSURE) {
    PostDisclosurePrint(ctx, pageWindow(ctx, PAGE_DISCLOSURE));
    return;
  }
  if (ctx.windows->currentPageIndex == PAGE_CHART) {
    PrintChart(ctx, WinWindowFromID(pageOnTop(ctx), IDC_CHART));
    return;
  }
  const ULONG task = ctx.windows->currentPageIndex == PAGE_QUALIFY         ? UM_PRINT_AFFORDABILITY
                     : ctx.windows->currentPageIndex == PAGE_VULNERABILITY ? UM_PRINT_VULNERABILITY
                                                                           : UM_PRINT_SCHEDULE;
  postWorkerTask(ctx, task);
}

void turnBy(const AppContext& ctx, int step) {
  const long next = static_cast<long>(ctx.windows->currentPageIndex) + step;
  if (next >= 0 && next < static_cast<long>(ctx.windows->pageCount))
    turnTo(ctx, static_cast<ULONG>(next));
}

void command(HWND hwnd, AppContext& ctx, USHORT id) {
  if (isFileCommand(id)) commitFieldInEdit(ctx);
  switch (id) {
    case IDM_FILE_NEW:
      fileNew(ctx);
      break;
    case IDM_FILE_OPEN:
      OpenFileCommand(ctx);
      break;
    case IDM_FILE_SAVE:
      if (!ctx.documents.fileName.empty() && ctx.documents.fileReadWhole)
        postWorkerTask(ctx, UM_SAVE);
      else
        SaveAsCommand(ctx);
      break;
    case IDM_FILE_SAVE_AS:
      SaveAsCommand(ctx);
      break;
    case IDM_FILE_PRINT:
      printOnTop(ctx);
      break;
    case IDM_FILE_PRINT_ALL:
      postWorkerTask(ctx, UM_PRINT_ALL);
      break;
    case IDM_FILE_EXPORT:
      ExportCommand(ctx);
      break;
    case IDM_FILE_RECENT1:
    case IDM_FILE_RECENT2:
    case IDM_FILE_RECENT3:
      openRecentFile(ctx, id - (IDM_FILE_RECENT1 - 1));
      break;
    case IDM_FILE_EXIT:
      WinSendMsg(hwnd, WM_CLOSE, nullptr, nullptr);
      break;
    case IDA_FIRST_PAGE:
      if (ctx.windows->currentPageIndex != PAGE_WELCOME) turnTo(ctx, PAGE_WELCOME);
      break;
    case IDA_NEXT_PAGE:
      turnBy(ctx, 1);
      break;
    case IDA_PREVIOUS_PAGE:
      turnBy(ctx, -1);
      break;
    case IDA_LAST_PAGE:
      if (ctx.windows->currentPageIndex + 1 != ctx.windows->pageCount)
        turnTo(ctx, ctx.windows->pageCount - 1);
      break;
    case IDA_TO_NOTEBOOK:
      WinSetFocus(HWND_DESKTOP, ctx.windows->notebook);
      break;
    case IDA_TO_PAGE:
      WinPostMsg(pageOnTop(ctx), UM_ACTIVATE, nullptr, nullptr);
      break;
    case IDM_HELP_USING:
      displayHelp(hwnd, HELP_FOR_HELP);
      break;
    case IDM_HELP_CONTENTS:
      sendToHelp(hwnd, HM_HELP_CONTENTS);
      break;
    case IDM_HELP_ABOUT:
      WinDlgBox(HWND_DESKTOP, hwnd, AboutDialogProc, ctx.resourceModule, DLG_ABOUT, &ctx);
      break;
    case IDM_HELP_KEYS:
      displayHelp(hwnd, HELP_KEYS);
      break;
    default:
      break;
  }
}

// ---- Tasks and shutdown ---------------------------------------------------------------------

// The merge may wait for another program's lock on the profile: the worker does it when there is
// one, off this thread.
void storeRecentFiles(const AppContext& ctx) {
  if (const HWND worker = ctx.windows->workerWindow) {
    auto list = std::make_unique<RecentFiles>(*ctx.recentFiles);
    if (WinPostMsg(worker, UM_STORE_RECENT_FILES, list.get(), nullptr)) {
      list.release();  // the worker's now
      return;
    }
  }
  if (!ctx.profile->MergeRecentFiles(*ctx.recentFiles, kLastFilesKey))
    ShowProfileNotSaved(ctx, ctx.windows->clientWindow, IDS_PROFILE_RECENT_FILES_NOT_SAVED);
}

void closeClient(AppContext& ctx) {
  // The documents are the worker's until its task is done, and a worker that has not announced
  // itself yet cannot be asked to end: in both cases the close goes on once it reports back.
  if (ctx.windows->tasksPending > 0 || (ctx.windows->workerThread && !ctx.windows->workerWindow)) {
    ctx.windows->closeRequested = true;
    return;
  }
  commitFieldInEdit(ctx);
  // Work the user asked to save and that is not saved keeps the window open.
  if (!OfferToSave(ctx)) return;
  storeRecentFiles(ctx);
  if (const HWND worker = ctx.windows->workerWindow)
    WinPostMsg(worker, WM_CLOSE, nullptr, nullptr);
  else
    WinPostMsg(ctx.windows->clientWindow, WM_QUIT, nullptr, nullptr);
}

// The pages not made at start-up are made once the window has painted, while the user looks at
// the first page; never while a task has the documents (UM_TASK_DONE makes them then).
void firstPainted(AppContext& ctx) {
  if (ctx.windows->remainingPagesWanted) return;
  ctx.windows->remainingPagesWanted = true;
  WinPostMsg(ctx.windows->clientWindow, UM_MAKE_PAGES, nullptr, nullptr);
}

void makePagesWhenIdle(AppContext& ctx) {
  if (ctx.windows->remainingPagesWanted && ctx.windows->tasksPending == 0 && !allPagesMade(ctx))
    makeRemainingPages(ctx);
}

void workerReady(AppContext& ctx) {
  if (ctx.windows->closeRequested) {
    ctx.windows->closeRequested = false;
    WinPostMsg(ctx.windows->clientWindow, WM_CLOSE, nullptr, nullptr);
    return;
  }
  if (!ctx.documents.fileName.empty()) {
    postWorkerTask(ctx, UM_LOAD);
    return;
  }
  setInterfaceEnabled(ctx, true);
  ctx.windows->busy = false;
  showWorkInTitle(ctx);
}

void taskDone(AppContext& ctx) {
  if (!taskFinished(ctx)) return;
  makePagesWhenIdle(ctx);
  setInterfaceEnabled(ctx, true);
  ctx.windows->busy = false;
  setRestingColours(ctx.windows->messageLine);
  const std::string done =
      ctx.windows->printedWhere.empty() ? text(ctx, IDS_TASK_COMPLETE) : ctx.windows->printedWhere;
  ctx.windows->printedWhere.clear();
  ShowOnMessageLine(ctx, done);
  showWorkInTitle(ctx);
  WinAlarm(HWND_DESKTOP, WA_NOTE);
  if (ctx.windows->closeRequested) {
    ctx.windows->closeRequested = false;
    WinPostMsg(ctx.windows->clientWindow, WM_CLOSE, nullptr, nullptr);
  }
}

// Each place once: three documents on one queue name it once, three files each one.
void notePrinted(AppContext& ctx, MPARAM mp1) {
  const std::unique_ptr<char[]> where = takePostedText(mp1);
  if (!where || ctx.windows->printedWhere.find(where.get()) != std::string::npos) return;
  if (!ctx.windows->printedWhere.empty()) ctx.windows->printedWhere += "  ";
  ctx.windows->printedWhere += where.get();
}

bool isPlainTabPress(MPARAM mp1, MPARAM mp2) {
  const USHORT fs = CHARMSG_FS(mp1);
  return (fs & KC_VIRTUALKEY) && !(fs & (KC_KEYUP | KC_ALT | KC_CTRL | KC_SHIFT)) &&
         CHARMSG_VKEY(mp2) == VK_TAB;
}

}  // namespace

HWND mainWindowOf(const AppContext& ctx) {
  return ctx.windows->clientWindow;
}

HWND messageLineOf(const AppContext& ctx) {
  return ctx.windows->messageLine;
}

HWND actionBarOf(const AppContext& ctx) {
  return ctx.windows->menuWindow;
}

HWND workerWindowOf(const AppContext& ctx) {
  return ctx.windows->workerWindow;
}

void ShowOnMessageLine(const AppContext& ctx, const std::string& text) {
  ShowWholeText(ctx.windows->messageLine, text.c_str(), kMessageLineLimit);
}

MRESULT NotebookSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Tab goes from the tabs into the page, as from a desktop's tab bar; on a page that is no
  // dialog (the schedule) it is the only key besides Ctrl+Down that gets there.
  if (msg == WM_CHAR && isPlainTabPress(mp1, mp2))
    if (AppContext* ctx = contextOf(hwnd)) {
      WinPostMsg(pageOnTop(*ctx), UM_ACTIVATE, nullptr, nullptr);
      return MRFROMLONG(TRUE);
    }
  if (msg == WM_CHAR) {
    bool consumed = false;
    if (AltArrowReleased(hwnd, VK_DOWN, mp1, mp2, &consumed))
      if (AppContext* ctx = contextOf(hwnd))
        WinPostMsg(pageOnTop(*ctx), UM_ACTIVATE, nullptr, nullptr);
    if (consumed) return MRFROMLONG(TRUE);
  }
  return previousNotebookProc ? previousNotebookProc(hwnd, msg, mp1, mp2)
                              : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT MainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE)
    return createClient(hwnd, static_cast<AppContext*>(mp1)) ? nullptr : MRFROMLONG(TRUE);
  AppContext* ctx = contextOf(hwnd);
  if (!ctx) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_SIZE:
      sizeClient(*ctx, mp2);
      return nullptr;
    case WM_PAINT:
      firstPainted(*ctx);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case UM_MAKE_PAGES:
      makePagesWhenIdle(*ctx);
      return nullptr;
    case WM_COMMAND:
      // While a task is pending the documents are the worker's: the keys of the accelerator
      // table reach the client even with its action bar disabled.
      if (ctx->windows->tasksPending == 0) command(hwnd, *ctx, SHORT1FROMMP(mp1));
      showWorkInTitle(*ctx);
      return nullptr;
    case WM_CONTROL:
      return notebookNotice(*ctx, mp1, mp2);
    case WM_CLOSE:
      closeClient(*ctx);
      return nullptr;
    case HM_ERROR:
      helpErrorBox(*ctx, hwnd);
      return nullptr;
    case HM_QUERY_KEYS_HELP:
      return MRFROMLONG(kKeysHelpPanel);
    case UM_WORKER_READY:
      workerReady(*ctx);
      return nullptr;
    case UM_SHOW_PROGRESS:
      showProgressText(ctx->windows->messageLine, takePostedText(mp1).get());
      return nullptr;
    case UM_TASK_RESULT:
      applyTaskResult(*ctx, mp1);
      return nullptr;
    case UM_TASK_DONE:
      taskDone(*ctx);
      return nullptr;
    case UM_SHOW_ERROR:
      ShowToldFailure(ctx->windows->clientWindow, ctx->appTitle.c_str(), mp1);
      return nullptr;
    case UM_PRINTED:
      notePrinted(*ctx, mp1);
      return nullptr;
    case UM_WORKER_ENDED:
      ctx->windows->busy = false;
      ctx->windows->workerThread = 0;
      WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
