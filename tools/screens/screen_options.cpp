#include "screen_options.h"

#include <string_view>

namespace {

constexpr const char* kUsage = R"(Usage: kavro_screens [--bare | --session] [--language E|F|G] DIR

Runs kavro itself headless (Qt's offscreen platform, no display needed) and renders its main
window on each of the notebook pages into PNG files in DIR, which is made when missing; files
of the same names are replaced:
  welcome.png  calculator.png  settings.png  schedule.png  disclosure.png  chart.png
  worksheets.png  qualify.png  vulnerability.png  setup.png  files.png  printer.png  format.png
  printer-setup.png
and the schedule page once more after two payment edits, and again after extra payments:
  schedule-edited.png  schedule-extra.png

The loan is typed into the calculator page and solved with "~Payment", as a user does:
10,000.00 at 12 % over 1 year, loan date 01/01/1996, first payment 02/01/1996, which gives a
payment of 888.49; "~Interest" then shows the total interest, 661.85. For schedule-edited.png
payment 3 is selected and doubled, then payment 5 is given a late charge of 15.00, each through
the popup menu's "Edit" and the Edit Payments dialog; the planned columns show the result. For
schedule-extra.png payment 7 is then given 100.00 more, it and every later one.
The worksheets are filled in for a household: incomes of 3,000 and 2,000 with a car contract of
300 a month on the qualify page (a maximum loan of 173,994.61); bills of 600 a month on an
income of 2,000, balances of 4,500 paid at 300 a month and 1,000 in cash on the vulnerability
page.

Options:
  --bare            the program as it starts: no loan, empty worksheets, no schedule-edited.png or
                    schedule-extra.png
  --session         no pictures: a working session of a long loan instead, for checking the
                    threads (a ThreadSanitizer build runs it). The loan file "long loan.kav"
                    with 12,345.00 is written into DIR and named on kavro's command line; once
                    it has loaded, 250,000.00 at 6.5 % over 30 years is typed over it and
                    solved (a payment of 1,580.17), the schedule of 360 payments is built,
                    payment 12 is doubled and payment 300 given a late charge of 15.00, and
                    File Print writes the schedule through the built-in PDF queue into DIR,
                    where the run checks for one whole PDF file.
  --language E|F|G  the English (default), French or German resource module
  -h, --help        this text

The run keeps its settings in a profile folder of its own, removed at the end, so it neither
reads nor changes yours. The Files page shows the folder kavro_screens was started in.

Exit status: 0 done; 1 the program did not start, a step of the loan, the edits or the print did
not come out as it should, a message box came up, or a picture could not be written; 2 a wrong
option.
)";

bool isLanguage(std::string_view v) {
  return v.size() == 1 && (v[0] == 'E' || v[0] == 'F' || v[0] == 'G');
}

}  // namespace

const char* screenUsage() {
  return kUsage;
}

ScreenRequest readScreenOptions(int argc, const char* const* argv, ScreenOptions& options,
                                std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "-h" || a == "--help") return ScreenRequest::kHelp;
    if (a == "--bare") {
      options.bare = true;
    } else if (a == "--session") {
      options.session = true;
    } else if (a == "--language") {
      if (i + 1 >= argc || !isLanguage(argv[i + 1])) {
        problem = "--language wants E, F or G";
        return ScreenRequest::kWrongUse;
      }
      options.language = argv[++i][0];
    } else if (a.size() > 1 && a[0] == '-') {
      problem = "unknown option " + std::string(a);
      return ScreenRequest::kWrongUse;
    } else if (options.folder.empty()) {
      options.folder = a;
    } else {
      problem = "one folder only";
      return ScreenRequest::kWrongUse;
    }
  }
  if (options.bare && options.session) {
    problem = "--bare and --session exclude each other";
    return ScreenRequest::kWrongUse;
  }
  if (options.folder.empty()) {
    problem = "the folder for the pictures is missing";
    return ScreenRequest::kWrongUse;
  }
  return ScreenRequest::kRender;
}
