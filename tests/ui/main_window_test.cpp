// The main window's page turns, File items, accelerators and the notebook's Alt+Down.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "engine/loan.h"
#include "engine/schedule.h"
#include "platform/help/help_manager.h"
#include "platform/win/focus_ring.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/file_menu.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"

namespace {

class MainWindow : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    ASSERT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame())));
    dispatchPosted();
  }
  void TearDown() override {
    if (program && ctx().windows->workerThread) {
      EXPECT_TRUE(closeAndRunToEnd());
    }
    ProgramTest::TearDown();
  }
  std::vector<ULONG> pageMessages(ULONG index) {
    std::vector<ULONG> out;
    for (ULONG m : trace->messagesOf(page(index)))
      if (m == UM_RELOAD || m == UM_ACTIVATE) out.push_back(m);
    return out;
  }
  void pressOnNotebook(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(test::inputWidgetOf(ctx().windows->notebook), key, modifiers);
    dispatchPosted();
  }
};

struct PageTurnCase {
  ULONG index;
  bool fileItems;  // New to Print All
  bool print;      // Print alone
  std::vector<ULONG> pageGets;
};

TEST_F(MainWindow, PageTurnsSetTheFileItemsAndTellThePage) {
  const PageTurnCase cases[] = {
      // The File commands work from every page.
      {PAGE_CALCULATOR, true, true, {UM_RELOAD, UM_ACTIVATE}},
      {PAGE_WELCOME, true, true, {}},
      {PAGE_SETTINGS, true, true, {UM_RELOAD, UM_ACTIVATE}},
      {PAGE_SCHEDULE, true, true, {}},
      {PAGE_WORKSHEETS, true, true, {}},
      {PAGE_QUALIFY, true, true, {UM_ACTIVATE}},
      {PAGE_VULNERABILITY, true, true, {UM_ACTIVATE}},
      {PAGE_SETUP, true, true, {}},
      {PAGE_FILES, true, true, {UM_ACTIVATE}},
      {PAGE_PRINTER, true, true, {UM_ACTIVATE}},
      {PAGE_FORMAT, true, true, {UM_ACTIVATE}},
      {PAGE_PRINTER_SETUP, true, true, {UM_ACTIVATE}},
  };
  for (const auto& c : cases) {
    trace = std::make_unique<pm::MessageTrace>();
    turnTo(c.index);
    EXPECT_EQ(ctx().windows->currentPageIndex, c.index);
    for (USHORT id :
         {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_SAVE, IDM_FILE_SAVE_AS, IDM_FILE_PRINT_ALL})
      EXPECT_EQ(fileItemEnabled(id), c.fileItems) << "page " << c.index << " item " << id;
    EXPECT_EQ(fileItemEnabled(IDM_FILE_PRINT), c.print) << "page " << c.index;
    for (USHORT id : {IDM_FILE_RECENT1, IDM_FILE_RECENT2, IDM_FILE_RECENT3})
      EXPECT_FALSE(fileItemEnabled(id)) << "no recent files: page " << c.index;
    EXPECT_EQ(pageMessages(c.index), c.pageGets) << "page " << c.index;
  }
}

TEST_F(MainWindow, SchedulePageWithAnIncompleteLoanOnlySetsItsStatus) {
  turnTo(PAGE_SCHEDULE);
  EXPECT_EQ(ctx().windows->tasksPending, 0u) << "nothing was handed to the worker";
  EXPECT_TRUE(WinIsWindowEnabled(ctx().windows->notebook));
  EXPECT_EQ(pageStatus(), "Needs to be recalculated.");
}

TEST_F(MainWindow, SchedulePagePostsOnlyWhatTheLoanStillNeeds) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    ULONG task;  // 0: none
    const char* status;
  };
  makeReadyLoan(10000, 12, 1);
  const Case cases[] = {
      {"nothing built", [] {}, UM_BUILD_SCHEDULES, "All values are valid."},
      {"all built and shown", [] {}, 0, "All values are valid."},
      {"repayment to rebuild", [&] { ctx().documents.loan->markRepaymentStale(); },
       UM_BUILD_REPAYMENT, "All values are valid."},
      {"a changed loan is recalculated first",
       [&] {
         ctx().documents.loan->setAmount(20000);
         ctx().documents.loan->setPayment(0);
         ctx().documents.loan->setFigureState(kPaymentFigure, kEmpty);
       },
       UM_BUILD_SCHEDULES, "All values are valid."},
  };
  for (const auto& c : cases) {
    turnTo(PAGE_CALCULATOR);
    c.prepare();
    trace = std::make_unique<pm::MessageTrace>();
    turnToWithoutDispatch(PAGE_SCHEDULE);
    EXPECT_EQ(ctx().windows->tasksPending, c.task ? 1u : 0u) << c.name;
    ASSERT_TRUE(waitForTasks()) << c.name;
    // The tasks, not the former loan the window thread hands back after a task (UM_SPARE_LOAN).
    auto got = trace->messagesOf(ctx().windows->workerWindow);
    std::erase(got, UM_SPARE_LOAN);
    const std::vector<ULONG> tasks(
        std::find_if(got.begin(), got.end(), [](ULONG m) { return m >= UM_BUILD_SCHEDULES; }),
        got.end());
    EXPECT_EQ(tasks, c.task ? std::vector<ULONG>{c.task} : std::vector<ULONG>{}) << c.name;
    EXPECT_FALSE(ctx().documents.loan->needsRecalculation()) << c.name;
    EXPECT_EQ(pageStatus(), c.status) << c.name;
  }
}

