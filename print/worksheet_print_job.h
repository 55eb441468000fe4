// The print job of a worksheet report: the whole report is composed in one growing stream and
// written at once, to the line printer at 80 columns with 60 lines per page (no shift, no
// setup string) or through the print driver, as the saved printer setup says.
#pragma once

#include <functional>

#include "print/print_result.h"
#include "print/string_table.h"

class Profile;
class TextStream;

inline constexpr int kWorksheetLinePrinterWidth = 80;
inline constexpr LONG kWorksheetLinesPerPage = 60;

PrintResult runWorksheetJob(const StringTable& strings, const Profile& profile,
                            const std::function<void(TextStream&, int reportWidth)>& compose);
