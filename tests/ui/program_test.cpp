// Start-up and shutdown of the whole program as message sequences.
#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "engine/loan.h"
#include "platform/dos/dos_module.h"
#include "platform/prf/prf.h"
#include "platform/resource/resource_access.h"
#include "platform/thread/thread_start.h"
#include "platform/win/alarm.h"
#include "platform/win/dialog.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/system_language.h"
#include "platform/win/system_values.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/document_file.h"
#include "storage/profile.h"
#include "ui/internal_messages.h"
#include "ui/notebook_pages.h"
#include "ui/page_index.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

using test::ProgramTest;

// The messages of `hwnd` that are among `wanted`, in order of arrival.
std::vector<ULONG> messagesAmong(const pm::MessageTrace& trace, HWND hwnd,
                                 std::initializer_list<ULONG> wanted) {
  std::vector<ULONG> out;
  for (ULONG m : trace.messagesOf(hwnd))
    if (std::find(wanted.begin(), wanted.end(), m) != wanted.end()) out.push_back(m);
  return out;
}

// Where the first `msg` to `hwnd` stands in the whole trace; -1 when it never came.
long positionOf(const pm::MessageTrace& trace, HWND hwnd, ULONG msg) {
  const auto all = trace.all();
  for (std::size_t k = 0; k < all.size(); ++k)
    if (all[k].hwnd == hwnd && all[k].msg == msg) return static_cast<long>(k);
  return -1;
}

// The text of control `id` of dialog `dlg`.
std::string itemText(HWND dlg, USHORT id) {
  char text[128] = {};
  WinQueryWindowText(WinWindowFromID(dlg, id), sizeof text, text);
  return text;
}

void writeLoanFile(const std::string& name, double amount, double billPayments = 0) {
  Loan loan;
  loan.setAmount(amount);
  AffordabilityWorksheet affordability;
  VulnerabilityWorksheet vulnerability;
  vulnerability.SetBillPayments(billPayments);
  ASSERT_TRUE(SaveDocuments(name.c_str(), {loan, affordability, vulnerability}, "Kavro").ok());
}

