#include "ui/schedule_page.h"

#include <algorithm>
#include <cctype>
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
#include "platform/win/alarm.h"
#include "platform/win/button.h"
#include "platform/win/container.h"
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
#include "ui/schedule_summary.h"
#include "ui/schedule_view.h"
#include "ui/worker_tasks.h"

namespace {

constexpr int kColumnCount = 11;
constexpr LONG kTitleSize = 21;

enum class ColumnWidth { kDate, kTitle, kAutomatic };
// Which views show a column: the date and the payment number show in every one.
enum class ColumnSet { kEvery, kPlanned, kOriginal };

struct ColumnRow {
  ULONG title;
  // The title beside the other schedule's columns, in the side-by-side view; 0: the same.
  ULONG besideTitle;
  ULONG alignment;
  std::size_t offset;
  ColumnWidth width;
  ColumnSet set;
};

// The planned columns come first, in the places they have always had; the original loan's
// follow them and are hidden in the planned view.
const ColumnRow kColumns[kColumnCount] = {
    {IDS_COLUMN_DATE, 0, CFA_CENTER, offsetof(ScheduleRecord, dateText), ColumnWidth::kDate,
     ColumnSet::kEvery},
    {IDS_COLUMN_PAYMENT_NUMBER, 0, CFA_CENTER, offsetof(ScheduleRecord, paymentNumberText),
     ColumnWidth::kTitle, ColumnSet::kEvery},
    {IDS_COLUMN_PAYMENT, 0, CFA_RIGHT | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[0]),
     ColumnWidth::kAutomatic, ColumnSet::kPlanned},
    {IDS_COLUMN_LATE_CHARGES, 0, CFA_CENTER | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[1]),
     ColumnWidth::kAutomatic, ColumnSet::kPlanned},
    {IDS_COLUMN_INTEREST, 0, CFA_RIGHT | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[2]),
     ColumnWidth::kAutomatic, ColumnSet::kPlanned},
    {IDS_COLUMN_SUM_OF_INTEREST, 0, CFA_RIGHT | CFA_FIGURE,
     offsetof(ScheduleRecord, columnTexts[3]), ColumnWidth::kAutomatic, ColumnSet::kPlanned},
    {IDS_COLUMN_BALANCE, 0, CFA_RIGHT | CFA_FIGURE, offsetof(ScheduleRecord, columnTexts[4]),
     ColumnWidth::kAutomatic, ColumnSet::kPlanned},
    {IDS_COLUMN_PAYMENT, IDS_COLUMN_ORIGINAL_PAYMENT, CFA_RIGHT | CFA_FIGURE,
     offsetof(ScheduleRecord, originalTexts[0]), ColumnWidth::kAutomatic, ColumnSet::kOriginal},
    {IDS_COLUMN_INTEREST, IDS_COLUMN_ORIGINAL_INTEREST, CFA_RIGHT | CFA_FIGURE,
     offsetof(ScheduleRecord, originalTexts[1]), ColumnWidth::kAutomatic, ColumnSet::kOriginal},
    {IDS_COLUMN_SUM_OF_INTEREST, IDS_COLUMN_ORIGINAL_INTEREST_SUM, CFA_RIGHT | CFA_FIGURE,
     offsetof(ScheduleRecord, originalTexts[2]), ColumnWidth::kAutomatic, ColumnSet::kOriginal},
    {IDS_COLUMN_BALANCE, IDS_COLUMN_ORIGINAL_BALANCE, CFA_RIGHT | CFA_FIGURE,
     offsetof(ScheduleRecord, originalTexts[3]), ColumnWidth::kAutomatic, ColumnSet::kOriginal},
};

bool shows(ColumnSet set, ScheduleViewChoice view) {
  switch (set) {
    case ColumnSet::kEvery:
      return true;
    case ColumnSet::kPlanned:
      return view != ScheduleViewChoice::kOriginal;
    case ColumnSet::kOriginal:
      return view != ScheduleViewChoice::kPlanned;
  }
  return true;
}

// The view's radio button, its text and the container's title in that view.
struct ViewRow {
  ScheduleViewChoice view;
  USHORT id;
  ULONG text;
  ULONG containerTitle;
};

const ViewRow kViews[] = {
    {ScheduleViewChoice::kPlanned, IDC_VIEW_PLANNED, IDS_VIEW_PLANNED, IDS_SCHEDULE_TITLE},
    {ScheduleViewChoice::kOriginal, IDC_VIEW_ORIGINAL, IDS_VIEW_ORIGINAL, IDS_ORIGINAL_TITLE},
    {ScheduleViewChoice::kBoth, IDC_VIEW_BOTH, IDS_VIEW_BOTH, IDS_SCHEDULE_BOTH_TITLE},
};

