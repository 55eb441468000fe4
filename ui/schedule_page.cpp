#include "ui/schedule_page.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/edit_index.h"
#include "engine/extra_payment.h"
#include "engine/loan.h"
#include "engine/schedule.h"
#include "engine/text_encoding.h"
#include "platform/gpi/gpi.h"
#include "platform/help/help_manager.h"
#include "platform/resource/resource_access.h"
#include "platform/win/container.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/presentation_params.h"
#include "platform/win/system_classes.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/edit_payments_dialog.h"
#include "ui/failed_call.h"
#include "ui/figure_marks.h"
#include "ui/help_requests.h"
#include "ui/internal_messages.h"
#include "ui/main_window.h"
#include "ui/notebook_pages.h"
#include "ui/page_index.h"
#include "ui/resource_text.h"
#include "ui/schedule_view.h"
#include "ui/worker_tasks.h"

namespace {

constexpr int kColumnCount = 7;
constexpr LONG kTitleSize = 21;

enum class ColumnWidth { kDate, kTitle, kAutomatic };

struct ColumnRow {
  ULONG title;
  ULONG alignment;
  std::size_t offset;
  ColumnWidth width;
};

const ColumnRow kColumns[kColumnCount] = {
    {IDS_COLUMN_DATE, CFA_CENTER, offsetof(ScheduleRecord, dateText), ColumnWidth::kDate},
    {IDS_COLUMN_PAYMENT_NUMBER, CFA_CENTER, offsetof(ScheduleRecord, paymentNumberText),
     ColumnWidth::kTitle},
    {IDS_COLUMN_PAYMENT, CFA_RIGHT | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[0]),
     ColumnWidth::kAutomatic},
    {IDS_COLUMN_LATE_CHARGES, CFA_CENTER | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[1]),
     ColumnWidth::kAutomatic},
    {IDS_COLUMN_INTEREST, CFA_RIGHT | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[2]),
     ColumnWidth::kAutomatic},
    {IDS_COLUMN_SUM_OF_INTEREST, CFA_RIGHT | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[3]),
     ColumnWidth::kAutomatic},
    {IDS_COLUMN_BALANCE, CFA_RIGHT | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[4]),
     ColumnWidth::kAutomatic},
};

// The titles outlive the columns that point at them: the container keeps the addresses.
struct ColumnTitles {
  char text[kColumnCount][kTitleSize] = {};
};

ColumnTitles& titles() {
  static ColumnTitles t;
  return t;
}

std::string& containerTitle() {
  static std::string t;
  return t;
}

bool sendOk(HWND cnr, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return LONGFROMMR(WinSendMsg(cnr, msg, mp1, mp2)) != 0;
}

void setFont(HWND cnr) {
  if (!WinSetPresParam(cnr, PP_FONTNAMESIZE, static_cast<ULONG>(std::strlen(kScheduleFont) + 1),
                       const_cast<char*>(kScheduleFont)))
    reportFailedCall(*contextOf(WinQueryWindow(cnr, QW_PARENT)), "WinSetPresParam()",
                     "PP_FONTNAMESIZE");
}

// The page's own state. There is one schedule page, made again with each program's notebook,
// which starts the state afresh.
struct SchedulePageState {
  LONG width = 0;
  LONG height = 0;
  LONG splitBarPosition = 0;
  LONG charWidth = kDefaultScheduleCharWidth;
  HWND popupMenu = NULLHANDLE;
  // Not found by its id, which the popup menu, a child of the page too, shares.
  HWND container = NULLHANDLE;
};
SchedulePageState pageState;

void queryCharWidth(AppContext& ctx, HWND cnr) {
  FONTMETRICS fm{};
  const HPS ps = WinGetPS(cnr);
  const bool read = ps && GpiQueryFontMetrics(ps, sizeof fm, &fm);
  if (ps) WinReleasePS(ps);
  pageState.charWidth = read && fm.lAveCharWidth > 0 ? fm.lAveCharWidth : kDefaultScheduleCharWidth;
  if (!read) reportFailedCall(ctx, "GpiQueryFontMetrics()", "");
}