TEST_F(ProgramTest, StartsDisabledUntilTheWorkerIsReadyAndClosesThroughTheWorker) {
  ASSERT_TRUE(start());
  const HWND client = ctx().windows->clientWindow;
  EXPECT_FALSE(WinIsWindowEnabled(ctx().windows->notebook)) << "disabled until the worker is ready";
  EXPECT_FALSE(WinIsWindowEnabled(ctx().windows->menuWindow));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(ctx().windows->notebook, BKM_QUERYPAGECOUNT, nullptr, nullptr)),
            ULONG{kPageCount});
  for (ULONG i : {PAGE_WELCOME, PAGE_CALCULATOR, PAGE_SCHEDULE, PAGE_QUALIFY, PAGE_FILES})
    EXPECT_NE(page(i), NULLHANDLE) << "page " << i << " is made at start-up";
  EXPECT_EQ(pageStatus(), "Page 1 of " + std::to_string(kPageCount));
  EXPECT_TRUE(WinIsWindowVisible(frame()));
  EXPECT_EQ(test::widgetOf(frame())->windowTitle(), "Kavro");
  EXPECT_FALSE(test::widgetOf(frame())->windowIcon().isNull());
  EXPECT_FALSE(QGuiApplication::windowIcon().isNull()) << "the task-list entry's icon";
  // The message line across the top of the client, the notebook below it, the frame centred,
  // and the calculator page at its template's size.
  const QRect line = test::widgetOf(ctx().windows->messageLine)->geometry();
  const QRect book = test::widgetOf(ctx().windows->notebook)->geometry();
  const QRect area = test::widgetOf(client)->geometry();
  EXPECT_GT(ctx().windows->messageLineHeight, 0);
  EXPECT_EQ(line, QRect(0, 0, area.width(), ctx().windows->messageLineHeight));
  EXPECT_EQ(book, QRect(0, ctx().windows->messageLineHeight, area.width(),
                        area.height() - ctx().windows->messageLineHeight));
  const QRect onScreen = test::widgetOf(frame())->geometry();
  const QSize screen(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
                     WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  EXPECT_LE(std::abs(onScreen.center().x() - screen.width() / 2), 1) << onScreen.x();
  EXPECT_LE(std::abs(onScreen.center().y() - screen.height() / 2), 1) << onScreen.y();
  const HWND alone = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, WinDefDlgProc, ctx().resourceModule,
                                DLG_CALCULATOR, nullptr);
  RECTL templateSize{}, pageSize{};
  WinQueryWindowRect(alone, &templateSize);
  WinDestroyWindow(alone);
  WinQueryWindowRect(page(PAGE_CALCULATOR), &pageSize);
  EXPECT_EQ(pageSize.xRight, templateSize.xRight);
  EXPECT_EQ(pageSize.yTop, templateSize.yTop);

  ASSERT_TRUE(dispatchUntil([&] { return WinIsWindowEnabled(ctx().windows->notebook) == TRUE; }));
  ASSERT_TRUE(dispatchUntil([&] { return allPagesMade(ctx()); })) << "after the first paint";
  for (ULONG i = 0; i < kPageCount; ++i) {
    EXPECT_EQ(HWNDFROMMP(WinSendMsg(ctx().windows->notebook, BKM_QUERYPAGEWINDOWHWND,
                                    MPFROMLONG(ctx().windows->pageIds[i]), nullptr)),
              page(i))
        << "page " << i;
    EXPECT_EQ(WinIsWindowVisible(page(i)), i == PAGE_WELCOME) << "page " << i;
  }
  const HWND worker = ctx().windows->workerWindow;
  ASSERT_NE(worker, NULLHANDLE);
  EXPECT_TRUE(WinIsWindowEnabled(ctx().windows->menuWindow));
  EXPECT_FALSE(ctx().windows->busy);
  EXPECT_GE(threadStackSize(ctx().windows->workerThread), std::size_t{1024 * 1024});

  ASSERT_TRUE(closeAndRunToEnd()) << "the worker's end ended the loop";
  EXPECT_EQ(ctx().windows->workerThread, 0u);
  EXPECT_FALSE(WinIsWindow(program->anchorBlock(), worker)) << "the worker destroyed its window";
  EXPECT_EQ(messagesAmong(*trace, client,
                          {WM_CREATE, UM_WORKER_READY, UM_TASK_DONE, WM_CLOSE, UM_WORKER_ENDED}),
            (std::vector<ULONG>{WM_CREATE, UM_WORKER_READY, WM_CLOSE, UM_WORKER_ENDED}));
  EXPECT_EQ(messagesAmong(*trace, worker, {WM_CREATE, WM_CLOSE, WM_DESTROY}),
            (std::vector<ULONG>{WM_CREATE, WM_CLOSE, WM_DESTROY}));
  EXPECT_LT(positionOf(*trace, client, WM_CLOSE), positionOf(*trace, worker, WM_CLOSE));
  EXPECT_LT(positionOf(*trace, worker, WM_CLOSE), positionOf(*trace, client, UM_WORKER_ENDED));
  EXPECT_TRUE(boxes.empty()) << "an untouched start and close asks nothing";
  EXPECT_TRUE(std::filesystem::exists(pathIn("kavro/KAVRO.INI")));
  EXPECT_TRUE(ctx().profile->HasKey(kLastFilesKey)) << "the recent files were written";
  EXPECT_EQ(std::count(alarms.begin(), alarms.end(), ULONG{WA_ERROR}), 0);
}

