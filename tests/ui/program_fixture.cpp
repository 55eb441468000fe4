#include "program_fixture.h"

#include "platform/dos/dos_module.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "engine/loan.h"
#include "engine/solver.h"
#include "file_dialog_answer.h"
#include "platform/win/alarm.h"
#include "platform/win/menu.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/presentation_params.h"
#include "platform/win/win_styles.h"
#include "qt_fixture.h"
#include "ui/notebook_pages.h"
#include "ui/page_index.h"

namespace test {

namespace {

constexpr ULONG UM_SENTINEL = WM_USER + 0x0ffe;
constexpr ULONG kGaveUp = 0xdead;

ULONG defaultAnswer(ULONG style) {
  switch (style & 0xf) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return MBID_NO;
    case MB_OKCANCEL:
      return MBID_CANCEL;
    default:
      return MBID_OK;
  }
}

}  // namespace

void PrintTo(const LineText& t, std::ostream* os) {
  *os << '"' << t.text << '"' << (t.red ? " red" : " black");
}

void ProgramTest::SetUp() {
  char name[] = "/tmp/kavro-ui-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  folder = name;
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  setenv("KAVRO_LPT1", pathIn("lpt1").c_str(), 1);
  // English unless a test asks for the desktop's language.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    unsetenv(variable);
  trace = std::make_unique<pm::MessageTrace>();
  answerBoxes();
  pm::setAlarmHook([this](ULONG type) { alarms.push_back(type); });
}

void ProgramTest::answerBoxes() {
  pm::setMessageBoxHook([this](const pm::MessageBoxRequest& r) {
    boxes.push_back(r);
    if (boxAnswers.empty()) return defaultAnswer(r.style);
    const ULONG a = boxAnswers.front();
    boxAnswers.pop_front();
    return a;
  });
}

void ProgramTest::TearDown() {
  watchdog_.reset();
  dialogAnswerer_.reset();
  program.reset();
  pm::setMessageBoxHook({});
  pm::setAlarmHook({});
  trace.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  unsetenv("KAVRO_LPT1");
  setModuleFolderForTesting("");
}

bool ProgramTest::start(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv{"kavro"};
  for (const auto& a : arguments)
    argv.push_back(a.c_str());
  program = std::make_unique<Program>(static_cast<int>(argv.size()), argv.data());
  // A program that never quits ends its loop here instead of hanging the test.
  watchdog_ = std::make_unique<QTimer>();
  watchdog_->setSingleShot(true);
  QObject::connect(watchdog_.get(), &QTimer::timeout,
                   [] { WinPostMsg(NULLHANDLE, WM_QUIT, MPFROMLONG(kGaveUp), nullptr); });
  watchdog_->start(30000);
  return program->start();
}

bool ProgramTest::startReady(const std::vector<std::string>& arguments) {
  if (!start(arguments)) return false;
  watchMessageLine();
  const bool ready = dispatchUntil([&] {
    return ctx().windows->workerWindow != NULLHANDLE &&
           WinIsWindowEnabled(ctx().windows->notebook) && ctx().windows->tasksPending == 0;
  });
  // The desktop activates the shown window in its own time (late on a busy machine); keys
  // typed before it and after it see a different focus, so every test starts with it active.
  if (!ready || !QTest::qWaitForWindowActive(widgetOf(frame()))) return false;
  dispatchPosted();
  // The pages not made at start-up are made once the window has painted.
  return dispatchUntil([&] { return allPagesMade(ctx()); });
}

bool ProgramTest::dispatchUntil(const std::function<bool()>& done) {
  QMSG q;
  while (!done()) {
    if (!WinGetMsg(program->anchorBlock(), &q, NULLHANDLE, 0, 0)) return false;
    WinDispatchMsg(program->anchorBlock(), &q);
  }
  return true;
}

void ProgramTest::dispatchPosted() {
  WinPostMsg(NULLHANDLE, UM_SENTINEL, nullptr, nullptr);
  QMSG q;
  while (WinGetMsg(program->anchorBlock(), &q, NULLHANDLE, 0, 0) && q.msg != UM_SENTINEL)
    WinDispatchMsg(program->anchorBlock(), &q);
}

bool ProgramTest::waitForTasks() {
  const bool done = dispatchUntil([&] { return ctx().windows->tasksPending == 0; });
  dispatchPosted();
  return done;
}

