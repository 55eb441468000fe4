// A program written only against the window layer, in the shape the loan calculator has: the
// program entry with its frame, client and a notebook of template dialogs; a worker thread whose
// object window writes into the user interface while the interface asks it back; and a page's
// keyboard flow through a subclassed field. Each procedure logs what it receives, and the tests
// compare the logs with the sequences the program relies on.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/dos_module.h"
#include "platform/gpi/gpi.h"
#include "platform/resource/resource_access.h"
#include "platform/thread/thread_start.h"
#include "platform/win/alarm.h"
#include "platform/win/container.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/frame_window.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/presentation_params.h"
#include "platform/win/spin_button.h"
#include "platform/win/switch_entry.h"
#include "platform/win/system_classes.h"
#include "platform/win/system_values.h"
#include "qt_fixture.h"
#include "recording_window.h"
#include "resources/kavrod.h"

namespace {

// ---- The program ------------------------------------------------------------------------------

constexpr ULONG UM_ACTIVATE = WM_USER + 1;
constexpr ULONG UM_WORKER_READY = WM_USER + 2;
constexpr ULONG UM_TASK_DONE = WM_USER + 3;
constexpr ULONG UM_WORKER_ENDED = WM_USER + 5;
constexpr ULONG UM_RELOAD = WM_USER + 7;
constexpr ULONG UM_BUILD_SCHEDULES = WM_USER + 10;
constexpr ULONG UM_CLEAR = WM_USER + 12;
// The test's own question to the worker: how many schedule lines it has built so far.
constexpr ULONG UM_QUERY_LINES = WM_USER + 0x200;

constexpr PCSZ kMainClass = "SHAPE_KAVRO";
constexpr PCSZ kCoverClass = "SHAPE_COVERPAGE";
constexpr PCSZ kScheduleClass = "SHAPE_SCHEDULE";
constexpr PCSZ kWorkerClass = "SHAPE_KAVRO_OBJECT";

enum PageIndex : ULONG { PAGE_WELCOME, PAGE_CALCULATOR, PAGE_SETTINGS, PAGE_SCHEDULE, kPageCount };

struct ScheduleLine {
  std::string date;
  std::string payment;
};

struct AppContext {
  HAB anchor = NULLHANDLE;
  HAB workerAnchor = NULLHANDLE;
  HMQ queue = NULLHANDLE;
  HMODULE resourceModule = NULLHANDLE;
  bool withWorker = false;
  HWND clientWindow = NULLHANDLE;
  HWND menuWindow = NULLHANDLE;
  HWND messageLine = NULLHANDLE;
  HWND notebook = NULLHANDLE;
  HWND scheduleContainer = NULLHANDLE;
  std::atomic<HWND> workerWindow{NULLHANDLE};
  ULONG currentPageId = 0;
  ULONG currentPageIndex = 0;
  ULONG pageCount = 0;
  ULONG pageIds[kPageCount] = {};
  HWND pageWindows[kPageCount] = {};
  LONG clientWidth = 0;
  LONG clientHeight = 0;
  LONG messageLineHeight = 0;
  ULONG workerThread = 0;
  std::atomic<bool> busy{false};
  // The test decides when the worker thread gets going, as a slow start of it would.
  std::latch workerMayStart{1};
  std::thread::id interfaceThread = std::this_thread::get_id();
  std::atomic<int> wrongThread{0};
  // Built by the worker; the container's records point at these texts in place.
  std::vector<ScheduleLine> lines;
  std::atomic<ULONG> linesBuilt{0};
  ULONG linesSeenByPage = 0;
  // The test's look at the widgets from inside the worker's task.
  std::function<void()> watchMidTask;
  std::vector<std::string> enteredAmounts;
  std::vector<LONG> months;
};

AppContext* contextOf(HWND hwnd) {
  return static_cast<AppContext*>(WinQueryWindowPtr(hwnd, 0));
}

void record(HWND hwnd, ULONG msg, ULONG a = 0, ULONG b = 0) {
  test::MessageLog::instance().add(hwnd, msg, MPFROMLONG(a), MPFROMLONG(b));
}

std::string loadText(HAB hab, HMODULE module, ULONG id) {
  char buf[81] = {};
  WinLoadString(hab, module, id, sizeof buf, buf);
  return buf;
}

void onInterfaceThread(AppContext* ctx) {
  if (ctx && std::this_thread::get_id() != ctx->interfaceThread) ++ctx->wrongThread;
}

void setInterfaceEnabled(AppContext* ctx, bool on) {
  WinEnableWindow(ctx->menuWindow, on);
  WinEnableWindow(ctx->notebook, on);
}

// The records of the schedule view: the line, then the addresses of its column texts.
struct LineRecord {
  MINIRECORDCORE core;
  const ScheduleLine* line;
  const char* texts[2];
};
constexpr ULONG kRecordExtra = sizeof(LineRecord) - sizeof(MINIRECORDCORE);

PFNWP previousEntryFieldProc = nullptr;

// Digits reach the field; any other character typed beeps and is consumed. Keys with Alt or
// Ctrl held are no typing: the dialog's mnemonics and the accelerators get them.
MRESULT amountFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR) {
    const USHORT fs = CHARMSG_FS(mp1);
    const bool input = (fs & KC_CHAR) && !(fs & (KC_KEYUP | KC_ALT | KC_CTRL)) &&
                       (!(fs & KC_VIRTUALKEY) || CHARMSG_VKEY(mp2) == VK_SPACE);
    if (input) {
      const USHORT ch = CHARMSG_CHR(mp2);
      const bool digit = ch >= '0' && ch <= '9';
      record(hwnd, WM_CHAR, ch, digit);
      if (!digit) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return MRFROMLONG(TRUE);
      }
    }
  }
  return previousEntryFieldProc(hwnd, msg, mp1, mp2);
}

// A changed field goes into the document, and the amount comes back with 2 decimals.
void commitField(HWND page, AppContext* ctx, USHORT id) {
  if (!LONGFROMMR(WinSendDlgItemMsg(page, id, EM_QUERYCHANGED, nullptr, nullptr))) return;
  char text[81];
  WinQueryDlgItemText(page, id, sizeof text, text);
  if (id != IDC_AMOUNT) return;
  ctx->enteredAmounts.push_back(text);
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.2f", std::atof(text));
  WinSetDlgItemText(page, id, shown);
}

void commitSpin(HWND page, AppContext* ctx, USHORT id) {
  LONG value = 0;
  if (id == IDC_PERIOD_MONTHS && LONGFROMMR(WinSendDlgItemMsg(page, id, SPBM_QUERYVALUE, &value,
                                                              MPFROM2SHORT(0, SPBQ_UPDATEIFVALID))))
    ctx->months.push_back(value);
}