ULONG columnWidth(const ColumnRow& row, const char* title) {
  switch (row.width) {
    case ColumnWidth::kDate:
      return static_cast<ULONG>(pageState.charWidth * 55 / 4);
    case ColumnWidth::kTitle:
      return static_cast<ULONG>(titleColumnWidth(title, pageState.charWidth));
    case ColumnWidth::kAutomatic:
      break;
  }
  return 0;
}

bool setUpColumns(AppContext& ctx, HWND cnr) {
  auto* first = static_cast<PFIELDINFO>(
      WinSendMsg(cnr, CM_ALLOCDETAILFIELDINFO, MPFROMSHORT(kColumnCount), nullptr));
  if (!first) {
    reportFailedCall(ctx, "WinSendMsg()", "CM_ALLOCDETAILFIELDINFO");
    return false;
  }
  PFIELDINFO leftPaneLast = nullptr;
  int k = 0;
  for (PFIELDINFO f = first; f && k < kColumnCount; f = f->pNextFieldInfo, ++k) {
    const ColumnRow& row = kColumns[k];
    char* title = titles().text[k];
    WinLoadString(ctx.anchorBlock, ctx.resourceModule, row.title, kTitleSize, title);
    f->flData = CFA_STRING | CFA_SEPARATOR | CFA_HORZSEPARATOR | row.alignment;
    f->flTitle = CFA_CENTER | CFA_VCENTER;
    f->pTitleData = title;
    f->offStruct = static_cast<ULONG>(row.offset);
    f->cxWidth = columnWidth(row, title);
    if (k == 1) leftPaneLast = f;
  }
  FIELDINFOINSERT insert{sizeof insert, fieldOrder(CMA_END), FALSE, kColumnCount};
  if (!sendOk(cnr, CM_INSERTDETAILFIELDINFO, first, &insert))
    reportFailedCall(ctx, "WinSendMsg()", "CM_INSERTDETAILFIELDINFO");
  if (!sendOk(cnr, CM_INVALIDATEDETAILFIELDINFO, nullptr, nullptr))
    reportFailedCall(ctx, "WinSendMsg()", "CM_INVALIDATEDETAILFIELDINFO");
  CNRINFO info{};
  info.cb = sizeof info;
  info.pFieldInfoLast = leftPaneLast;
  if (!sendOk(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_PFIELDINFOLAST)))
    reportFailedCall(ctx, "WinSendMsg()", "CM_SETCNRINFO(Split Bar)");
  return true;
}

void setUpContainer(AppContext& ctx, HWND cnr) {
  setFont(cnr);
  queryCharWidth(ctx, cnr);
  containerTitle() = loadString(ctx.anchorBlock, ctx.resourceModule, IDS_SCHEDULE_TITLE);
  CNRINFO info{};
  info.cb = sizeof info;
  info.pszCnrTitle = containerTitle().data();
  info.flWindowAttr = CV_DETAIL | CA_CONTAINERTITLE | CA_TITLESEPARATOR | CA_TITLECENTER |
                      CA_DETAILSVIEWTITLES | CA_TITLEREADONLY;
  if (!sendOk(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_CNRTITLE | CMA_FLWINDOWATTR)))
    reportFailedCall(ctx, "WinSendMsg()", "CM_SETCNRINFO(Detail)");
  setUpColumns(ctx, cnr);
  // The lines keep the engine's point, which the reports and files share; the module's marks
  // are the container's to show.
  const FigureMarks marks = ModuleFigureMarks(ctx);
  if (!sendOk(cnr, CM_SETFIGUREMARKS,
              MPFROM2SHORT(static_cast<unsigned char>(marks.decimal),
                           static_cast<unsigned char>(marks.group)),
              nullptr))
    reportFailedCall(ctx, "WinSendMsg()", "CM_SETFIGUREMARKS");
}