bool ProgramTest::closeAndRunToEnd() {
  widgetOf(frame())->close();
  QMSG q{};
  while (WinGetMsg(program->anchorBlock(), &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(program->anchorBlock(), &q);
  return LONGFROMMP(q.mp1) != kGaveUp;
}

void ProgramTest::watchMessageLine() {
  auto* line = qobject_cast<QLineEdit*>(widgetOf(ctx().windows->messageLine));
  ASSERT_NE(line, nullptr);
  ULONG red = 0;
  pm::colorOfIndex(CLR_RED, &red);
  QObject::connect(line, &QLineEdit::textChanged, [this, line, red](const QString& t) {
    lineTexts.push_back({t.toStdString(), line->palette().color(QPalette::Text) == QColor(red)});
  });
}

std::string ProgramTest::pageStatus() {
  const auto labels =
      widgetOf(ctx().windows->notebook)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  return labels.empty() ? std::string() : labels.front()->text().toStdString();
}

bool ProgramTest::fileItemEnabled(USHORT id) {
  return !LONGFROMMR(WinSendMsg(ctx().windows->menuWindow, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                MPFROMSHORT(MIA_DISABLED)));
}

QAction* ProgramTest::menuAction(const QString& text) {
  for (auto* a : widgetOf(ctx().windows->menuWindow)->findChildren<QAction*>())
    if (a->text() == text) return a;
  return nullptr;
}

QAction* ProgramTest::recentFileAction(int n) {
  const QString prefix = QStringLiteral("&%1. ").arg(n);
  for (auto* a : widgetOf(ctx().windows->menuWindow)->findChildren<QAction*>())
    if (a->text().startsWith(prefix)) return a;
  return nullptr;
}

void ProgramTest::turnTo(ULONG index) {
  turnToWithoutDispatch(index);
  dispatchPosted();
}

void ProgramTest::turnToWithoutDispatch(ULONG index) {
  WinSendMsg(ctx().windows->notebook, BKM_TURNTOPAGE, MPFROMLONG(ctx().windows->pageIds[index]),
             nullptr);
}

void ProgramTest::answerFileDialogs(std::deque<std::optional<std::string>> answers) {
  dialogAnswers_ = std::move(answers);
  dialogAnswerer_ = std::make_unique<QTimer>();
  QObject::connect(dialogAnswerer_.get(), &QTimer::timeout, [this] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || dialogAnswers_.empty()) return;
    fileDialogs.push_back(
        {d->windowTitle(), d->directory().absolutePath(), d->nameFilters(), d->selectedFiles()});
    const std::optional<std::string> answer = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    // A dialog that refuses its answer fails the test instead of waiting for ever.
    if (!answerFileDialog(*d, answer)) {
      ADD_FAILURE() << "the file dialog \"" << d->windowTitle().toStdString()
                    << "\" refused the answer " << answer.value_or("Cancel");
      d->reject();
    }
  });
  dialogAnswerer_->start(5);
}

void ProgramTest::makeReadyLoan(double amount, double rate, int years) {
  Loan& loan = *ctx().documents.loan;
  loan.setAmount(amount);
  loan.setAnnualRate(rate);
  loan.setPeriod(years, 0);
  ASSERT_TRUE(solvePayment(loan));
  ASSERT_TRUE(loan.complete);
  ASSERT_FALSE(loan.needsRecalculation());
}

void ActiveCalculatorTest::SetUp() {
  ProgramTest::SetUp();
  ASSERT_TRUE(startReady());
  ASSERT_TRUE(QTest::qWaitForWindowActive(widgetOf(frame())));
  dispatchPosted();
  QTest::keyClick(inputWidgetOf(ctx().windows->notebook), Qt::Key_PageDown, Qt::ControlModifier);
  dispatchPosted();
  calc = page(PAGE_CALCULATOR);
  ASSERT_NE(calc, NULLHANDLE);
}

void ActiveCalculatorTest::TearDown() {
  if (program) closeAndRunToEnd();
  ProgramTest::TearDown();
}

void DialogDrivenProgramTest::TearDown() {
  dialogDriver_.reset();
  if (program && ctx().windows->workerThread) {
    boxAnswers.assign(4, MBID_NO);
    EXPECT_TRUE(closeAndRunToEnd());
  }
  ProgramTest::TearDown();
}

void DialogDrivenProgramTest::driveDialogs(std::function<void()> drive) {
  dialogDriver_ = std::make_unique<QTimer>();
  QObject::connect(dialogDriver_.get(), &QTimer::timeout, std::move(drive));
  dialogDriver_->start(5);
}

}  // namespace test