MRESULT calculatorPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* ctx = msg == WM_INITDLG ? static_cast<AppContext*>(mp2) : contextOf(hwnd);
  onInterfaceThread(ctx);
  switch (msg) {
    case WM_INITDLG:
      record(hwnd, msg);
      WinSetWindowPtr(hwnd, 0, ctx);
      ctx->pageWindows[PAGE_CALCULATOR] = hwnd;
      WinSendDlgItemMsg(hwnd, IDC_PERIOD_MONTHS, SPBM_SETLIMITS, MPFROMLONG(11), MPFROMLONG(0));
      WinSendDlgItemMsg(hwnd, IDC_PERIOD_MONTHS, SPBM_SETCURRENTVALUE, MPFROMLONG(0), nullptr);
      for (USHORT id : {IDC_AMOUNT, IDC_PAYMENT, IDC_BALLOON})
        previousEntryFieldProc = WinSubclassWindow(WinWindowFromID(hwnd, id), amountFieldProc);
      return MRFROMLONG(FALSE);
    case WM_CONTROL: {
      record(hwnd, msg, LONGFROMMP(mp1));
      const USHORT id = SHORT1FROMMP(mp1);
      const USHORT code = SHORT2FROMMP(mp1);
      if (code == EN_SETFOCUS) WinSendDlgItemMsg(hwnd, id, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
      if (code == EN_KILLFOCUS) commitField(hwnd, ctx, id);
      if (code == SPBN_KILLFOCUS || code == SPBN_ENDSPIN) commitSpin(hwnd, ctx, id);
      return nullptr;
    }
    case WM_COMMAND:
      record(hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2));
      if (SHORT1FROMMP(mp1) == DID_CLEAR && ctx->workerWindow) {
        setInterfaceEnabled(ctx, false);
        WinPostMsg(ctx->workerWindow, UM_CLEAR, nullptr, nullptr);
      }
      return nullptr;
    case UM_ACTIVATE:
      record(hwnd, msg);
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_AMOUNT));
      return nullptr;
    case UM_RELOAD:
      record(hwnd, msg);
      // While the worker waits for this reload, the page asks it how far it has come.
      if (const HWND worker = ctx->workerWindow) {
        ctx->linesSeenByPage = LONGFROMMR(WinSendMsg(worker, UM_QUERY_LINES, nullptr, nullptr));
        if (ctx->watchMidTask) ctx->watchMidTask();
      }
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

bool isAltRelease(MPARAM mp1, MPARAM mp2, USHORT vk) {
  const USHORT fs = CHARMSG_FS(mp1);
  return (fs & KC_VIRTUALKEY) && (fs & KC_KEYUP) && (fs & KC_ALT) && CHARMSG_VKEY(mp2) == vk;
}

PFNWP previousComboBoxProc = nullptr;

// Alt+Up released in a list gives the focus to the notebook's tabs.
MRESULT listAltUpProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR && isAltRelease(mp1, mp2, VK_UP)) {
    record(hwnd, WM_CHAR, VK_UP);
    WinSetFocus(HWND_DESKTOP, contextOf(hwnd)->notebook);
    return MRFROMLONG(TRUE);
  }
  return previousComboBoxProc(hwnd, msg, mp1, mp2);
}

PFNWP previousNotebookProc = nullptr;

// Alt+Down released on the notebook sends the focus into the page on top.
MRESULT notebookSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR && isAltRelease(mp1, mp2, VK_DOWN)) {
    const AppContext* ctx = contextOf(hwnd);
    record(hwnd, WM_CHAR, VK_DOWN);
    WinPostMsg(ctx->pageWindows[ctx->currentPageIndex], UM_ACTIVATE, nullptr, nullptr);
    return MRFROMLONG(TRUE);
  }
  return previousNotebookProc(hwnd, msg, mp1, mp2);
}

MRESULT settingsPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* ctx = msg == WM_INITDLG ? static_cast<AppContext*>(mp2) : contextOf(hwnd);
  onInterfaceThread(ctx);
  switch (msg) {
    case WM_INITDLG:
      record(hwnd, msg);
      WinSetWindowPtr(hwnd, 0, ctx);
      ctx->pageWindows[PAGE_SETTINGS] = hwnd;
      for (USHORT id : {IDC_ROUNDING, IDC_COMPOUNDING, IDC_ODD_DAYS, IDC_PAYMENT_METHOD,
                        IDC_DAYS_PER_YEAR, IDC_AMORTIZATION, IDC_DATE_FORMAT, IDC_NAMED_SETTINGS}) {
        const HWND list = WinWindowFromID(hwnd, id);
        WinSetWindowPtr(list, 0, ctx);
        previousComboBoxProc = WinSubclassWindow(list, listAltUpProc);
      }
      return MRFROMLONG(FALSE);
    case UM_ACTIVATE:
    case UM_RELOAD:
      record(hwnd, msg);
      if (msg == UM_ACTIVATE) WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_NAMED_SETTINGS));
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT coverPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* ctx = msg == WM_CREATE ? static_cast<AppContext*>(mp1) : contextOf(hwnd);
  onInterfaceThread(ctx);
  switch (msg) {
    case WM_CREATE:
      record(hwnd, msg);
      WinSetWindowPtr(hwnd, 0, ctx);
      return nullptr;
    case UM_ACTIVATE:
      record(hwnd, msg);
      WinSetFocus(HWND_DESKTOP, ctx->notebook);
      return nullptr;
    case WM_DESTROY:
      record(hwnd, msg);
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

bool setUpScheduleColumns(HWND cnr) {
  static char date[] = "Date";
  static char payment[] = "Payment";
  char* titles[] = {date, payment};
  auto* first =
      static_cast<PFIELDINFO>(WinSendMsg(cnr, CM_ALLOCDETAILFIELDINFO, MPFROMSHORT(2), nullptr));
  int k = 0;
  for (PFIELDINFO f = first; f; f = f->pNextFieldInfo, ++k) {
    f->flData = CFA_STRING | CFA_SEPARATOR | CFA_HORZSEPARATOR | (k == 0 ? CFA_CENTER : CFA_RIGHT);
    f->flTitle = CFA_CENTER | CFA_VCENTER;
    f->pTitleData = titles[k];
    f->offStruct = static_cast<ULONG>(offsetof(LineRecord, texts) + k * sizeof(char*));
  }
  FIELDINFOINSERT fi{sizeof fi, fieldOrder(CMA_END), FALSE, 2};
  CNRINFO info{};
  info.cb = sizeof info;
  info.flWindowAttr = CV_DETAIL | CA_DETAILSVIEWTITLES;
  return first && LONGFROMMR(WinSendMsg(cnr, CM_INSERTDETAILFIELDINFO, first, &fi)) == 2 &&
         LONGFROMMR(WinSendMsg(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_FLWINDOWATTR)));
}