MRESULT createPage(HWND hwnd, AppContext* ctx) {
  if (!ctx) return MRFROMLONG(TRUE);
  WinSetWindowPtr(hwnd, 0, ctx);
  notePageWindow(*ctx, PAGE_SCHEDULE, hwnd);
  pageState = SchedulePageState{};
  // Not visible until the first WM_SIZE gives it the page's size.
  const HWND cnr = WinCreateWindow(
      hwnd, WC_CONTAINER, "", CCS_EXTENDSEL | CCS_AUTOPOSITION | CCS_READONLY | CCS_MINIRECORDCORE,
      0, 0, 0, 0, hwnd, HWND_TOP, ID_SCHEDULE_CONTAINER, nullptr, nullptr);
  if (!cnr) return MRFROMLONG(TRUE);
  pageState.container = cnr;
  setUpContainer(*ctx, cnr);
  return nullptr;
}

LONG columnWidthAt(HWND cnr, PFIELDINFO* cursor, USHORT cma) {
  const MRESULT r = WinSendMsg(cnr, CM_QUERYDETAILFIELDINFO, *cursor, MPFROMSHORT(cma));
  *cursor = (r && r != reinterpret_cast<MRESULT>(-1)) ? static_cast<PFIELDINFO>(r) : nullptr;
  return *cursor ? static_cast<LONG>((*cursor)->cxWidth) : 0;
}

void placeSplitBar(AppContext& ctx) {
  const HWND cnr = scheduleContainerOf(ctx);
  PFIELDINFO f = nullptr;
  const LONG first = columnWidthAt(cnr, &f, CMA_FIRST);
  if (!f) return;
  const LONG second = columnWidthAt(cnr, &f, CMA_NEXT);
  if (!f) return;
  pageState.splitBarPosition =
      splitBarPositionFor(first, second, pageState.width, pageState.charWidth);
  CNRINFO info{};
  info.cb = sizeof info;
  info.xVertSplitbar = pageState.splitBarPosition;
  if (!sendOk(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_XVERTSPLITBAR)))
    reportFailedCall(ctx, "WinSendMsg()", "CM_SETCNRINFO(Split Bar)");
}

void sizePage(AppContext& ctx, MPARAM mp2) {
  pageState.width = SHORT1FROMMP(mp2);
  pageState.height = SHORT2FROMMP(mp2);
  WinSetWindowPos(scheduleContainerOf(ctx), NULLHANDLE, 0, 0, pageState.width, pageState.height,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW);
  placeSplitBar(ctx);
}

// ---- Editing payments ------------------------------------------------------------------------

bool isRecord(MRESULT r) {
  return r != nullptr && r != reinterpret_cast<MRESULT>(-1);
}

void noPaymentSelected(const AppContext& ctx) {
  const std::string message =
      loadString(ctx.anchorBlock, ctx.resourceModule, IDS_NO_PAYMENT_SELECTED, kLongTextSize);
  WinMessageBox(HWND_DESKTOP, mainWindowOf(ctx), message.c_str(), ctx.appTitle.c_str(), 0,
                MB_OK | MB_INFORMATION | MB_MOVEABLE);
}

// A new parameter block: the payment as it stands, for payment n.
std::unique_ptr<PaymentEdit> newEdit(const Loan& loan, std::int32_t n) {
  auto edit = std::make_unique<PaymentEdit>();
  edit->lateCharge = 0.0;
  edit->kind = kEditPaymentX1;
  edit->scheduledPayment = loan.payment;
  edit->plannedPayment = loan.payment;
  edit->paymentNumber = n;
  edit->next = nullptr;
  return edit;
}

// The loan's edit of payment n copied, or a new block for it.
std::unique_ptr<PaymentEdit> editFor(Loan& loan, std::int32_t n) {
  if (const PaymentEdit* existing = findEdit(loan, n)) {
    auto copy = std::make_unique<PaymentEdit>(*existing);
    copy->next = nullptr;
    return copy;
  }
  return newEdit(loan, n);
}

