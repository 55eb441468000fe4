#include "print/schedule_print_job.h"

#include "print/line_printer_job.h"
#include "print/print_format.h"
#include "print/print_setup.h"
#include "print/schedule_report.h"

namespace {

bool readyToPrint(const Loan& loan) {
  return loan.complete && !loan.needsRecalculation && loan.originalScheduleBuilt &&
         loan.repaymentScheduleBuilt;
}

}  // namespace

PrintResult PrintSchedule(const Loan& loan, const StringTable& strings, const Profile& profile) {
  if (!readyToPrint(loan)) return nothingToPrint();
  const PrintSetup setup = loadPrintSetup(profile);
  const PrintFormat format = loadPrintFormat(profile);
  if (format.format > kBothSideBySide) return nothingToPrint();
  if (setup.useDriver != 0) return driverUnavailable();

  const auto scheduleFormat = static_cast<ScheduleFormat>(format.format);
  LinePrinter printer;
  setLinePrinterPort(printer, setup);
  printer.setShiftRight(setup.shiftRight);
  printer.setSetupString(setup.setupString);
  printer.setLinesPerPage(setup.linesPerPage);
  const ScheduleReport report(loan, scheduleFormat, linePrinterWidth(scheduleFormat), strings);
  return runLinePrinterJob(printer, strings, [&report](ReportOutput& output) {
    report.write(output, kLinePrinterBlockSize);
  });
}