MRESULT schedulePageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* ctx = msg == WM_CREATE ? static_cast<AppContext*>(mp1) : contextOf(hwnd);
  onInterfaceThread(ctx);
  switch (msg) {
    case WM_CREATE:
      record(hwnd, msg);
      WinSetWindowPtr(hwnd, 0, ctx);
      // Not visible until the first WM_SIZE gives it the page's size.
      ctx->scheduleContainer =
          WinCreateWindow(hwnd, WC_CONTAINER, "",
                          CCS_MULTIPLESEL | CCS_AUTOPOSITION | CCS_READONLY | CCS_MINIRECORDCORE, 0,
                          0, 0, 0, hwnd, HWND_TOP, ID_SCHEDULE_CONTAINER, nullptr, nullptr);
      return ctx->scheduleContainer && setUpScheduleColumns(ctx->scheduleContainer)
                 ? nullptr
                 : MRFROMLONG(TRUE);
    case WM_SIZE:
      WinSetWindowPos(ctx->scheduleContainer, NULLHANDLE, 0, 0, SHORT1FROMMP(mp2),
                      SHORT2FROMMP(mp2), SWP_SIZE | SWP_MOVE | SWP_SHOW);
      return nullptr;
    case UM_ACTIVATE:
      record(hwnd, msg);
      WinSetFocus(HWND_DESKTOP, ctx->scheduleContainer);
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

struct PageRow {
  ULONG tabString;
  USHORT kind;
  ULONG dialog;  // 0: a window of windowClass
  PFNWP dialogProc;
  PCSZ windowClass;
  USHORT windowId;
  ULONG statusString;
};
const PageRow kPages[kPageCount] = {
    {101, BKA_MAJOR, 0, nullptr, kCoverClass, ID_WELCOME_COVER, 367},
    {102, BKA_MAJOR, DLG_CALCULATOR, calculatorPageProc, nullptr, 0, 217},
    {103, BKA_MINOR, DLG_SETTINGS, settingsPageProc, nullptr, 0, 219},
    {104, BKA_MAJOR, 0, nullptr, kScheduleClass, ID_SCHEDULE_PAGE, 367},
};

bool buildNotebook(AppContext* ctx) {
  const HWND nb = ctx->notebook;
  WinSendMsg(nb, BKM_SETDIMENSIONS, MPFROM2SHORT(80, 30), MPFROMSHORT(BKA_MAJORTAB));
  WinSendMsg(nb, BKM_SETDIMENSIONS, MPFROM2SHORT(80, 30), MPFROMSHORT(BKA_MINORTAB));
  for (ULONG i = 0; i < kPageCount; ++i) {
    const PageRow& row = kPages[i];
    const ULONG id = LONGFROMMR(
        WinSendMsg(nb, BKM_INSERTPAGE, nullptr,
                   MPFROM2SHORT(BKA_AUTOPAGESIZE | BKA_STATUSTEXTON | row.kind, BKA_LAST)));
    if (!id) return false;
    const std::string tab = loadText(ctx->anchor, ctx->resourceModule, row.tabString);
    WinSendMsg(nb, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(tab.c_str()));
    char status[81];
    std::snprintf(status, sizeof status, "%s",
                  loadText(ctx->anchor, ctx->resourceModule, row.statusString).c_str());
    if (row.statusString == 367) {
      const std::string format = status;
      std::snprintf(status, sizeof status, format.c_str(), static_cast<int>(i + 1),
                    static_cast<int>(kPageCount));
    }
    WinSendMsg(nb, BKM_SETSTATUSLINETEXT, MPFROMLONG(id), MPFROMP(status));
    const HWND page = row.dialog ? WinLoadDlg(nb, NULLHANDLE, row.dialogProc, ctx->resourceModule,
                                              row.dialog, ctx)
                                 : WinCreateWindow(nb, row.windowClass, "", 0, 0, 0, 0, 0, nb,
                                                   HWND_TOP, row.windowId, ctx, nullptr);
    if (!page) return false;
    if (i == PAGE_CALCULATOR) {
      RECTL r;
      WinQueryWindowRect(page, &r);
      ctx->clientWidth = r.xRight;
      ctx->clientHeight = r.yTop;
    }
    WinSendMsg(nb, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(page));
    ctx->pageIds[i] = id;
    ctx->pageWindows[i] = page;
    ctx->pageCount = i + 1;
  }
  WinSendMsg(nb, BKM_TURNTOPAGE, MPFROMLONG(ctx->pageIds[PAGE_WELCOME]), nullptr);
  return true;
}

void workerThreadBody(void* arg);

bool createClient(HWND hwnd, AppContext* ctx) {
  WinSetWindowPtr(hwnd, 0, ctx);
  ctx->clientWindow = hwnd;
  ctx->menuWindow = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT), FID_MENU);
  ctx->messageLine = WinCreateWindow(hwnd, WC_ENTRYFIELD, "", WS_VISIBLE | ES_CENTER | ES_READONLY,
                                     0, 0, 0, 0, hwnd, HWND_TOP, ID_MESSAGE_LINE, nullptr, nullptr);
  if (!ctx->messageLine) return false;
  LONG background = SYSCLR_BUTTONMIDDLE, foreground = CLR_BLACK;
  WinSetPresParam(ctx->messageLine, PP_BACKGROUNDCOLORINDEX, sizeof background, &background);
  WinSetPresParam(ctx->messageLine, PP_FOREGROUNDCOLORINDEX, sizeof foreground, &foreground);
  FONTMETRICS fm{};
  const HPS ps = WinGetPS(ctx->messageLine);
  GpiQueryFontMetrics(ps, sizeof fm, &fm);
  WinReleasePS(ps);
  ctx->messageLineHeight = fm.lEmHeight + fm.lInternalLeading;
  ctx->notebook = WinCreateWindow(
      hwnd, WC_NOTEBOOK, "",
      WS_VISIBLE | BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND | BKS_TABTEXTCENTER, 0, 0,
      0, 0, hwnd, HWND_TOP, ID_NOTEBOOK, nullptr, nullptr);
  if (!ctx->notebook || !buildNotebook(ctx)) return false;
  ctx->clientHeight += ctx->messageLineHeight;
  WinSetWindowPtr(ctx->notebook, 0, ctx);
  previousNotebookProc = WinSubclassWindow(ctx->notebook, notebookSubclassProc);
  if (ctx->withWorker) {
    setInterfaceEnabled(ctx, false);
    ctx->busy = true;
    ctx->workerThread = beginThread(workerThreadBody, 16384, ctx);
    if (!ctx->workerThread) return false;
  }
  return true;
}

void pageTurned(AppContext* ctx, ULONG pageId) {
  if (!ctx->busy) WinSetWindowText(ctx->messageLine, "");
  ctx->currentPageId = pageId;
  const auto* at = std::find(std::begin(ctx->pageIds), std::end(ctx->pageIds), pageId);
  if (at != std::end(ctx->pageIds))
    ctx->currentPageIndex = static_cast<ULONG>(at - std::begin(ctx->pageIds));
  const HWND page = ctx->pageWindows[ctx->currentPageIndex];
  switch (ctx->currentPageIndex) {
    case PAGE_CALCULATOR:
    case PAGE_SETTINGS:
      WinSendMsg(page, UM_RELOAD, nullptr, nullptr);
      WinSendMsg(page, UM_ACTIVATE, nullptr, nullptr);
      break;
    case PAGE_SCHEDULE:
      if (const HWND worker = ctx->workerWindow) {
        const std::string status = loadText(ctx->anchor, ctx->resourceModule, 217);
        WinSendMsg(ctx->notebook, BKM_SETSTATUSLINETEXT, MPFROMLONG(pageId),
                   MPFROMP(status.c_str()));
        setInterfaceEnabled(ctx, false);
        WinPostMsg(worker, UM_BUILD_SCHEDULES, nullptr, nullptr);
      }
      break;
    default:
      break;
  }
}

void turnBy(AppContext* ctx, int step) {
  const auto next = static_cast<long>(ctx->currentPageIndex) + step;
  if (next >= 0 && next < static_cast<long>(ctx->pageCount))
    WinSendMsg(ctx->notebook, BKM_TURNTOPAGE,
               MPFROMLONG(ctx->pageIds[static_cast<std::size_t>(next)]), nullptr);
}

void taskDone(AppContext* ctx) {
  setInterfaceEnabled(ctx, true);
  ctx->busy = false;
  LONG background = SYSCLR_BUTTONMIDDLE, foreground = CLR_BLACK;
  WinSetPresParam(ctx->messageLine, PP_BACKGROUNDCOLORINDEX, sizeof background, &background);
  WinSetPresParam(ctx->messageLine, PP_FOREGROUNDCOLORINDEX, sizeof foreground, &foreground);
  WinSetWindowText(ctx->messageLine, loadText(ctx->anchor, ctx->resourceModule, 360).c_str());
  WinAlarm(HWND_DESKTOP, WA_NOTE);
}