TEST_F(MainWindow, CtrlPageKeysTurnOnlyWhileThereIsAPageToTurnTo) {
  const struct {
    Qt::Key key;
    ULONG from, to;
  } cases[] = {
      {Qt::Key_PageUp, PAGE_WELCOME, PAGE_WELCOME},
      {Qt::Key_PageDown, PAGE_WELCOME, PAGE_CALCULATOR},
      {Qt::Key_End, PAGE_CALCULATOR, PAGE_PRINTER_SETUP},
      {Qt::Key_PageDown, PAGE_PRINTER_SETUP, PAGE_PRINTER_SETUP},
      {Qt::Key_PageUp, PAGE_PRINTER_SETUP, PAGE_FORMAT},
      {Qt::Key_Home, PAGE_FORMAT, PAGE_WELCOME},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(ctx().windows->currentPageIndex, c.from);
    WinSetFocus(HWND_DESKTOP, ctx().windows->notebook);
    pressOnNotebook(c.key, Qt::ControlModifier);
    EXPECT_EQ(ctx().windows->currentPageIndex, c.to) << "key " << c.key << " from " << c.from;
    EXPECT_EQ(LONGFROMMR(WinSendMsg(ctx().windows->notebook, BKM_QUERYPAGEID, nullptr, nullptr)),
              ctx().windows->pageIds[c.to]);
  }
}

TEST_F(MainWindow, AltDownOnTheNotebookAndCtrlDownActivateThePageOnTop) {
  turnTo(PAGE_FILES);
  WinSetFocus(HWND_DESKTOP, ctx().windows->notebook);
  trace = std::make_unique<pm::MessageTrace>();
  pressOnNotebook(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(pageMessages(PAGE_FILES), (std::vector<ULONG>{UM_ACTIVATE}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(page(PAGE_FILES), DID_SAVE));
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_FILES}) << "the arrow turned no page";

  WinSendMsg(ctx().windows->clientWindow, WM_COMMAND, MPFROMSHORT(IDA_TO_NOTEBOOK), nullptr);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx().windows->notebook);
  WinSendMsg(ctx().windows->clientWindow, WM_COMMAND, MPFROMSHORT(IDA_TO_PAGE), nullptr);
  dispatchPosted();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(page(PAGE_FILES), DID_SAVE));
}

TEST_F(MainWindow, CommandsWaitWhileATaskIsPending) {
  makeReadyLoan(10000, 12, 1);
  turnToWithoutDispatch(PAGE_SCHEDULE);
  ASSERT_GT(ctx().windows->tasksPending, 0u);
  // An accelerator reaches the client although the action bar is disabled.
  WinSendMsg(ctx().windows->clientWindow, WM_COMMAND, MPFROMSHORT(IDA_FIRST_PAGE), nullptr);
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_SCHEDULE});
  ASSERT_TRUE(waitForTasks());
  WinSendMsg(ctx().windows->clientWindow, WM_COMMAND, MPFROMSHORT(IDA_FIRST_PAGE), nullptr);
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_WELCOME});
}

// The tab the user clicked keeps the focus while the notebook is disabled for the task the turn
// handed over, and the arrow keys turn the pages again once it is done.
TEST_F(MainWindow, TheNotebookKeepsTheFocusAcrossATask) {
  makeReadyLoan(10000, 12, 1);
  QToolButton* schedule = nullptr;
  for (auto* b : test::widgetOf(ctx().windows->notebook)->findChildren<QToolButton*>())
    if (b->text() == QLatin1String("Schedule")) schedule = b;
  ASSERT_NE(schedule, nullptr);
  WinSetFocus(HWND_DESKTOP, ctx().windows->notebook);
  schedule->click();
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_SCHEDULE});
  EXPECT_FALSE(WinIsWindowEnabled(ctx().windows->notebook));
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx().windows->notebook);
  EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(ctx().windows->notebook));
  pressOnNotebook(Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_SCHEDULE + 1});
}

// Rows of an image that hold anything other than its top-left pixel's colour: the text drawn.
std::vector<int> inkRows(const QImage& image) {
  std::vector<int> rows;
  const QColor background = image.pixelColor(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != background) {
        rows.push_back(y);
        break;
      }
  return rows;
}