TEST_F(ProgramTest, APageTurnedToBeforeTheFirstPaintIsMadeAtTheTurn) {
  ASSERT_TRUE(start());
  ASSERT_EQ(page(PAGE_FORMAT), NULLHANDLE) << "waits for the first paint";
  WinSendMsg(ctx().windows->notebook, BKM_TURNTOPAGE,
             MPFROMLONG(ctx().windows->pageIds[PAGE_FORMAT]), nullptr);
  ASSERT_NE(page(PAGE_FORMAT), NULLHANDLE);
  EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_FORMAT});
  EXPECT_TRUE(WinIsWindowVisible(page(PAGE_FORMAT)));
  EXPECT_FALSE(WinIsWindowVisible(page(PAGE_WELCOME)));
  EXPECT_EQ(HWNDFROMMP(WinSendMsg(ctx().windows->notebook, BKM_QUERYPAGEWINDOWHWND,
                                  MPFROMLONG(ctx().windows->pageIds[PAGE_FORMAT]), nullptr)),
            page(PAGE_FORMAT));
  const HWND made = page(PAGE_FORMAT);
  ASSERT_TRUE(dispatchUntil([&] { return allPagesMade(ctx()); }));
  EXPECT_EQ(page(PAGE_FORMAT), made) << "made once";
  EXPECT_TRUE(WinIsWindowVisible(made));
  ASSERT_TRUE(closeAndRunToEnd());
}

TEST_F(ProgramTest, PagesMadeAfterTheFirstPaintLeaveTheFocusWhereTheUserHasIt) {
  ASSERT_TRUE(start());
  // The first paint has come and its UM_MAKE_PAGES is held back until the user has a field.
  ctx().windows->remainingPagesWanted = true;
  ASSERT_TRUE(dispatchUntil([&] { return WinIsWindowEnabled(ctx().windows->notebook) == TRUE; }));
  ASSERT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame())));
  turnToWithoutDispatch(PAGE_CALCULATOR);
  const HWND field = WinQueryFocus(HWND_DESKTOP);
  ASSERT_TRUE(field != NULLHANDLE && WinQueryWindow(field, QW_PARENT) == page(PAGE_CALCULATOR));
  ASSERT_FALSE(allPagesMade(ctx()));
  WinSendMsg(ctx().windows->clientWindow, UM_MAKE_PAGES, nullptr, nullptr);
  EXPECT_TRUE(allPagesMade(ctx()));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field);
  EXPECT_TRUE(WinIsWindowVisible(page(PAGE_CALCULATOR)));
  ASSERT_TRUE(closeAndRunToEnd());
}

TEST_F(ProgramTest, RecentFilesTheProfileRefusesAtCloseAreReported) {
  ASSERT_TRUE(startReady());
  boxes.clear();
  PrfCloseProfile(ctx().profile->handle());  // the profile gone from under the program
  ASSERT_TRUE(closeAndRunToEnd());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The list of recent files was not saved in " + folder +
                               "/kavro/KAVRO.INI: the file is in use by another program or "
                               "cannot be written.");
}