MRESULT clientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* ctx = msg == WM_CREATE ? static_cast<AppContext*>(mp1) : contextOf(hwnd);
  onInterfaceThread(ctx);
  switch (msg) {
    case WM_CREATE:
      record(hwnd, msg);
      return createClient(hwnd, ctx) ? nullptr : MRFROMLONG(TRUE);
    case WM_SIZE: {
      const LONG cx = SHORT1FROMMP(mp2), cy = SHORT2FROMMP(mp2);
      WinSetWindowPos(ctx->messageLine, NULLHANDLE, 0, cy - ctx->messageLineHeight, cx,
                      ctx->messageLineHeight, SWP_MOVE | SWP_SIZE);
      WinSetWindowPos(ctx->notebook, NULLHANDLE, 0, 0, cx, cy - ctx->messageLineHeight,
                      SWP_MOVE | SWP_SIZE);
      return nullptr;
    }
    case WM_COMMAND:
      record(hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2));
      switch (SHORT1FROMMP(mp1)) {
        case IDA_NEXT_PAGE:
          turnBy(ctx, 1);
          break;
        case IDA_PREVIOUS_PAGE:
          turnBy(ctx, -1);
          break;
        case IDM_FILE_EXIT:
          WinSendMsg(hwnd, WM_CLOSE, nullptr, nullptr);
          break;
        default:
          break;
      }
      return nullptr;
    case WM_CONTROL:
      if (SHORT2FROMMP(mp1) == BKN_PAGESELECTED) {
        const auto* n = static_cast<const PAGESELECTNOTIFY*>(mp2);
        record(hwnd, msg, LONGFROMMP(mp1), n->ulPageIdNew);
        pageTurned(ctx, n->ulPageIdNew);
      }
      return nullptr;
    case WM_CLOSE:
      record(hwnd, msg);
      // With a worker, its end ends this loop; the close is not passed on.
      if (const HWND worker = ctx->workerWindow) {
        WinPostMsg(worker, WM_CLOSE, nullptr, nullptr);
        return nullptr;
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case UM_WORKER_READY:
      record(hwnd, msg);
      setInterfaceEnabled(ctx, true);
      ctx->busy = false;
      return nullptr;
    case UM_TASK_DONE:
      record(hwnd, msg);
      taskDone(ctx);
      return nullptr;
    case UM_WORKER_ENDED:
      record(hwnd, msg);
      ctx->busy = false;
      WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
      return nullptr;
    case WM_DESTROY:
      record(hwnd, msg);
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// ---- The worker -------------------------------------------------------------------------------

void showProgress(AppContext* ctx, ULONG stringId) {
  const std::string text = loadText(ctx->workerAnchor, ctx->resourceModule, stringId);
  WinSetDlgItemText(ctx->clientWindow, ID_MESSAGE_LINE, text.c_str());
}

bool fillScheduleView(AppContext* ctx) {
  const HWND cnr = ctx->scheduleContainer;
  WinEnableWindow(cnr, FALSE);
  WinSendMsg(cnr, CM_REMOVERECORD, nullptr, MPFROM2SHORT(0, CMA_FREE));
  const auto n = static_cast<USHORT>(ctx->lines.size());
  auto* first = static_cast<LineRecord*>(
      WinSendMsg(cnr, CM_ALLOCRECORD, MPFROMLONG(kRecordExtra), MPFROMSHORT(n)));
  if (!first) {
    WinEnableWindow(cnr, TRUE);
    return false;
  }
  ULONG filled = 0;
  for (auto* r = first; r && filled < n;
       r = reinterpret_cast<LineRecord*>(r->core.preccNextRecord), ++filled) {
    const ScheduleLine& line = ctx->lines[filled];
    r->line = &line;
    r->texts[0] = line.date.c_str();
    r->texts[1] = line.payment.c_str();
  }
  RECORDINSERT ri{sizeof ri, recordOrder(CMA_END), nullptr, TRUE, CMA_TOP, filled};
  const bool inserted = LONGFROMMR(WinSendMsg(cnr, CM_INSERTRECORD, first, &ri)) == filled;
  WinEnableWindow(cnr, TRUE);
  WinSendMsg(cnr, CM_INVALIDATERECORD, nullptr,
             MPFROM2SHORT(0, CMA_NOREPOSITION | CMA_TEXTCHANGED));
  return inserted;
}

void buildSchedules(AppContext* ctx) {
  ctx->busy = true;
  LONG red = CLR_RED;
  WinSetPresParam(ctx->messageLine, PP_FOREGROUNDCOLORINDEX, sizeof red, &red);
  showProgress(ctx, 212);
  ctx->lines.clear();
  for (int k = 0; k < 24; ++k) {
    char date[32];
    std::snprintf(date, sizeof date, "%02d/15/%d", k % 12 + 1, 2027 + k / 12);
    ctx->lines.push_back({date, "888.49"});
  }
  ctx->linesBuilt = static_cast<ULONG>(ctx->lines.size());
  WinSetDlgItemText(ctx->pageWindows[PAGE_CALCULATOR], IDC_DESCRIPTION_LABEL, "24 payments:");
  WinSendMsg(ctx->pageWindows[PAGE_CALCULATOR], UM_RELOAD, nullptr, nullptr);
  showProgress(ctx, 214);
  fillScheduleView(ctx);
  const std::string status = loadText(ctx->workerAnchor, ctx->resourceModule, 218);
  WinSendMsg(ctx->notebook, BKM_SETSTATUSLINETEXT, MPFROMLONG(ctx->currentPageId),
             MPFROMP(status.c_str()));
}

// The calculator cleared: the schedule view emptied and the page filled from the empty loan.
void clearCalculator(AppContext* ctx) {
  ctx->busy = true;
  showProgress(ctx, 220);
  WinSendMsg(ctx->scheduleContainer, CM_REMOVERECORD, nullptr, MPFROM2SHORT(0, CMA_FREE));
  const HWND page = ctx->pageWindows[PAGE_CALCULATOR];
  WinSetDlgItemText(page, IDC_AMOUNT, "0.00");
  WinSetDlgItemText(page, IDC_RATE, "0.000");
  WinSendDlgItemMsg(page, IDC_PERIOD_MONTHS, SPBM_SETCURRENTVALUE, MPFROMLONG(0), nullptr);
}

MRESULT workerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* ctx = msg == WM_CREATE ? static_cast<AppContext*>(mp1) : contextOf(hwnd);
  if (!ctx) return msg == WM_CREATE ? MRFROMLONG(TRUE) : WinDefWindowProc(hwnd, msg, mp1, mp2);
  if (std::this_thread::get_id() == ctx->interfaceThread) ++ctx->wrongThread;
  switch (msg) {
    case WM_CREATE:
      record(hwnd, msg);
      WinSetWindowPtr(hwnd, 0, ctx);
      ctx->workerWindow = hwnd;
      WinPostMsg(ctx->clientWindow, UM_WORKER_READY, nullptr, nullptr);
      return nullptr;
    case UM_BUILD_SCHEDULES:
      record(hwnd, msg, WinIsWindowEnabled(ctx->notebook));
      buildSchedules(ctx);
      WinPostMsg(ctx->clientWindow, UM_TASK_DONE, nullptr, nullptr);
      return nullptr;
    case UM_CLEAR:
      record(hwnd, msg, WinIsWindowEnabled(ctx->notebook));
      clearCalculator(ctx);
      WinPostMsg(ctx->clientWindow, UM_TASK_DONE, nullptr, nullptr);
      return nullptr;
    case UM_QUERY_LINES:
      record(hwnd, msg, ctx->linesBuilt);
      return MRFROMLONG(ctx->linesBuilt);
    case WM_CLOSE:
    case WM_DESTROY:
      record(hwnd, msg);
      break;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void workerThreadBody(void* arg) {
  auto* ctx = static_cast<AppContext*>(arg);
  ctx->workerMayStart.wait();
  const HAB hab = WinInitialize(0);
  const HMQ hmq = WinCreateMsgQueue(hab, 0);
  ctx->workerAnchor = hab;
  WinRegisterClass(hab, kWorkerClass, workerProc, 0, 4);
  const HWND worker = WinCreateWindow(HWND_OBJECT, kWorkerClass, "", 0, 0, 0, 0, 0, HWND_OBJECT,
                                      HWND_BOTTOM, 0, ctx, nullptr);
  QMSG q;
  while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(hab, &q);
  WinPostMsg(ctx->clientWindow, UM_WORKER_ENDED, nullptr, nullptr);
  WinDestroyWindow(worker);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
}

// ---- The program entry ------------------------------------------------------------------------

// Up to the message loop: the frame and its client, the task-list entry, the frame sized so
// that the calculator page keeps its template's size, centred and shown.
HWND createMainWindow(AppContext& ctx) {
  WinRegisterClass(ctx.anchor, kMainClass, clientProc, CS_SIZEREDRAW, 4);
  WinRegisterClass(ctx.anchor, kCoverClass, coverPageProc, CS_SIZEREDRAW, 4);
  WinRegisterClass(ctx.anchor, kScheduleClass, schedulePageProc, CS_SIZEREDRAW | CS_SYNCPAINT, 4);
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_ICON |
                FCF_ACCELTABLE;
  const std::string title = loadText(ctx.anchor, ctx.resourceModule, 1);
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, nullptr, title.c_str(), 0,
                                        ctx.resourceModule, ID_MAIN_FRAME, nullptr);
  if (!frame) return NULLHANDLE;
  // The client is created on its own to get the context as its creation data.
  if (!WinCreateWindow(frame, kMainClass, "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_BOTTOM,
                       FID_CLIENT, &ctx, nullptr))
    return frame;
  SWCNTRL entry{};
  entry.hwnd = frame;
  entry.hwndIcon = LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr));
  TID thread = 0;
  WinQueryWindowProcess(frame, &entry.idProcess, &thread);
  entry.uchVisibility = SWL_VISIBLE;
  entry.fbJump = SWL_JUMPABLE;
  std::snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "%s", title.c_str());
  WinAddSwitchEntry(&entry);

  RECTL r{0, 0, ctx.clientWidth, ctx.clientHeight};
  WinSendMsg(ctx.notebook, BKM_CALCPAGERECT, &r, MPFROMSHORT(FALSE));
  const LONG screenX = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screenY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  const LONG cx = (r.xRight - r.xLeft) + 2 * WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER);
  LONG cy = (r.yTop - r.yBottom) + WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) +
            WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) +
            2 * WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
  LONG y = (screenY - cy) / 2;
  if (cy > screenY) {
    cy = screenY;
    y = 0;
  }
  WinSetWindowPos(frame, HWND_TOP, (screenX - cx) / 2, y, cx, cy,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  WinPostMsg(ctx.pageWindows[PAGE_WELCOME], UM_ACTIVATE, nullptr, nullptr);
  return frame;
}

