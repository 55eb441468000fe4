#include "ui/chart_print.h"

#include <algorithm>
#include <string>

#include "engine/loan.h"
#include "engine/schedule.h"
#include "platform/win/chart.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "print/print_device.h"
#include "print/print_driver_job.h"
#include "print/print_setup.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/main_window.h"
#include "ui/resource_text.h"
#include "ui/tell_user.h"

namespace {

constexpr LONG kHeadingPointSize = 14;

std::string windowText(HWND window) {
  char text[kShortTextSize] = {};
  WinQueryWindowText(window, sizeof text, text);
  return text;
}

// The heading, a blank line, and the chart below it across the page, no taller than three
// quarters of its width. FALSE when the chart would not draw.
bool drawChart(PrintDevice& device, HWND chart, const std::string& heading) {
  device.WriteText(heading.c_str(), static_cast<LONG>(heading.size()));
  device.NewLine();
  device.NewLine();
  const LONG top = device.position().y;
  const LONG width = device.pageWidth();
  const RECTL area{0, std::max<LONG>(0, top - width * 3 / 4), width, top};
  return LONGFROMMR(WinSendMsg(chart, CHM_PRINT, MPFROMLONG(device.presentationSpace()),
                               MPFROMP(&area))) != 0;
}

}  // namespace

void PrintChart(AppContext& ctx, HWND chart) {
  if (!schedulesCurrent(*ctx.documents.loan)) return;
  const StringTable strings{ctx.anchorBlock, ctx.resourceModule};
  if (loadPrintSetup(*ctx.profile).useDriver == 0) {
    ShowFailure(
        mainWindowOf(ctx), ctx.appTitle.c_str(),
        loadString(ctx.anchorBlock, ctx.resourceModule, IDS_CHART_NO_LINE_PRINTER, kLongTextSize)
            .c_str());
    return;
  }
  PrintDevice device(ctx.anchorBlock, ctx.documents.loanPrinter.queueName);
  preparePrintDevice(device, *ctx.profile, ctx.documents.loanPrinter, strings);
  bool drawn = false;
  PrintResult result = runPrintDriverJob(
      device, kHeadingPointSize,
      [&](PrintDevice& open) { drawn = drawChart(open, chart, windowText(chart)); }, strings);
  if (!result.failed() && !drawn) result = incompleteWork(strings);
  if (result.failed()) {
    ShowFailure(mainWindowOf(ctx), ctx.appTitle.c_str(), result.message.c_str());
    return;
  }
  ShowOnMessageLine(ctx, printedWhereText(result, strings));
}