// The titles outlive the columns that point at them: the container keeps the addresses.
struct ColumnTitles {
  char text[kColumnCount][kTitleSize] = {};
  char beside[kColumnCount][kTitleSize] = {};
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
  LONG lineHeight = kDefaultScheduleLineHeight;
  HWND popupMenu = NULLHANDLE;
  ScheduleViewChoice view = ScheduleViewChoice::kPlanned;
  HWND viewButtons[std::size(kViews)] = {};
  // The buttons' mnemonics, lower case (0 for none).
  char mnemonics[std::size(kViews)] = {};
  HWND summary = NULLHANDLE;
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
  pageState.lineHeight =
      read && fm.lMaxBaselineExt > 0 ? fm.lMaxBaselineExt : kDefaultScheduleLineHeight;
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
    WinLoadString(ctx.anchorBlock, ctx.resourceModule,
                  row.besideTitle ? row.besideTitle : row.title, kTitleSize, titles().beside[k]);
    f->flData = CFA_STRING | CFA_SEPARATOR | CFA_HORZSEPARATOR | row.alignment |
                (shows(row.set, pageState.view) ? 0 : CFA_INVISIBLE);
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

LONG columnWidthAt(HWND cnr, PFIELDINFO* cursor, USHORT cma) {
  const MRESULT r = WinSendMsg(cnr, CM_QUERYDETAILFIELDINFO, *cursor, MPFROMSHORT(cma));
  *cursor = (r && r != reinterpret_cast<MRESULT>(-1)) ? static_cast<PFIELDINFO>(r) : nullptr;
  return *cursor ? static_cast<LONG>((*cursor)->cxWidth) : 0;
}

// ---- The choice of view and the summary -------------------------------------------------------

const ViewRow& rowOf(ScheduleViewChoice view) {
  for (const ViewRow& row : kViews)
    if (row.view == view) return row;
  return kViews[0];
}

char mnemonicIn(const std::string& text) {
  const std::size_t at = text.find('~');
  if (at == std::string::npos || at + 1 >= text.size()) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
}

void showPageStatus(const AppContext& ctx, ULONG id) {
  const std::string status = loadString(ctx.anchorBlock, ctx.resourceModule, id);
  setPageStatus(ctx, PAGE_SCHEDULE, status.c_str());
}

// In the original loan's view the status says why payments are not edited there.
void showViewStatus(const AppContext& ctx) {
  if (pageState.view == ScheduleViewChoice::kOriginal)
    showPageStatus(ctx, IDS_ORIGINAL_NOT_EDITED);
  else
    showPageStatus(ctx, scheduleViewCurrent(ctx) ? IDS_ALL_VALUES_VALID : IDS_NEEDS_RECALCULATION);
}

// The columns of the view shown, the others hidden, titled for the view.
void showViewColumns(AppContext& ctx) {
  const HWND cnr = scheduleContainerOf(ctx);
  const bool beside = pageState.view == ScheduleViewChoice::kBoth;
  PFIELDINFO f = nullptr;
  columnWidthAt(cnr, &f, CMA_FIRST);
  for (int k = 0; f && k < kColumnCount; ++k, columnWidthAt(cnr, &f, CMA_NEXT)) {
    const ColumnRow& row = kColumns[k];
    f->flData = (f->flData & ~CFA_INVISIBLE) | (shows(row.set, pageState.view) ? 0 : CFA_INVISIBLE);
    f->pTitleData = beside ? titles().beside[k] : titles().text[k];
  }
  if (!sendOk(cnr, CM_INVALIDATEDETAILFIELDINFO, nullptr, nullptr))
    reportFailedCall(ctx, "WinSendMsg()", "CM_INVALIDATEDETAILFIELDINFO");
  containerTitle() =
      loadString(ctx.anchorBlock, ctx.resourceModule, rowOf(pageState.view).containerTitle);
  CNRINFO info{};
  info.cb = sizeof info;
  info.pszCnrTitle = containerTitle().data();
  if (!sendOk(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_CNRTITLE)))
    reportFailedCall(ctx, "WinSendMsg()", "CM_SETCNRINFO(Title)");
}

void chooseView(AppContext& ctx, ScheduleViewChoice view) {
  for (std::size_t k = 0; k < std::size(kViews); ++k)
    WinSendMsg(pageState.viewButtons[k], BM_SETCHECK, MPFROMSHORT(kViews[k].view == view), nullptr);
  if (view == pageState.view) return;
  pageState.view = view;
  showViewColumns(ctx);
  showViewStatus(ctx);
}