// WinGetMsg and WinDispatchMsg until WM_QUIT, which is returned.
QMSG messageLoop(HAB hab) {
  QMSG q{};
  while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(hab, &q);
  return q;
}

// ---- The tests --------------------------------------------------------------------------------

constexpr ULONG kGaveUp = 0xdead;
constexpr ULONG UM_SENTINEL = WM_USER + 0x0ffe;

using test::Logged;
using Log = std::vector<Logged>;

Log entriesOf(std::initializer_list<HWND> windows) {
  Log out;
  for (const auto& e : test::MessageLog::instance().entries())
    if (std::find(windows.begin(), windows.end(), e.hwnd) != windows.end()) out.push_back(e);
  return out;
}

// Where `e` is in the log at or after `from`; -1 when it is not.
std::ptrdiff_t indexOf(const Log& log, const Logged& e, std::ptrdiff_t from = 0) {
  const auto it = std::find(log.begin() + std::max<std::ptrdiff_t>(from, 0), log.end(), e);
  return it == log.end() ? -1 : it - log.begin();
}

ULONG notification(USHORT id, USHORT code) {
  return static_cast<ULONG>(id) | static_cast<ULONG>(code) << 16;
}

// The user-interface thread of the program: its anchor block, queue and module, and what a
// failed test leaves behind taken down.
class ProgramShape : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MessageLog::instance().clear();
    pm::setAlarmHook([this](ULONG type) { alarms.push_back(type); });
    ctx.anchor = WinInitialize(0);
    ctx.queue = WinCreateMsgQueue(ctx.anchor, 0);
    ASSERT_NE(ctx.queue, NULLHANDLE);
    char failed[100] = {};
    ASSERT_EQ(DosLoadModule(failed, sizeof failed, "KAVROE", &ctx.resourceModule), NO_ERROR)
        << failed;
    // A program that never quits ends its loop here instead of hanging the test.
    watchdog = std::make_unique<QTimer>();
    watchdog->setSingleShot(true);
    QObject::connect(watchdog.get(), &QTimer::timeout,
                     [] { WinPostMsg(NULLHANDLE, WM_QUIT, MPFROMLONG(kGaveUp), nullptr); });
    watchdog->start(20000);
  }
  void TearDown() override {
    watchdog.reset();
    startWorker();
    if (const HWND worker = ctx.workerWindow; worker && WinIsWindow(ctx.anchor, worker))
      WinPostMsg(worker, WM_CLOSE, nullptr, nullptr);
    if (ctx.workerThread) waitThread(ctx.workerThread);
    if (frame && WinIsWindow(ctx.anchor, frame)) WinDestroyWindow(frame);
    if (ctx.queue) dispatchPosted();
    if (ctx.resourceModule) DosFreeModule(ctx.resourceModule);
    if (ctx.queue) WinDestroyMsgQueue(ctx.queue);
    WinTerminate(ctx.anchor);
    pm::setAlarmHook({});
  }
  void startWorker() {
    if (!ctx.workerMayStart.try_wait()) ctx.workerMayStart.count_down();
  }
  // Dispatches what has been posted so far.
  void dispatchPosted() {
    WinPostMsg(NULLHANDLE, UM_SENTINEL, nullptr, nullptr);
    QMSG q;
    while (WinGetMsg(ctx.anchor, &q, NULLHANDLE, 0, 0) && q.msg != UM_SENTINEL)
      WinDispatchMsg(ctx.anchor, &q);
  }
  // Runs the loop until `done` holds; false when it was told to quit first.
  bool dispatchUntil(const std::function<bool()>& done) {
    QMSG q;
    while (!done()) {
      if (!WinGetMsg(ctx.anchor, &q, NULLHANDLE, 0, 0)) return false;
      WinDispatchMsg(ctx.anchor, &q);
    }
    return true;
  }
  // After the loop: the frame and everything in it go, then the queue and the module.
  void endProgram() {
    EXPECT_TRUE(WinDestroyWindow(frame));
    EXPECT_TRUE(WinDestroyMsgQueue(ctx.queue));
    ctx.queue = NULLHANDLE;
    EXPECT_EQ(DosFreeModule(ctx.resourceModule), NO_ERROR);
    ctx.resourceModule = NULLHANDLE;
  }
  QToolButton* tab(const char* text) const {
    for (auto* b : test::widgetOf(ctx.notebook)->findChildren<QToolButton*>())
      if (b->text() == QLatin1String(text)) return b;
    return nullptr;
  }
  QString statusLine() const {
    const auto labels =
        test::widgetOf(ctx.notebook)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return labels.empty() ? QString() : labels.front()->text();
  }
  HWND page(PageIndex i) const { return ctx.pageWindows[i]; }
  ULONG pageId(PageIndex i) const { return ctx.pageIds[i]; }
  // The main window up and active, with the interface enabled, turned to the calculator page.
  // Null when it does not get there.
  HWND openCalculatorPage() {
    frame = createMainWindow(ctx);
    if (!frame || !QTest::qWaitForWindowActive(test::widgetOf(frame))) return NULLHANDLE;
    if (!dispatchUntil([&] { return WinIsWindowEnabled(ctx.notebook) == TRUE; })) return NULLHANDLE;
    dispatchPosted();
    QTest::keyClick(test::inputWidgetOf(ctx.notebook), Qt::Key_PageDown, Qt::ControlModifier);
    dispatchPosted();
    return page(PAGE_CALCULATOR);
  }

  AppContext ctx;
  HWND frame = NULLHANDLE;
  std::vector<ULONG> alarms;
  std::unique_ptr<QTimer> watchdog;
};

