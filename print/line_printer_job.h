// One job on the line printer: open, write the report, close, and say what happened.
#pragma once

#include <functional>

#include "print/line_printer.h"
#include "print/print_result.h"
#include "print/print_setup.h"
#include "print/string_table.h"

class ReportOutput;

// Device "LPT" followed by the setup's port number.
void setLinePrinterPort(LinePrinter& printer, const PrintSetup& setup);

PrintResult runLinePrinterJob(LinePrinter& printer, const StringTable& strings,
                              const std::function<void(ReportOutput&)>& writeReport);