// The payment numbers of the selected records, or of every record, in the container's order.
std::vector<std::int32_t> paymentsOf(HWND cnr, bool selectedOnly) {
  std::vector<std::int32_t> numbers;
  const auto next = [&](MRESULT r) {
    if (selectedOnly)
      return WinSendMsg(cnr, CM_QUERYRECORDEMPHASIS, r ? r : recordOrder(CMA_FIRST),
                        MPFROMSHORT(CRA_SELECTED));
    return WinSendMsg(cnr, CM_QUERYRECORD, r,
                      MPFROM2SHORT(r ? CMA_NEXT : CMA_FIRST, CMA_ITEMORDER));
  };
  for (MRESULT r = next(nullptr); isRecord(r); r = next(r)) {
    const ScheduleLine* line = static_cast<const ScheduleRecord*>(r)->line;
    if (line && line->kind == kPaymentLine) numbers.push_back(line->paymentNumber);
  }
  return numbers;
}

// The number of the view's last payment line (the schedule's last payment), 0 without one.
std::int32_t lastPaymentOf(HWND cnr) {
  for (MRESULT r = WinSendMsg(cnr, CM_QUERYRECORD, nullptr, MPFROM2SHORT(CMA_LAST, CMA_ITEMORDER));
       isRecord(r); r = WinSendMsg(cnr, CM_QUERYRECORD, r, MPFROM2SHORT(CMA_PREV, CMA_ITEMORDER))) {
    const ScheduleLine* line = static_cast<const ScheduleRecord*>(r)->line;
    if (line && line->kind == kPaymentLine) return line->paymentNumber;
  }
  return 0;
}

// "This payment and every later one": from the first of `payments` to the schedule's last.
std::vector<std::int32_t> laterPayments(const std::vector<std::int32_t>& payments,
                                        std::int32_t last) {
  if (payments.empty()) return {};
  return paymentsFrom(*std::min_element(payments.begin(), payments.end()), last);
}

// Runs the dialog on a block of the page's own and hands it to the worker on "~Ok".
void editAndPost(AppContext& ctx, HWND page, std::unique_ptr<PaymentEdit> edit, ULONG task,
                 std::vector<std::int32_t> payments) {
  const std::int32_t last = lastPaymentOf(scheduleContainerOf(ctx));
  std::vector<std::int32_t> later = laterPayments(payments, last);
  const EditReach reach = runEditPayments(ctx, page, *edit, std::move(payments), last);
  if (reach == EditReach::kCancelled) return;
  auto* request = static_cast<EditRequest*>(postedEditRequest(ctx, *edit, task == UM_EDIT_ALL));
  if (reach == EditReach::kEveryLaterPayment) request->laterPayments = std::move(later);
  if (!postWorkerTask(ctx, task, request)) delete request;
}

// Enter (or a double click) on a record: that payment's own edit, changed in place, and with
// "every later one" given to the later payments too.
void editEnteredLine(AppContext& ctx, HWND page, const NOTIFYRECORDENTER* entered) {
  // Enter on the empty area of the container carries no record and edits nothing.
  if (!entered || !entered->pRecord) return;
  const auto* record = reinterpret_cast<const ScheduleRecord*>(entered->pRecord);
  if (!record->line || record->line->kind != kPaymentLine) {
    noPaymentSelected(ctx);
    return;
  }
  Loan& loan = *ctx.documents.loan;
  const std::int32_t n = record->line->paymentNumber;
  PaymentEdit* existing = findEdit(loan, n);
  std::unique_ptr<PaymentEdit> made = existing ? nullptr : newEdit(loan, n);
  PaymentEdit& edit = existing ? *existing : *made;
  const std::int32_t last = lastPaymentOf(scheduleContainerOf(ctx));
  const EditReach reach = runEditPayments(ctx, page, edit, {n}, last);
  if (reach == EditReach::kCancelled) return;
  if (made) appendEditCopy(loan, *made);
  if (reach == EditReach::kEveryLaterPayment) {
    const PaymentEdit given = edit;
    editPayments(loan, given, paymentsFrom(n, last));
  }
  loan.changed = true;
  loan.markRepaymentStale();
  postWorkerTask(ctx, UM_BUILD_REPAYMENT);
}

// The dialog starts from the first selected payment's edit and names every payment it changes.
void editSelected(AppContext& ctx, HWND page) {
  std::vector<std::int32_t> selected = paymentsOf(scheduleContainerOf(ctx), true);
  if (selected.empty()) {
    noPaymentSelected(ctx);
    return;
  }
  const std::int32_t first = selected.front();
  editAndPost(ctx, page, editFor(*ctx.documents.loan, first), UM_EDIT_SELECTED,
              std::move(selected));
}