TEST_F(ProgramTest, CloseBeforeTheWorkerIsReadyWaitsForItAndEndsIt) {
  ASSERT_TRUE(startReady());
  // The moment between the worker thread's start and its announcement, held still.
  const HWND worker = ctx().windows->workerWindow.exchange(NULLHANDLE);
  WinSendMsg(ctx().windows->clientWindow, WM_CLOSE, nullptr, nullptr);
  ctx().windows->workerWindow = worker;
  WinPostMsg(ctx().windows->clientWindow, UM_WORKER_READY, nullptr, nullptr);
  QMSG q{};
  while (WinGetMsg(program->anchorBlock(), &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(program->anchorBlock(), &q);
  const bool workerEnded = ctx().windows->workerThread == 0;
  if (!workerEnded) WinPostMsg(worker, WM_CLOSE, nullptr, nullptr);  // lets the test end
  EXPECT_TRUE(workerEnded) << "the loop ended with the worker still running";
  EXPECT_FALSE(WinIsWindow(program->anchorBlock(), worker));
}

// Whether the first paint's UM_MAKE_PAGES comes before the worker is ready or while the load of
// a file named on the command line runs is the scheduler's choice; each case holds one still.
enum class FirstPaint { BeforeTheWorkerIsReady, WhileTheLoadRuns };

struct FirstPaintCase {
  const char* name;
  FirstPaint paint;
};

const FirstPaintCase kFirstPaintCases[] = {
    {"first paint before the worker is ready", FirstPaint::BeforeTheWorkerIsReady},
    {"first paint while the load runs", FirstPaint::WhileTheLoadRuns},
};

TEST_F(ProgramTest, FileOnTheCommandLineLoadsBeforeTheWindowIsEnabled) {
  writeLoanFile(pathIn("car"), 12345, 600);
  for (const FirstPaintCase& c : kFirstPaintCases) {
    ASSERT_TRUE(start({pathIn("car")})) << c.name;
    EXPECT_EQ(ctx().windows->currentPageIndex, ULONG{PAGE_CALCULATOR}) << c.name;
    const HWND client = ctx().windows->clientWindow;
    ctx().windows->remainingPagesWanted =
        true;  // the first paint has come; its message is sent below
    if (c.paint == FirstPaint::BeforeTheWorkerIsReady) {
      ASSERT_EQ(ctx().windows->tasksPending, 0u) << c.name;
      WinSendMsg(client, UM_MAKE_PAGES, nullptr, nullptr);
      EXPECT_TRUE(allPagesMade(ctx())) << c.name << ": no task has the documents yet";
    } else {
      QMSG q{};
      ASSERT_TRUE(WinGetMsg(program->anchorBlock(), &q, client, UM_WORKER_READY, UM_WORKER_READY));
      WinDispatchMsg(program->anchorBlock(), &q);
      ASSERT_EQ(ctx().windows->tasksPending, 1u) << c.name << ": the load has the documents";
      WinSendMsg(client, UM_MAKE_PAGES, nullptr, nullptr);
      EXPECT_FALSE(allPagesMade(ctx())) << c.name << ": a page made now reads what the load writes";
    }
    ASSERT_TRUE(dispatchUntil([&] { return ctx().windows->workerWindow != NULLHANDLE; })) << c.name;
    const HWND worker = ctx().windows->workerWindow;
    bool enabledBeforeLoad = false;
    ASSERT_TRUE(dispatchUntil([&] {
      if (positionOf(*trace, worker, UM_LOAD) < 0 && WinIsWindowEnabled(ctx().windows->notebook))
        enabledBeforeLoad = true;
      return WinIsWindowEnabled(ctx().windows->notebook) == TRUE;
    })) << c.name;
    EXPECT_FALSE(enabledBeforeLoad) << c.name;
    EXPECT_LT(positionOf(*trace, client, UM_WORKER_READY), positionOf(*trace, worker, UM_LOAD))
        << c.name;
    EXPECT_LT(positionOf(*trace, worker, UM_LOAD), positionOf(*trace, client, UM_TASK_DONE))
        << c.name;
    // The rule that holds in either order: no page is made while the load has the documents,
    // and every page shows the file once the window is enabled.
    EXPECT_TRUE(allPagesMade(ctx())) << c.name;
    const long handedOver = positionOf(*trace, client, UM_WORKER_READY);
    const long givenBack = positionOf(*trace, client, UM_TASK_DONE);
    for (ULONG i = 0; i < kPageCount; ++i) {
      const long made = positionOf(*trace, page(i), WM_INITDLG);
      EXPECT_TRUE(made < handedOver || made > givenBack) << c.name << ": page " << i;
    }
    EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 12345) << c.name;
    EXPECT_EQ(itemText(page(PAGE_CALCULATOR), IDC_AMOUNT), "12,345.00") << c.name;
    EXPECT_EQ(itemText(page(PAGE_VULNERABILITY), IDC_BILL_PAYMENTS), "600.00") << c.name;
    EXPECT_TRUE(boxes.empty()) << c.name;
    ASSERT_TRUE(closeAndRunToEnd()) << c.name;
    program.reset();
  }
}

TEST_F(ProgramTest, FileOnTheCommandLineThatCannotBeOpenedIsReportedAndTheProgramGoesOn) {
  const std::string missing = pathIn("no such loan");
  ASSERT_TRUE(startReady({missing}));
  ASSERT_TRUE(waitForTasks());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Open error " + missing);
  EXPECT_EQ(boxes[0].title, "Kavro");
  EXPECT_EQ(boxes[0].owner, ctx().windows->clientWindow);
  EXPECT_TRUE(WinIsWindowEnabled(ctx().windows->notebook));
  ASSERT_TRUE(closeAndRunToEnd());
}

// A module folder that holds only the English module and help libraries, as an installation
// without the other languages does.
class EnglishOnlyModules {
 public:
  explicit EnglishOnlyModules(const std::string& folder) : folder_(folder + "/modules") {
    std::filesystem::create_directory(folder_);
    const std::string built = moduleFolders().front();
    for (const char* file : {"KAVROE.so", "KAVROE.HLP", "FILEDLGE.HLP"})
      std::filesystem::copy_file(built + "/" + file, folder_ + "/" + file);
    setModuleFolderForTesting(folder_);
  }
  ~EnglishOnlyModules() { setModuleFolderForTesting(""); }
  EnglishOnlyModules(const EnglishOnlyModules&) = delete;
  EnglishOnlyModules& operator=(const EnglishOnlyModules&) = delete;

 private:
  std::string folder_;
};

TEST_F(ProgramTest, MissingResourceModuleEndsWithItsNameInTheBoxAndExitCodeOne) {
  const EnglishOnlyModules englishOnly(folder);
  EXPECT_FALSE(start({"/G"}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title.rfind("DosLoadModule(KAVROG) rc:", 0), 0u) << boxes[0].title;
  EXPECT_NE(boxes[0].title, "DosLoadModule(KAVROG) rc:0");
  EXPECT_EQ(boxes[0].text, "KAVROG\nThe resource module is not in the program's folder.");
  EXPECT_EQ(boxes[0].owner, HWND_DESKTOP);
  EXPECT_EQ(frame(), NULLHANDLE) << "nothing else is made";
  program.reset();
  const char* argv[] = {"kavro", "-F"};
  EXPECT_EQ(runProgram(2, argv), Program::kExitMissingModule);
}

struct ModuleFailureCase {
  const char* name;
  const char* module;  // the file made in place of the module
  std::function<void(const std::string& path)> make;
  std::vector<std::string> arguments;
  const char* reason;
};

// The box says what is wrong: in the words of the English module's string table while that one
// loads, in the system's own where none does.
const ModuleFailureCase kModuleFailures[] = {
    {"a damaged German module",
     "KAVROG.so",
     [](const std::string& path) { std::ofstream(path) << "no shared object\n"; },
     {"/G"},
     "The resource module is damaged or is not a resource module of this program."},
    {"a German module that is a folder",
     "KAVROG.so",
     [](const std::string& path) { std::filesystem::create_directory(path); },
     {"/G"},
     "The resource module is a folder, not a file."},
    {"a damaged English module, and no other",
     "KAVROE.so",
     [](const std::string& path) {
       std::filesystem::remove(path);
       std::ofstream(path) << "no shared object\n";
     },
     {},
     "The resource module is damaged or is not a resource module of this program."},
    {"an English module that cannot be read, and no other",
     "KAVROE.so",
     [](const std::string& path) {
       std::filesystem::remove(path);
       std::filesystem::create_symlink("/proc/self/mem", path);
     },
     {},
     "The resource module cannot be read."},
};

TEST_F(ProgramTest, AResourceModuleThatCannotBeLoadedIsNamedWithItsReason) {
  int n = 0;
  for (const ModuleFailureCase& c : kModuleFailures) {
    // Short, for the failing object's name is cut to 99 characters.
    const std::string modules = folder + "/m" + std::to_string(n++);
    std::filesystem::create_directory(modules);
    for (const char* file : {"KAVROE.so", "KAVROE.HLP", "FILEDLGE.HLP"})
      std::filesystem::copy_file(moduleFolders().front() + "/" + file, modules + "/" + file);
    c.make(modules + "/" + c.module);
    setModuleFolderForTesting(modules);
    boxes.clear();
    EXPECT_FALSE(start(c.arguments)) << c.name;
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, modules + "/" + c.module + "\n" + c.reason) << c.name;
    EXPECT_EQ(boxes[0].title.rfind("DosLoadModule(", 0), 0u) << c.name;
    program.reset();
    setModuleFolderForTesting("");
  }
}

struct LanguageCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> environment;
  std::vector<std::string> arguments;
  bool onlyEnglishInstalled;
  const char* module;
  const char* help;
  ULONG tabString;
  const char* tabText;  // the calculator page's tab as the module has it
};

