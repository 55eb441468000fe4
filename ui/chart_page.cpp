#include "ui/chart_page.h"

#include "platform/win/chart.h"
#include "platform/win/dialog.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/chart_data.h"
#include "ui/help_requests.h"
#include "ui/internal_messages.h"

namespace {

// Room around the chart, in pels: the notebook's page edge and the focus ring.
constexpr LONG kChartMargin = 4;

HWND chartOf(HWND page) {
  return WinWindowFromID(page, IDC_CHART);
}

void showLoan(HWND page, const AppContext& ctx) {
  auto data = MakeChartData(*ctx.documents.loan, ModuleChartWords(ctx));
  // The control owns the set from here on, refused or not.
  WinSendMsg(chartOf(page), CHM_SETDATA, data.release(), nullptr);
}

// The chart takes the whole page, as large as the notebook makes it.
void placeChart(HWND page, MPARAM mp2) {
  const LONG cx = SHORT1FROMMP(mp2);
  const LONG cy = SHORT2FROMMP(mp2);
  if (cx <= 2 * kChartMargin || cy <= 2 * kChartMargin) return;
  WinSetWindowPos(chartOf(page), NULLHANDLE, kChartMargin, kChartMargin, cx - 2 * kChartMargin,
                  cy - 2 * kChartMargin, SWP_MOVE | SWP_SIZE);
}

}  // namespace

MRESULT ChartPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    auto* ctx = static_cast<AppContext*>(mp2);
    WinSetWindowPtr(hwnd, 0, ctx);
    if (ctx && ctx->documents.loan) showLoan(hwnd, *ctx);
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->documents.loan) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_SIZE:
      placeChart(hwnd, mp2);
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
    case UM_RELOAD:
      showLoan(hwnd, *ctx);
      return nullptr;
    case UM_ACTIVATE:
      WinSetFocus(HWND_DESKTOP, chartOf(hwnd));
      return nullptr;
    case WM_CONTROL:
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, HELP_CHART_PAGE);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