TEST_F(ProgramShape, StartUpBuildsTheMainWindowAndClosingEndsTheLoop) {
  frame = createMainWindow(ctx);
  ASSERT_NE(frame, NULLHANDLE);
  const HWND client = ctx.clientWindow;
  ASSERT_NE(client, NULLHANDLE) << "the client's WM_CREATE got its creation data";
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
  EXPECT_EQ(contextOf(client), &ctx);
  EXPECT_NE(ctx.menuWindow, NULLHANDLE) << "FID_MENU is there when the client is created";
  EXPECT_EQ(ctx.menuWindow, WinWindowFromID(frame, FID_MENU));
  EXPECT_EQ(test::widgetOf(frame)->windowTitle(), "Kavro");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Kavro");
  EXPECT_FALSE(test::widgetOf(frame)->windowIcon().isNull());
  EXPECT_FALSE(QGuiApplication::windowIcon().isNull()) << "the task-list entry's icon";

  // The pages: template dialogs and class windows, each holding the context.
  EXPECT_EQ(LONGFROMMR(WinSendMsg(ctx.notebook, BKM_QUERYPAGECOUNT, nullptr, nullptr)),
            ULONG{kPageCount});
  for (ULONG i = 0; i < kPageCount; ++i) {
    EXPECT_EQ(HWNDFROMMP(WinSendMsg(ctx.notebook, BKM_QUERYPAGEWINDOWHWND,
                                    MPFROMLONG(ctx.pageIds[i]), nullptr)),
              ctx.pageWindows[i])
        << "page " << i;
    EXPECT_EQ(contextOf(ctx.pageWindows[i]), &ctx) << "page " << i;
  }
  EXPECT_NE(WinWindowFromID(page(PAGE_CALCULATOR), IDC_AMOUNT), NULLHANDLE);
  EXPECT_NE(WinWindowFromID(page(PAGE_SETTINGS), IDC_NAMED_SETTINGS), NULLHANDLE);
  EXPECT_EQ(entriesOf({client, page(PAGE_WELCOME), page(PAGE_CALCULATOR), page(PAGE_SETTINGS),
                       page(PAGE_SCHEDULE)}),
            (Log{{client, WM_CREATE, 0, 0},
                 {page(PAGE_WELCOME), WM_CREATE, 0, 0},
                 {page(PAGE_CALCULATOR), WM_INITDLG, 0, 0},
                 {page(PAGE_SETTINGS), WM_INITDLG, 0, 0},
                 {page(PAGE_SCHEDULE), WM_CREATE, 0, 0},
                 {client, WM_CONTROL, notification(ID_NOTEBOOK, BKN_PAGESELECTED),
                  pageId(PAGE_WELCOME)}}));
  EXPECT_EQ(statusLine(), "Page 1 of 4");

  // Sized from the calculator page, the notebook gives that page exactly its template's size.
  RECTL calculator;
  WinQueryWindowRect(page(PAGE_CALCULATOR), &calculator);
  EXPECT_EQ(calculator.xRight, ctx.clientWidth);
  EXPECT_EQ(calculator.yTop, ctx.clientHeight - ctx.messageLineHeight);
  EXPECT_GT(ctx.messageLineHeight, 0);
  EXPECT_TRUE(WinIsWindowVisible(frame));
  // The message line across the top of the client, the notebook below it, the frame centred.
  const QRect line = test::widgetOf(ctx.messageLine)->geometry();
  const QRect book = test::widgetOf(ctx.notebook)->geometry();
  const QRect clientArea = test::widgetOf(client)->geometry();
  EXPECT_EQ(line, QRect(0, 0, clientArea.width(), ctx.messageLineHeight));
  EXPECT_EQ(book, QRect(0, ctx.messageLineHeight, clientArea.width(),
                        clientArea.height() - ctx.messageLineHeight));
  const QRect onScreen = test::widgetOf(frame)->geometry();
  const QSize screen(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
                     WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  EXPECT_LE(std::abs(onScreen.center().x() - screen.width() / 2), 1) << onScreen.x();
  EXPECT_LE(std::abs(onScreen.center().y() - screen.height() / 2), 1) << onScreen.y();

  test::MessageLog::instance().clear();
  dispatchPosted();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx.notebook) << "the welcome page hands on the focus";
  QTest::keyClick(test::inputWidgetOf(ctx.notebook), Qt::Key_PageDown, Qt::ControlModifier);
  dispatchPosted();
  const HWND amount = WinWindowFromID(page(PAGE_CALCULATOR), IDC_AMOUNT);
  EXPECT_EQ(entriesOf({client, page(PAGE_WELCOME), page(PAGE_CALCULATOR)}),
            (Log{{page(PAGE_WELCOME), UM_ACTIVATE, 0, 0},
                 {client, WM_COMMAND, IDA_NEXT_PAGE, CMDSRC_ACCELERATOR},
                 {client, WM_CONTROL, notification(ID_NOTEBOOK, BKN_PAGESELECTED),
                  pageId(PAGE_CALCULATOR)},
                 {page(PAGE_CALCULATOR), UM_RELOAD, 0, 0},
                 {page(PAGE_CALCULATOR), UM_ACTIVATE, 0, 0},
                 {page(PAGE_CALCULATOR), WM_CONTROL, notification(IDC_AMOUNT, EN_SETFOCUS), 0}}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), amount);
  EXPECT_TRUE(WinIsWindowVisible(page(PAGE_CALCULATOR)));
  EXPECT_EQ(statusLine(), "Needs to be recalculated.");

  // The user closes the frame: the client's default processing quits the loop.
  test::MessageLog::instance().clear();
  test::widgetOf(frame)->close();
  const QMSG quit = messageLoop(ctx.anchor);
  EXPECT_EQ(quit.msg, WM_QUIT);
  EXPECT_NE(LONGFROMMP(quit.mp1), kGaveUp) << "the loop ended by the program's own quit";
  EXPECT_EQ(entriesOf({client}), (Log{{client, WM_CLOSE, 0, 0}}));

  const std::vector<HWND> all = {frame,
                                 client,
                                 ctx.notebook,
                                 ctx.messageLine,
                                 page(PAGE_CALCULATOR),
                                 amount,
                                 ctx.scheduleContainer};
  test::MessageLog::instance().clear();
  endProgram();
  for (HWND h : all)
    EXPECT_FALSE(WinIsWindow(ctx.anchor, h)) << std::hex << h;
  EXPECT_EQ(entriesOf({client, page(PAGE_WELCOME)}),
            (Log{{client, WM_DESTROY, 0, 0}, {page(PAGE_WELCOME), WM_DESTROY, 0, 0}}));
  EXPECT_EQ(ctx.wrongThread, 0);
}