const LanguageCase kLanguageCases[] = {
    {"German desktop",
     {{"LANG", "de_DE.UTF-8"}},
     {},
     false,
     "KAVROG",
     "KAVROG.HLP",
     102,
     "~Rechner"},
    {"French messages over a German LANG",
     {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
     {},
     false,
     "KAVROF",
     "KAVROF.HLP",
     102,
     "~Calcul"},
    {"a switch wins over the desktop",
     {{"LANG", "de_DE.UTF-8"}},
     {"/E"},
     false,
     "KAVROE",
     "KAVROE.HLP",
     102,
     "~Calculator"},
    {"the French switch on a German desktop",
     {{"LC_ALL", "de_AT"}},
     {"/f"},
     false,
     "KAVROF",
     "KAVROF.HLP",
     102,
     "~Calcul"},
    {"a desktop language that is not installed",
     {{"LANG", "fr_CA.UTF-8"}},
     {},
     true,
     "KAVROE",
     "KAVROE.HLP",
     102,
     "~Calculator"},
    {"another language",
     {{"LANG", "it_IT.UTF-8"}},
     {},
     false,
     "KAVROE",
     "KAVROE.HLP",
     102,
     "~Calculator"},
};

TEST_F(ProgramTest, TheDesktopLanguageChoosesTheModuleWhenNoSwitchDoes) {
  for (const LanguageCase& c : kLanguageCases) {
    for (const auto& [variable, value] : c.environment)
      setenv(variable, value, 1);
    std::optional<EnglishOnlyModules> englishOnly;
    if (c.onlyEnglishInstalled) englishOnly.emplace(folder);
    ASSERT_TRUE(start(c.arguments)) << c.name;
    EXPECT_EQ(ctx().resourceModuleName, c.module) << c.name;
    EXPECT_EQ(ctx().helpLibraryName, c.help) << c.name;
    // The system's own texts follow the module that was loaded.
    const pm::SystemLanguage system = c.module[5] == 'G'   ? pm::SystemLanguage::German
                                      : c.module[5] == 'F' ? pm::SystemLanguage::French
                                                           : pm::SystemLanguage::English;
    EXPECT_EQ(pm::systemLanguage(), system) << c.name;
    char tab[64] = "";
    WinLoadString(program->anchorBlock(), ctx().resourceModule, c.tabString, sizeof tab, tab);
    EXPECT_STREQ(tab, c.tabText) << c.name;
    // The notebook shows it, without its mnemonic mark.
    QStringList tabs;
    for (const QToolButton* button :
         pm::qtPeerOf(ctx().windows->notebook)->widget()->findChildren<QToolButton*>())
      tabs << button->text();
    EXPECT_TRUE(tabs.contains(QString::fromUtf8(c.tabText).remove(QLatin1Char('~'))))
        << c.name << ": " << tabs.join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(closeAndRunToEnd()) << c.name;
    program.reset();
    englishOnly.reset();
    for (const auto& [variable, value] : c.environment)
      unsetenv(variable);
  }
}

}  // namespace