// Alt with a view's mnemonic chooses that view, from the table as from its buttons.
bool chooseViewByKey(AppContext& ctx, MPARAM mp1, MPARAM mp2) {
  const USHORT fs = CHARMSG_FS(mp1);
  if (!(fs & KC_ALT) || (fs & (KC_KEYUP | KC_CTRL)) || !(fs & KC_CHAR)) return false;
  const USHORT ch = CHARMSG_CHR(mp2);
  if (ch >= 128) return false;
  const char key = static_cast<char>(std::tolower(ch));
  for (std::size_t k = 0; k < std::size(kViews); ++k)
    if (key && pageState.mnemonics[k] == key) {
      WinSetFocus(HWND_DESKTOP, pageState.viewButtons[k]);
      chooseView(ctx, kViews[k].view);
      return true;
    }
  return false;
}

void showSummary(const AppContext& ctx) {
  const std::string text = ScheduleSummaryText(ctx.anchorBlock, ctx.resourceModule,
                                               ModuleFigureMarks(ctx), *ctx.documents.loan);
  WinSetWindowText(pageState.summary, text.c_str());
  // With nothing to say it is not there, for assistive technology neither.
  WinShowWindow(pageState.summary, !text.empty());
}

void createViewControls(AppContext& ctx, HWND page) {
  for (std::size_t k = 0; k < std::size(kViews); ++k) {
    const std::string text = loadString(ctx.anchorBlock, ctx.resourceModule, kViews[k].text);
    pageState.mnemonics[k] = mnemonicIn(text);
    const ULONG group = k == 0 ? WS_GROUP : 0;
    pageState.viewButtons[k] = WinCreateWindow(
        page, WC_BUTTON, text.c_str(), WS_VISIBLE | WS_TABSTOP | group | BS_AUTORADIOBUTTON, 0, 0,
        0, 0, page, HWND_BOTTOM, kViews[k].id, nullptr, nullptr);
    setFont(pageState.viewButtons[k]);
  }
  // Its group ends the buttons'.
  pageState.summary =
      WinCreateWindow(page, WC_STATIC, "", WS_GROUP | SS_TEXT | DT_LEFT | DT_WORDBREAK, 0, 0, 0, 0,
                      page, HWND_BOTTOM, IDC_SCHEDULE_SUMMARY, nullptr, nullptr);
  setFont(pageState.summary);
  WinSendMsg(pageState.viewButtons[0], BM_SETCHECK, MPFROMSHORT(TRUE), nullptr);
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
  createViewControls(*ctx, hwnd);
  showSummary(*ctx);
  return nullptr;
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

// The choice of view in a row above the table, the summary below it in two lines' room; the
// table takes the rest.
void sizePage(AppContext& ctx, MPARAM mp2) {
  pageState.width = SHORT1FROMMP(mp2);
  pageState.height = SHORT2FROMMP(mp2);
  const LONG line = pageState.lineHeight;
  const LONG choiceHeight = line + 8;
  const LONG summaryHeight = 2 * line + 6;
  const LONG tableHeight = std::max<LONG>(0, pageState.height - choiceHeight - summaryHeight);
  LONG x = kPageMargin;
  for (HWND button : pageState.viewButtons) {
    char text[kLongTextSize] = {};
    WinQueryWindowText(button, sizeof text, text);
    const LONG width = titleColumnWidth(text, pageState.charWidth) + 2 * line;
    WinSetWindowPos(button, NULLHANDLE, x, pageState.height - choiceHeight + 2, width, line + 4,
                    SWP_SIZE | SWP_MOVE);
    x += width + pageState.charWidth;
  }
  WinSetWindowPos(scheduleContainerOf(ctx), NULLHANDLE, 0, summaryHeight, pageState.width,
                  tableHeight, SWP_SIZE | SWP_MOVE | SWP_SHOW);
  WinSetWindowPos(pageState.summary, NULLHANDLE, kPageMargin, 2,
                  std::max<LONG>(0, pageState.width - 2 * kPageMargin), summaryHeight - 4,
                  SWP_SIZE | SWP_MOVE);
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

// The original loan is what the solve gives; its view edits nothing and says so.
bool editsInThisView(const AppContext& ctx) {
  if (pageState.view != ScheduleViewChoice::kOriginal) return true;
  showPageStatus(ctx, IDS_ORIGINAL_NOT_EDITED);
  WinAlarm(HWND_DESKTOP, WA_NOTE);
  return false;
}

// Enter (or a double click) on a record: that payment's own edit, changed in place, and with
// "every later one" given to the later payments too.
void editEnteredLine(AppContext& ctx, HWND page, const NOTIFYRECORDENTER* entered) {
  // Enter on the empty area of the container carries no record and edits nothing.
  if (!entered || !entered->pRecord) return;
  if (!editsInThisView(ctx)) return;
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

// A menu the pointer asked for opens there; one asked for by a key opens by the cursored row,
// or at the container's top left while that row is out of sight.
POINTL popupPlace(HWND container, PMINIRECORDCORE cursored) {
  POINTL at{};
  if (LONGFROMMR(WinSendMsg(container, CM_QUERYCONTEXTFROMPOINTER, nullptr, nullptr))) {
    WinQueryPointerPos(HWND_DESKTOP, &at);
    return at;
  }
  RECTL area{};
  WinQueryWindowRect(container, &area);
  at = {0, area.yTop - 1};
  QUERYRECORDRECT query{sizeof(QUERYRECORDRECT), cursored, TRUE, CMA_TEXT};
  RECTL row{};
  if (cursored && WinSendMsg(container, CM_QUERYRECORDRECT, &row, &query) &&
      row.yBottom >= area.yBottom && row.yTop <= area.yTop)
    at = {row.xLeft, row.yBottom};
  WinMapWindowPoints(container, HWND_DESKTOP, &at, 1);
  return at;
}

void showPopupMenu(AppContext& ctx, HWND page, PMINIRECORDCORE cursored) {
  const POINTL at = popupPlace(scheduleContainerOf(ctx), cursored);
  if (!pageState.popupMenu)
    pageState.popupMenu = WinLoadMenu(page, ctx.resourceModule, MENU_SCHEDULE_POPUP);
  if (!pageState.popupMenu) return;
  const bool edits = pageState.view != ScheduleViewChoice::kOriginal;
  for (USHORT id : {IDM_EDIT, IDM_EDIT_ALL, IDM_RESET})
    WinSendMsg(pageState.popupMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
               MPFROM2SHORT(MIA_DISABLED, edits ? 0 : MIA_DISABLED));
  WinPopupMenu(HWND_DESKTOP, page, pageState.popupMenu, at.x, at.y, 0,
               PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_KEYBOARD);
}

MRESULT controlNotice(AppContext& ctx, HWND page, MPARAM mp1, MPARAM mp2) {
  for (const ViewRow& row : kViews)
    if (SHORT1FROMMP(mp1) == row.id) {
      if (SHORT2FROMMP(mp1) == BN_CLICKED) chooseView(ctx, row.view);
      return nullptr;
    }
  if (SHORT1FROMMP(mp1) != ID_SCHEDULE_CONTAINER) return nullptr;
  switch (SHORT2FROMMP(mp1)) {
    case CN_ENTER:
      editEnteredLine(ctx, page, static_cast<const NOTIFYRECORDENTER*>(mp2));
      break;
    case CN_HELP:
      displayHelp(page, HELP_SCHEDULE_PAGE);
      break;
    case CN_CONTEXTMENU:
      showPopupMenu(ctx, page, static_cast<PMINIRECORDCORE>(mp2));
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
  const bool edits = id == IDM_EDIT || id == IDM_EDIT_ALL || id == IDM_RESET;
  if (edits && !editsInThisView(ctx)) return;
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

USHORT helpPanelFor(const AppContext& ctx, HWND focus) {
  if (focus == scheduleContainerOf(ctx)) return HELP_SCHEDULE_PAGE;
  for (HWND button : pageState.viewButtons)
    if (focus == button) return HELP_SCHEDULE_VIEWS;
  return HELP_SCHEDULE_POPUP;
}

}  // namespace

ScheduleViewChoice shownScheduleView() {
  return pageState.view;
}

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
      return controlNotice(*ctx, hwnd, mp1, mp2);
    case WM_CHAR:
      if (chooseViewByKey(*ctx, mp1, mp2)) return MRFROMLONG(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case UM_SCHEDULE_SHOWN:
      showSummary(*ctx);
      if (pageState.view == ScheduleViewChoice::kOriginal) showViewStatus(*ctx);
      return nullptr;
    case WM_COMMAND:
      // The documents are the worker's while a task is pending.
      if (!tasksPending(*ctx)) popupCommand(*ctx, hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_INITMENU:
      sendToHelp(hwnd, HM_SET_ACTIVE_WINDOW, MPFROMHWND(hwnd), MPFROMHWND(hwnd));
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, helpPanelFor(*ctx, WinQueryFocus(HWND_DESKTOP)));
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