TEST_F(ProgramShape, WorkerWritesIntoTheInterfaceWhileTheInterfaceAsksItBack) {
  ctx.withWorker = true;
  frame = createMainWindow(ctx);
  ASSERT_NE(frame, NULLHANDLE);
  EXPECT_FALSE(WinIsWindowEnabled(ctx.notebook)) << "disabled until the worker is ready";
  EXPECT_FALSE(WinIsWindowEnabled(ctx.menuWindow));
  // The welcome page gives the focus to the notebook while it is still disabled; neither the
  // frame becoming active nor the notebook's enabling when the worker is ready loses it, and
  // the user's arrow key turns to the calculator.
  dispatchPosted();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx.notebook);
  ASSERT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame)));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx.notebook) << "the frame's activation keeps it";
  startWorker();
  ASSERT_TRUE(dispatchUntil([&] { return WinIsWindowEnabled(ctx.notebook) == TRUE; }));
  const HWND worker = ctx.workerWindow;
  ASSERT_NE(worker, NULLHANDLE);
  EXPECT_EQ(test::widgetOf(worker), nullptr) << "an object window has no widget";
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx.notebook);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(ctx.currentPageIndex, ULONG{PAGE_CALCULATOR});

  const auto lineColor = [&] {
    return test::widgetOf(ctx.messageLine)->palette().color(QPalette::Text);
  };
  QString midTaskText;
  QColor midTaskColor;
  ctx.watchMidTask = [&] {
    midTaskText = qobject_cast<QLineEdit*>(test::widgetOf(ctx.messageLine))->text();
    midTaskColor = lineColor();
  };

  // The user turns to the schedule page; the client disables the interface and posts the task.
  ASSERT_NE(tab("Schedule"), nullptr);
  tab("Schedule")->click();
  EXPECT_FALSE(WinIsWindowEnabled(ctx.notebook));
  ASSERT_TRUE(dispatchUntil([&] { return WinIsWindowEnabled(ctx.notebook) == TRUE; }));

  // What the worker wrote is in the widgets of the user-interface thread.
  EXPECT_EQ(qobject_cast<QLineEdit*>(test::widgetOf(ctx.messageLine))->text(), "Task complete.");
  const HWND label = WinWindowFromID(page(PAGE_CALCULATOR), IDC_DESCRIPTION_LABEL);
  EXPECT_EQ(qobject_cast<QLabel*>(test::widgetOf(label))->text(), "24 payments:");
  EXPECT_EQ(statusLine(), "All values are valid.");
  auto* view = test::widgetOf(ctx.scheduleContainer)->findChild<QTableView*>("rightPane");
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->model()->rowCount(), 24);
  EXPECT_EQ(view->model()->data(view->model()->index(0, 0)).toString(), "01/15/2027");
  EXPECT_EQ(view->model()->data(view->model()->index(23, 0)).toString(), "12/15/2028");
  EXPECT_EQ(view->model()->data(view->model()->index(23, 1)).toString(), "888.49");
  EXPECT_TRUE(WinIsWindowEnabled(ctx.menuWindow));
  EXPECT_TRUE(test::widgetOf(ctx.notebook)->isEnabled());
  EXPECT_TRUE(test::widgetOf(ctx.scheduleContainer)->isEnabled());
  EXPECT_EQ(alarms, (std::vector<ULONG>{WA_NOTE}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx.notebook)
      << "the tab took the focus, and disabling the notebook for the task did not move it";
  EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(ctx.notebook));
  EXPECT_EQ(ctx.linesSeenByPage, 24u) << "the worker answered while it waited for the page";
  EXPECT_EQ(midTaskText, "Computing Schedule...");
  ULONG red = 0;
  ASSERT_TRUE(pm::colorOfIndex(CLR_RED, &red));
  EXPECT_EQ(midTaskColor, QColor(QRgb(red))) << "the worker's progress shows in red";
  EXPECT_EQ(lineColor(), QColor(Qt::black)) << "and in black again once the task is done";

  test::widgetOf(frame)->close();
  const QMSG quit = messageLoop(ctx.anchor);
  EXPECT_NE(LONGFROMMP(quit.mp1), kGaveUp) << "the worker's end ended the loop";
  EXPECT_TRUE(waitThread(ctx.workerThread));
  ctx.workerThread = 0;
  EXPECT_FALSE(WinIsWindow(ctx.anchor, worker));

  const HWND client = ctx.clientWindow;
  const HWND calculator = page(PAGE_CALCULATOR);
  const ULONG turned = notification(ID_NOTEBOOK, BKN_PAGESELECTED);
  EXPECT_EQ(entriesOf({client}), (Log{{client, WM_CREATE, 0, 0},
                                      {client, WM_CONTROL, turned, pageId(PAGE_WELCOME)},
                                      {client, UM_WORKER_READY, 0, 0},
                                      {client, WM_CONTROL, turned, pageId(PAGE_CALCULATOR)},
                                      {client, WM_CONTROL, turned, pageId(PAGE_SCHEDULE)},
                                      {client, UM_TASK_DONE, 0, 0},
                                      {client, WM_CLOSE, 0, 0},
                                      {client, UM_WORKER_ENDED, 0, 0}}));
  EXPECT_EQ(entriesOf({worker}), (Log{{worker, WM_CREATE, 0, 0},
                                      {worker, UM_QUERY_LINES, 0, 0},
                                      {worker, UM_BUILD_SCHEDULES, FALSE, 0},
                                      {worker, UM_QUERY_LINES, 24, 0},
                                      {worker, WM_CLOSE, 0, 0},
                                      {worker, WM_DESTROY, 0, 0}}));
  // Both threads were sending to each other at once: the worker's reload of the page, and inside
  // it the page's question, answered before the task ended.
  const Log crossing = entriesOf({client, worker, calculator});
  const auto task = indexOf(crossing, {worker, UM_BUILD_SCHEDULES, FALSE, 0});
  const auto reload = indexOf(crossing, {calculator, UM_RELOAD, 0, 0}, task);
  const auto answer = indexOf(crossing, {worker, UM_QUERY_LINES, 24, 0});
  const auto done = indexOf(crossing, {client, UM_TASK_DONE, 0, 0});
  EXPECT_GE(task, 0);
  EXPECT_LT(task, reload);
  EXPECT_LT(reload, answer);
  EXPECT_LT(answer, done);
  EXPECT_EQ(ctx.wrongThread, 0) << "every procedure ran on its own window's thread";
  endProgram();
}