void showPopupMenu(AppContext& ctx, HWND page) {
  POINTL at{};
  WinQueryPointerPos(HWND_DESKTOP, &at);
  if (!pageState.popupMenu)
    pageState.popupMenu = WinLoadMenu(page, ctx.resourceModule, MENU_SCHEDULE_POPUP);
  if (!pageState.popupMenu) return;
  WinPopupMenu(HWND_DESKTOP, page, pageState.popupMenu, at.x, at.y, 0,
               PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_KEYBOARD);
}

MRESULT containerNotice(AppContext& ctx, HWND page, MPARAM mp1, MPARAM mp2) {
  if (SHORT1FROMMP(mp1) != ID_SCHEDULE_CONTAINER) return nullptr;
  switch (SHORT2FROMMP(mp1)) {
    case CN_ENTER:
      editEnteredLine(ctx, page, static_cast<const NOTIFYRECORDENTER*>(mp2));
      break;
    case CN_HELP:
      displayHelp(page, HELP_SCHEDULE_PAGE);
      break;
    case CN_CONTEXTMENU:
      showPopupMenu(ctx, page);
      break;
    default:
      break;
  }
  return nullptr;
}

// A task that takes the view's selection with it.
void postSelectionTask(AppContext& ctx, ULONG task) {
  const MPARAM selection = postedSelection(ctx);
  if (!postWorkerTask(ctx, task, selection)) delete static_cast<ViewSelection*>(selection);
}

void popupCommand(AppContext& ctx, HWND page, USHORT id) {
  switch (id) {
    case IDM_DESELECT:
      postSelectionTask(ctx, UM_DESELECT_ALL);
      break;
    case IDM_EDIT:
      editSelected(ctx, page);
      break;
    case IDM_EDIT_ALL:
      editAndPost(ctx, page, newEdit(*ctx.documents.loan, 1), UM_EDIT_ALL,
                  paymentsOf(scheduleContainerOf(ctx), false));
      break;
    case IDM_RESET:
      postSelectionTask(ctx, UM_RESET_PAYMENTS);
      break;
    default:
      break;
  }
}

}  // namespace

LONG titleColumnWidth(const char* title, LONG charWidth) {
  const std::string_view text(title);
  LONG characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters)
    at += std::max<std::size_t>(1, utf8CharacterLength(text, at));
  return charWidth * characters * 5 / 4;
}

LONG splitBarPositionFor(LONG firstWidth, LONG secondWidth, LONG pageWidth, LONG charWidth) {
  // The sum is taken in 16 bits, as the widths are.
  const auto sum = static_cast<USHORT>(firstWidth + secondWidth);
  if (sum == 0) return pageWidth / 2;
  return sum + 5 * charWidth;
}

HWND scheduleContainerOf(const AppContext& ctx) {
  return madePage(ctx, PAGE_SCHEDULE) ? pageState.container : NULLHANDLE;
}

MRESULT SchedulePageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return createPage(hwnd, static_cast<AppContext*>(mp1));
  AppContext* ctx = contextOf(hwnd);
  if (!ctx) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_SIZE:
      sizePage(*ctx, mp2);
      return nullptr;
    case UM_ACTIVATE:
      WinSetFocus(HWND_DESKTOP, scheduleContainerOf(*ctx));
      return nullptr;
    case WM_CONTROL:
      return containerNotice(*ctx, hwnd, mp1, mp2);
    case WM_COMMAND:
      // The documents are the worker's while a task is pending.
      if (!tasksPending(*ctx)) popupCommand(*ctx, hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_INITMENU:
      sendToHelp(hwnd, HM_SET_ACTIVE_WINDOW, MPFROMHWND(hwnd), MPFROMHWND(hwnd));
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, WinQueryFocus(HWND_DESKTOP) == scheduleContainerOf(*ctx)
                            ? HELP_SCHEDULE_PAGE
                            : HELP_SCHEDULE_POPUP);
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