// The message line shows its text whole, descenders (g, p, y) included: the line cuts nothing
// off, and the focus ring of the notebook below it does not run through the text.
TEST_F(MainWindow, TheMessageLineShowsItsTextWholeAboveTheFocusedNotebook) {
  const char* const text = "Task complete, gjpqy.";
  WinSetWindowText(ctx().windows->messageLine, text);
  WinSetFocus(HWND_DESKTOP, ctx().windows->notebook);
  ASSERT_EQ(pm::focusRingTarget(), test::widgetOf(ctx().windows->notebook));
  QWidget* line = test::widgetOf(ctx().windows->messageLine);
  QApplication::processEvents();

  const QFontMetrics fm(line->font());
  QImage alone(fm.horizontalAdvance(QString::fromLatin1(text)) + 8, 3 * fm.height(),
               QImage::Format_RGB32);
  alone.fill(Qt::white);
  {
    QPainter p(&alone);
    p.setFont(line->font());
    p.setPen(Qt::black);
    p.drawText(4, fm.height() + fm.ascent(), QString::fromLatin1(text));
  }
  const std::vector<int> whole = inkRows(alone);
  ASSERT_FALSE(whole.empty());
  const std::vector<int> shown = inkRows(line->grab().toImage());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back() - shown.front(), whole.back() - whole.front())
      << "rows of ink in the line " << shown.front() << " to " << shown.back() << " of "
      << line->height();

  // What the window shows there, the ring drawn over its children included.
  QWidget* client = test::widgetOf(ctx().windows->clientWindow);
  const QImage onScreen = client->grab(line->geometry()).toImage();
  const QImage lineOnly = line->grab().toImage();
  for (int y = shown.front(); y <= shown.back(); ++y)
    for (int x = 0; x < lineOnly.width(); ++x)
      if (onScreen.pixelColor(x, y) != lineOnly.pixelColor(x, y))
        FAIL() << "something is drawn over the text at " << x << "," << y;
}

// The Help items and the notebook's help go to the help instance with their panels.
TEST_F(MainWindow, HelpRequestsReachTheHelpInstance) {
  const HWND help = program->helpInstance();
  ASSERT_NE(help, NULLHANDLE);
  const struct {
    ULONG command;  // 0: the notebook's help on the page on top
    ULONG page;
    ULONG msg;
    ULONG panel;
  } cases[] = {
      {IDM_HELP_USING, PAGE_WELCOME, HM_DISPLAY_HELP, HELP_FOR_HELP},
      {IDM_HELP_CONTENTS, PAGE_WELCOME, HM_HELP_CONTENTS, 0},
      {IDM_HELP_KEYS, PAGE_WELCOME, HM_DISPLAY_HELP, HELP_KEYS},
      {0, PAGE_WELCOME, HM_DISPLAY_HELP, HELP_GENERAL},
      {0, PAGE_FILES, HM_DISPLAY_HELP, DLG_FILES},
      {0, PAGE_SCHEDULE, HM_DISPLAY_HELP, HELP_SCHEDULE_PAGE},
      {0, PAGE_CHART, HM_DISPLAY_HELP, HELP_CHART_PAGE},
  };
  for (const auto& c : cases) {
    turnTo(c.page);
    trace = std::make_unique<pm::MessageTrace>();
    if (c.command)
      WinSendMsg(ctx().windows->clientWindow, WM_COMMAND, MPFROMSHORT(c.command), nullptr);
    else
      WinSendMsg(ctx().windows->clientWindow, WM_CONTROL, MPFROM2SHORT(ID_NOTEBOOK, BKN_HELP),
                 nullptr);
    std::vector<std::pair<ULONG, ULONG>> got;
    for (const auto& m : trace->all())
      if (m.hwnd == help && (m.msg == HM_DISPLAY_HELP || m.msg == HM_HELP_CONTENTS))
        got.emplace_back(m.msg, m.msg == HM_DISPLAY_HELP ? SHORT1FROMMP(m.mp1) : 0);
    ASSERT_FALSE(got.empty()) << "command " << c.command << " page " << c.page;
    EXPECT_EQ(got.front(), std::make_pair(c.msg, c.panel))
        << "command " << c.command << " page " << c.page;
    // The help window the request opened goes again.
    WinSendMsg(help, HM_DISMISS_WINDOW, nullptr, nullptr);
    dispatchPosted();
  }
}

TEST(RecentFileItemText, PadsTo25CharactersAndMarksLongerNames) {
  const struct {
    int n;
    std::string name;
    std::string text;
  } cases[] = {
      {1, "car", "~1. car                      "},
      {2, std::string(25, 'a'), "~2. " + std::string(25, 'a')},
      {3, std::string(26, 'b'), "~3. " + std::string(25, 'b') + "..."},
      {1, "", "~1. " + std::string(25, ' ')},
  };
  for (const auto& c : cases)
    EXPECT_EQ(recentFileItemText(c.n, c.name), c.text) << c.name;
}

}  // namespace
