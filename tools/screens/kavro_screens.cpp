// kavro_screens: renders the main window of kavro on each of its notebook pages into PNG
// files, headless, so that the program can be looked at without a desktop. The pages show the
// worked loan, typed in and solved, the worksheets filled in for a household, and the schedule
// page once more with two payment edits. With --session it runs a working session of a long loan
// instead (for the thread checker); `kavro_screens --help` tells the rest.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "edit_payments_answer.h"
#include "engine/loan.h"
#include "long_loan_session.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "screen_options.h"
#include "screen_session.h"
#include "ui/app_context.h"
#include "ui/page_index.h"
#include "ui/program.h"
#include "ui/program_windows.h"
#include "worked_household.h"
#include "worked_loan.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitWrongUse = 2;
// A run takes a second or two; one that has not ended by then waits for something that will
// not come.
constexpr int kWatchdogMilliseconds = 60000;

const char* const kPageNames[kPageCount] = {
    "welcome", "calculator",    "settings", "schedule", "disclosure", "chart",  "worksheets",
    "qualify", "vulnerability", "setup",    "files",    "printer",    "format", "printer-setup",
};

// A private profile folder for the run, removed at its end.
class ScratchProfile {
 public:
  ScratchProfile()
      : folder_(QDir::temp().filePath(
            QStringLiteral("kavro-screens-%1").arg(QCoreApplication::applicationPid()))) {
    QDir().mkpath(folder_);
    qputenv("XDG_CONFIG_HOME", folder_.toLocal8Bit());
  }
  ~ScratchProfile() { QDir(folder_).removeRecursively(); }
  ScratchProfile(const ScratchProfile&) = delete;
  ScratchProfile& operator=(const ScratchProfile&) = delete;

 private:
  QString folder_;
};

class PictureRun {
 public:
  PictureRun(Program& program, const ScreenOptions& options)
      : session_(program), options_(options) {}

  bool render() {
    if (!session_.settle() || !session_.activate()) return fail("the main window did not come up");
    std::string problem;
    if (!options_.bare &&
        (!enterWorkedLoan(session_, problem) || !enterWorkedHousehold(session_, problem)))
      return fail(problem);
    bool written = true;
    for (ULONG i = 0; i < kPageCount; ++i) {
      if (!session_.turnTo(i)) return fail("the program ended early");
      written = save(kPageNames[i]) && written;
    }
    if (options_.bare) return written;
    EditPaymentsAnswerer answerer;
    if (!editWorkedSchedule(session_, answerer, problem)) return fail(problem);
    written = save("schedule-edited") && written;
    if (!showScheduleView(session_, IDC_VIEW_BOTH, problem)) return fail(problem);
    written = save("schedule-both") && written;
    if (!showScheduleView(session_, IDC_VIEW_ORIGINAL, problem)) return fail(problem);
    written = save("schedule-original") && written;
    if (!showScheduleView(session_, IDC_VIEW_PLANNED, problem)) return fail(problem);
    if (!addWorkedExtraPayments(session_, answerer, problem)) return fail(problem);
    return save("schedule-extra") && written;
  }

  bool session() {
    if (!session_.settle() || !session_.activate()) return fail("the main window did not come up");
    std::string problem;
    return runLongLoanSession(session_, options_.folder, problem) || fail(problem);
  }

  // Ends the program as the desktop's close does.
  void close(Program& program) {
    WinSendMsg(session_.context().windows->clientWindow, WM_CLOSE, nullptr, nullptr);
    program.run();
  }

 private:
  bool save(const char* name) {
    const std::string file = options_.folder + "/" + name + ".png";
    if (session_.savePicture(file)) return true;
    return fail("cannot write " + file);
  }
  static bool fail(const std::string& why) {
    std::fprintf(stderr, "kavro_screens: %s\n", why.c_str());
    return false;
  }

  ScreenSession session_;
  const ScreenOptions& options_;
};

int render(const ScreenOptions& options) {
  if (!QDir().mkpath(QString::fromStdString(options.folder))) {
    std::fprintf(stderr, "kavro_screens: cannot make the folder %s\n", options.folder.c_str());
    return kExitFailed;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const ScratchProfile profile;
  // No box may wait for a person here, and none is expected.
  int boxes = 0;
  bool closing = false;
  pm::setMessageBoxHook([&boxes, &closing](const pm::MessageBoxRequest& r) {
    // The offer to save the work typed in at the end is declined.
    if (closing) return ULONG{MBID_NO};
    std::fprintf(stderr, "kavro_screens: a message box: %s: %s\n", r.title.c_str(), r.text.c_str());
    ++boxes;
    return ULONG{MBID_OK};
  });
  const std::string language = std::string("/") + options.language;
  std::vector<const char*> programArgs{"kavro", language.c_str()};
  std::string loanFile, problem;
  if (options.session) {
    if (!prepareLongLoanSession(options.folder, loanFile, problem)) {
      std::fprintf(stderr, "kavro_screens: %s\n", problem.c_str());
      return kExitFailed;
    }
    programArgs.push_back(loanFile.c_str());
  }
  Program program(static_cast<int>(programArgs.size()), programArgs.data());
  if (!program.start()) return kExitFailed;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // A build runs this tool, so nothing may hold it for ever: the first time the watchdog fires
  // the loop is told to quit, the second time (a close that hangs) the process ends.
  bool quitAsked = false;
  QObject::connect(&watchdog, &QTimer::timeout, [&quitAsked] {
    std::fputs("kavro_screens: the program stopped moving\n", stderr);
    if (quitAsked) std::_Exit(kExitFailed);
    quitAsked = true;
    WinPostMsg(NULLHANDLE, WM_QUIT, nullptr, nullptr);
  });
  watchdog.start(kWatchdogMilliseconds);
  PictureRun run(program, options);
  const bool rendered = options.session ? run.session() : run.render();
  closing = true;
  watchdog.start(kWatchdogMilliseconds);
  run.close(program);
  pm::setMessageBoxHook({});
  return rendered && boxes == 0 ? 0 : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  ScreenOptions options;
  std::string problem;
  switch (readScreenOptions(argc, argv, options, problem)) {
    case ScreenRequest::kHelp:
      std::fputs(screenUsage(), stdout);
      return 0;
    case ScreenRequest::kWrongUse:
      std::fprintf(stderr, "kavro_screens: %s\n%s", problem.c_str(), screenUsage());
      return kExitWrongUse;
    case ScreenRequest::kRender:
      break;
  }
  return render(options);
}