TEST_F(ProgramShape, ClearGoesThroughTheWorkerAndTheFocusStaysOnTheButton) {
  ctx.withWorker = true;
  startWorker();
  const HWND calculator = openCalculatorPage();
  ASSERT_NE(calculator, NULLHANDLE);
  const HWND amount = WinWindowFromID(calculator, IDC_AMOUNT);
  const HWND clear = WinWindowFromID(calculator, DID_CLEAR);
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), amount);

  // The user types an amount and presses "~Clear" with its mnemonic; the page disables the
  // interface while the worker clears, and gets it back with the focus where it was.
  test::MessageLog::instance().clear();
  QTest::keyClicks(test::inputWidgetOf(amount), "5");
  QTest::keyClick(test::inputWidgetOf(amount), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), clear);
  const Logged done{ctx.clientWindow, UM_TASK_DONE, 0, 0};
  ASSERT_TRUE(dispatchUntil([&] { return indexOf(entriesOf({ctx.clientWindow}), done) >= 0; }));
  const HWND worker = ctx.workerWindow;
  const auto note = [&](USHORT id, USHORT code) {
    return Logged{calculator, WM_CONTROL, notification(id, code), 0};
  };
  EXPECT_EQ(entriesOf({amount, calculator, worker, ctx.clientWindow}),
            (Log{{amount, WM_CHAR, '5', TRUE},
                 note(IDC_AMOUNT, EN_CHANGE),
                 note(IDC_AMOUNT, EN_KILLFOCUS),
                 note(IDC_AMOUNT, EN_CHANGE),
                 {calculator, WM_COMMAND, DID_CLEAR, CMDSRC_PUSHBUTTON},
                 {worker, UM_CLEAR, FALSE, 0},
                 note(IDC_AMOUNT, EN_CHANGE),
                 note(IDC_RATE, EN_CHANGE),
                 done}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), clear) << "disabling for the task did not move it";
  EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(clear)) << "and keys reach it again";
  EXPECT_EQ(qobject_cast<QLineEdit*>(test::inputWidgetOf(amount))->text(), "0.00");
  EXPECT_EQ(ctx.enteredAmounts, (std::vector<std::string>{"5"}));

  test::widgetOf(frame)->close();
  EXPECT_NE(LONGFROMMP(messageLoop(ctx.anchor).mp1), kGaveUp);
  EXPECT_TRUE(waitThread(ctx.workerThread));
  ctx.workerThread = 0;
  EXPECT_EQ(ctx.wrongThread, 0);
  endProgram();
}

TEST_F(ProgramShape, CalculatorPageKeysGoThroughTheSubclassAndTabNotifiesInOrder) {
  const HWND calculator = openCalculatorPage();
  ASSERT_NE(calculator, NULLHANDLE);
  const HWND amount = WinWindowFromID(calculator, IDC_AMOUNT);
  const HWND months = WinWindowFromID(calculator, IDC_PERIOD_MONTHS);
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), amount);

  test::MessageLog::instance().clear();
  QTest::keyClicks(test::inputWidgetOf(amount), "12x3");
  QTest::keyClick(test::inputWidgetOf(amount), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), months);
  EXPECT_EQ(qobject_cast<QLineEdit*>(test::inputWidgetOf(amount))->text(), "123.00")
      << "the commit wrote the figure back while the focus moved on";
  QTest::keyClick(test::inputWidgetOf(months), Qt::Key_Up);
  QTest::keyClick(test::inputWidgetOf(months), Qt::Key_Tab);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), amount);
  QTest::keyClicks(test::inputWidgetOf(amount), "7");
  QTest::keyClick(test::inputWidgetOf(amount), Qt::Key_Tab);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(calculator, IDC_RATE));
  dispatchPosted();

  const auto note = [&](USHORT id, USHORT code) {
    return Logged{calculator, WM_CONTROL, notification(id, code), 0};
  };
  EXPECT_EQ(entriesOf({calculator, amount}), (Log{{amount, WM_CHAR, '1', TRUE},
                                                  note(IDC_AMOUNT, EN_CHANGE),
                                                  {amount, WM_CHAR, '2', TRUE},
                                                  note(IDC_AMOUNT, EN_CHANGE),
                                                  {amount, WM_CHAR, 'x', FALSE},
                                                  {amount, WM_CHAR, '3', TRUE},
                                                  note(IDC_AMOUNT, EN_CHANGE),
                                                  note(IDC_AMOUNT, EN_KILLFOCUS),
                                                  note(IDC_AMOUNT, EN_CHANGE),
                                                  note(IDC_PERIOD_MONTHS, SPBN_SETFOCUS),
                                                  note(IDC_PERIOD_MONTHS, SPBN_UPARROW),
                                                  note(IDC_PERIOD_MONTHS, SPBN_ENDSPIN),
                                                  note(IDC_PERIOD_MONTHS, SPBN_KILLFOCUS),
                                                  note(IDC_AMOUNT, EN_SETFOCUS),
                                                  {amount, WM_CHAR, '7', TRUE},
                                                  note(IDC_AMOUNT, EN_CHANGE),
                                                  note(IDC_AMOUNT, EN_KILLFOCUS),
                                                  note(IDC_AMOUNT, EN_CHANGE),
                                                  note(IDC_RATE, EN_SETFOCUS)}));
  EXPECT_EQ(ctx.enteredAmounts, (std::vector<std::string>{"123", "7"}))
      << "the letter never reached the field, and the selected text was typed over";
  EXPECT_EQ(alarms, (std::vector<ULONG>{WA_WARNING}));
  EXPECT_EQ(ctx.months, (std::vector<LONG>{1, 1})) << "the end of the spin and leaving it";
  char text[16];
  WinQueryWindowText(amount, sizeof text, text);
  EXPECT_STREQ(text, "7.00");

  // File Exit sends the close to the client, and the loop ends.
  QAction* exit = nullptr;
  for (auto* a : test::widgetOf(ctx.menuWindow)->findChildren<QAction*>())
    if (a->text() == QLatin1String("E&xit")) exit = a;
  ASSERT_NE(exit, nullptr);
  exit->trigger();
  const QMSG quit = messageLoop(ctx.anchor);
  EXPECT_NE(LONGFROMMP(quit.mp1), kGaveUp);
  EXPECT_EQ(ctx.wrongThread, 0);
  endProgram();
}

TEST_F(ProgramShape, AltUpFromAListReachesTheTabsAndAltDownGoesBackIntoThePage) {
  frame = createMainWindow(ctx);
  ASSERT_NE(frame, NULLHANDLE);
  ASSERT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame)));
  dispatchPosted();
  for (int turn = 0; turn < 2; ++turn)
    QTest::keyClick(test::inputWidgetOf(ctx.notebook), Qt::Key_PageDown, Qt::ControlModifier);
  dispatchPosted();
  const HWND settings = page(PAGE_SETTINGS);
  const HWND names = WinWindowFromID(settings, IDC_NAMED_SETTINGS);
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), names) << "the settings page took the focus";

  test::MessageLog::instance().clear();
  QTest::keyClick(test::inputWidgetOf(names), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx.notebook);
  auto* list = qobject_cast<QComboBox*>(test::widgetOf(names));
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->view()->isVisible()) << "the key went to the tabs, not to the list";
  QTest::keyClick(test::inputWidgetOf(ctx.notebook), Qt::Key_Down, Qt::AltModifier);
  dispatchPosted();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), names);
  EXPECT_EQ(entriesOf({names, ctx.notebook, settings}), (Log{{names, WM_CHAR, VK_UP, 0},
                                                             {ctx.notebook, WM_CHAR, VK_DOWN, 0},
                                                             {settings, UM_ACTIVATE, 0, 0}}));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(ctx.notebook, BKM_QUERYPAGEID, nullptr, nullptr)),
            pageId(PAGE_SETTINGS))
      << "the arrows with Alt held turn no page";

  test::widgetOf(frame)->close();
  EXPECT_NE(LONGFROMMP(messageLoop(ctx.anchor).mp1), kGaveUp);
  endProgram();
}

}  // namespace
