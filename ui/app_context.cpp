#include "ui/app_context.h"

#include "engine/loan.h"
#include "engine/payment_edit.h"
#include "platform/win/pm_window.h"
#include "print/print_device.h"
#include "print/print_format.h"
#include "print/print_setup.h"
#include "print/printer_settings.h"
#include "storage/profile.h"
#include "storage/recent_files.h"
#include "ui/program_windows.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

AppContext::AppContext(ProgramDocuments& documents)
    : documents(documents), windows(std::make_unique<ProgramWindows>()) {}
AppContext::~AppContext() = default;

AppContext* contextOf(HWND window) {
  return static_cast<AppContext*>(WinQueryWindowPtr(window, 0));
}

void copyPrinterToDocuments(AppContext& ctx) {
  if (!ctx.printerSettings) return;
  const PrinterInfo& chosen = ctx.printerSettings->printerInfo();
  ctx.documents.loanPrinter = chosen;
  ctx.documents.affordabilityPrinter = chosen;
  ctx.documents.vulnerabilityPrinter = chosen;
}
