#include <sys/xattr.h>

// The file commands through the File menu: the recent-file list, the offer to save, Save As and
// its question, and where the file dialogs open.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "engine/loan.h"
#include "platform/win/container.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/document_file.h"
#include "storage/profile.h"
#include "storage/recent_files.h"
#include "ui/files_folder.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

void writeLoanFile(const std::string& name, double amount) {
  Loan loan;
  loan.setAmount(amount);
  AffordabilityWorksheet affordability;
  VulnerabilityWorksheet vulnerability;
  ASSERT_TRUE(SaveDocuments(name.c_str(), {loan, affordability, vulnerability}, "Kavro").ok());
}

double savedAmount(const std::string& name) {
  Loan loan;
  AffordabilityWorksheet affordability;
  VulnerabilityWorksheet vulnerability;
  if (!LoadDocuments(name.c_str(), {loan, affordability, vulnerability}).ok()) return -1;
  return loan.amount;
}

class FileCommands : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    turnTo(PAGE_CALCULATOR);
  }
  void TearDown() override {
    if (program && ctx().windows->workerThread) {
      boxAnswers.assign(4, MBID_NO);
      EXPECT_TRUE(closeAndRunToEnd());
    }
    ProgramTest::TearDown();
  }
  // A File menu item chosen by the user, and the tasks it handed over run to their end.
  void choose(const char* item) {
    QAction* a = menuAction(QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    // The command arrives as a posted message; what it hands to the worker runs after it.
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
  }
  void open(const std::string& name) {
    answerFileDialogs({name});
    choose("&Open");
  }
  // The short names the three recent-file items show, "" for a disabled one.
  std::vector<std::string> recentItems() {
    std::vector<std::string> out;
    for (int n = 1; n <= 3; ++n) {
      QAction* a = recentFileAction(n);
      if (!a || !a->isEnabled()) {
        out.emplace_back();
        continue;
      }
      out.push_back(a->text().mid(4).trimmed().toStdString());
    }
    return out;
  }
  void openRecent(int n) {
    QAction* a = recentFileAction(n);
    ASSERT_NE(a, nullptr);
    a->trigger();
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
  }
};

using Names = std::vector<std::string>;

TEST_F(FileCommands, RecentFilesFollowTheOpensWithoutDuplicates) {
  for (const char* name : {"A", "B", "C", "D"})
    writeLoanFile(pathIn(name), 100);
  open(pathIn("A"));
  open(pathIn("B"));
  open(pathIn("C"));
  EXPECT_EQ(recentItems(), (Names{"C", "B", "A"}));
  open(pathIn("A"));
  EXPECT_EQ(recentItems(), (Names{"A", "C", "B"})) << "no duplicate";
  open(pathIn("D"));
  EXPECT_EQ(recentItems(), (Names{"D", "A", "C"})) << "B dropped off";
  EXPECT_EQ(ctx().documents.fileName, pathIn("D"));
  const RecentFiles& list = *ctx().recentFiles;
  EXPECT_NE(list.slotAt(1), list.slotAt(2));
  EXPECT_NE(list.slotAt(2), list.slotAt(3));
  EXPECT_NE(list.slotAt(1), list.slotAt(3));

  openRecent(3);
  EXPECT_EQ(ctx().documents.fileName, pathIn("C"));
  EXPECT_EQ(recentItems(), (Names{"C", "D", "A"}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FileCommands, AFileGoneBeforeTheNextStartLeavesTheList) {
  for (const char* name : {"A", "B", "C"})
    writeLoanFile(pathIn(name), 100);
  for (const char* name : {"C", "B", "A"})
    ctx().recentFiles->AddRecent(pathIn(name).c_str());
  ASSERT_TRUE(closeAndRunToEnd());
  program.reset();
  std::filesystem::remove(pathIn("B"));
  ASSERT_TRUE(startReady());
  const RecentFiles& list = *ctx().recentFiles;
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.RecentName(1), pathIn("A"));
  EXPECT_EQ(list.RecentName(2), pathIn("C"));
  EXPECT_EQ(list.slotAt(2), 1) << "C moved into slot 1";
  EXPECT_EQ(list.nextSlot(), 2);
  turnTo(PAGE_CALCULATOR);
  EXPECT_EQ(recentItems(), (Names{"A", "C", ""}));
}

TEST_F(FileCommands, TheFileDialogsOpenInTheFilesFolderAndOfferTheFileType) {
  const std::string loans = pathIn("loans");
  std::filesystem::create_directory(loans);
  ctx().profile->WriteKey(kFilesKey, loans.c_str(), static_cast<ULONG>(loans.size() + 1));
  answerFileDialogs({std::nullopt, std::nullopt});
  choose("&Open");
  choose("Sav&e As");
  ASSERT_EQ(fileDialogs.size(), 2u);
  EXPECT_EQ(fileDialogs[0].title, "File Open");
  EXPECT_EQ(fileDialogs[1].title, "File Save As");
  for (const auto& d : fileDialogs) {
    EXPECT_EQ(d.folder.toStdString(), loans);
    ASSERT_EQ(d.filters.size(), 2);
    EXPECT_TRUE(d.filters[0].startsWith("Kavro")) << d.filters[0].toStdString();
  }
  EXPECT_TRUE(ctx().documents.fileName.empty()) << "a cancelled dialog changes nothing";
  EXPECT_EQ(ctx().recentFiles->count(), 0);
}

// A loan file that lost its type attribute (copied, downloaded) is still a Kavro file to the
// dialogs, by its first record; other files are not.
TEST_F(FileCommands, TheDialogsKnowLoanFilesByTheirFirstRecordToo) {
  const std::string copied = pathIn("copied");
  writeLoanFile(copied, 1234);
  removexattr(copied.c_str(), "user.TYPE");
  std::ofstream(pathIn("notes")) << "Car: 10,000 at 12 %\n";
  EXPECT_TRUE(pm::fileHasType(copied.c_str(), ctx().fileTypeName.c_str()));
  EXPECT_FALSE(pm::fileHasType(pathIn("notes").c_str(), ctx().fileTypeName.c_str()));
}

TEST_F(FileCommands, SaveAsKeepsTheNameAsTypedAndAsksBeforeReplacing) {
  makeReadyLoan(777, 5, 1);
  answerFileDialogs({pathIn("Car Loan")});
  choose("Sav&e As");
  EXPECT_EQ(ctx().documents.fileName, pathIn("Car Loan"))
      << "case and name as typed, nothing added";
  EXPECT_DOUBLE_EQ(savedAmount(pathIn("Car Loan")), 777);

  // Choosing an existing file and answering Cancel changes nothing; OK replaces it.
  writeLoanFile(pathIn("old"), 1);
  ctx().documents.loan->setAmount(888);
  answerFileDialogs({pathIn("old"), pathIn("old")});
  boxAnswers = {MBID_CANCEL, MBID_OK};
  choose("Sav&e As");
  EXPECT_EQ(ctx().documents.fileName, pathIn("Car Loan"));
  EXPECT_EQ(ctx().recentFiles->count(), 1);
  EXPECT_DOUBLE_EQ(savedAmount(pathIn("old")), 1);
  choose("Sav&e As");
  EXPECT_EQ(ctx().documents.fileName, pathIn("old"));
  EXPECT_DOUBLE_EQ(savedAmount(pathIn("old")), 888);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "File already exists. Press OK to replace.");
  EXPECT_EQ(boxes[0].style, 0x4011u);
  EXPECT_EQ(boxes[0].owner, ctx().windows->clientWindow);
}

struct OfferCase {
  const char* name;
  bool loanChanged;
  bool worksheetChanged;
  bool withFileName;
  std::vector<ULONG> answers;
  std::deque<std::optional<std::string>> dialog;  // Save As when there is no file yet
  bool asks;
  bool saves;
  // The user asked to save and the work is not saved: New keeps it.
  bool keepsTheWork = false;
};

TEST_F(FileCommands, FileNewOffersToSaveChangedWork) {
  const OfferCase cases[] = {
      {"nothing changed", false, false, true, {}, {}, false, false},
      {"loan changed, Yes", true, false, true, {MBID_YES}, {}, true, true},
      {"loan changed, No", true, false, true, {MBID_NO}, {}, true, false},
      {"a worksheet changed alone", false, true, true, {MBID_YES}, {}, true, true},
      {"no file yet, Yes and a name", true, false, false, {MBID_YES}, {"named"}, true, true},
      {"no file yet, Yes and cancel",
       true,
       false,
       false,
       {MBID_YES},
       {std::nullopt},
       true,
       false,
       true},
      {"no file yet, No", true, false, false, {MBID_NO}, {}, true, false},
      {"Yes, and the save fails", true, false, true, {MBID_YES, MBID_OK}, {}, true, false, true},
  };
  int k = 0;
  for (const auto& c : cases) {
    const std::string file = pathIn(std::string(c.keepsTheWork && c.withFileName ? "gone/" : "") +
                                    "offer" + std::to_string(k++));
    boxes.clear();
    ctx().documents.loan->reset();
    ctx().documents.loan->setAmount(4321);
    ctx().documents.loan->changed = c.loanChanged;
    ctx().documents.affordabilityWorksheet->clearChanged();
    if (c.worksheetChanged) ctx().documents.affordabilityWorksheet->markChanged();
    ctx().documents.vulnerabilityWorksheet->clearChanged();
    ctx().documents.fileName = c.withFileName ? file : "";
    std::deque<std::optional<std::string>> dialog;
    for (const auto& d : c.dialog)
      dialog.push_back(d ? std::optional(file) : std::nullopt);
    answerFileDialogs(dialog);
    boxAnswers.assign(c.answers.begin(), c.answers.end());
    choose("&New");
    dispatchPosted();
    const std::size_t errorBoxes = c.keepsTheWork && c.withFileName ? 1 : 0;
    ASSERT_EQ(boxes.size(), (c.asks ? 1u : 0u) + errorBoxes) << c.name;
    if (errorBoxes) {
      EXPECT_EQ(boxes[1].text.rfind("Open error", 0), 0u) << c.name << ": " << boxes[1].text;
    }
    if (c.asks) {
      EXPECT_EQ(boxes[0].text, "Loan has changed. Do you wish to save first?") << c.name;
      EXPECT_EQ(boxes[0].title, "Kavro") << c.name;
      EXPECT_EQ(boxes[0].style, 0x4015u) << c.name << ": Yes, No and Cancel";
    }
    EXPECT_EQ(std::filesystem::exists(file), c.saves) << c.name;
    if (c.saves) {
      EXPECT_DOUBLE_EQ(savedAmount(file), 4321) << c.name;
    }
    if (c.keepsTheWork) {
      EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 4321)
          << c.name << ": the work was thrown away";
      EXPECT_TRUE(ctx().documents.loan->changed) << c.name;
    } else {
      EXPECT_TRUE(ctx().documents.fileName.empty()) << c.name << ": New leaves no file";
      EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 0) << c.name;
    }
  }
}

// The user at a real box: Escape once it is up, and the choices it offered.
class EscapeAtTheBox {
 public:
  EscapeAtTheBox() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      timer_.stop();
      text = box->text().toStdString();
      for (QAbstractButton* b : box->buttons())
        choices.insert(box->standardButton(b));
      QTest::keyClick(box, Qt::Key_Escape);
    });
    timer_.start(10);
  }
  std::string text;
  std::set<QMessageBox::StandardButton> choices;

 private:
  QTimer timer_;
};

// Escape at "Do you wish to save first?" is Cancel: the window, the file and the changed work
// stay as they were, whichever command asked.
TEST_F(FileCommands, EscapeAtTheOfferToSaveKeepsTheWindowAndTheWork) {
  writeLoanFile(pathIn("kept"), 1000);
  writeLoanFile(pathIn("other"), 2000);
  open(pathIn("other"));
  open(pathIn("kept"));
  const struct {
    const char* name;
    std::function<void()> act;
  } cases[] = {
      {"File New", [&] { menuAction("&New")->trigger(); }},
      {"File Open", [&] { menuAction("&Open")->trigger(); }},
      {"a recent file", [&] { recentFileAction(2)->trigger(); }},
      {"close", [&] { test::widgetOf(frame())->close(); }},
  };
  for (const auto& c : cases) {
    ctx().documents.loan->setAmount(4321);
    ASSERT_TRUE(ctx().documents.loan->changed);
    fileDialogs.clear();
    answerFileDialogs({pathIn("other")});
    pm::setMessageBoxHook({});
    {
      const EscapeAtTheBox user;
      c.act();
      dispatchPosted();
      answerBoxes();
      EXPECT_EQ(user.text, "Loan has changed. Do you wish to save first?") << c.name;
      EXPECT_EQ(user.choices, (std::set<QMessageBox::StandardButton>{
                                  QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}))
          << c.name;
    }
    ASSERT_TRUE(waitForTasks());
    EXPECT_TRUE(WinIsWindowVisible(frame())) << c.name;
    EXPECT_FALSE(ctx().profile->HasKey(kLastFilesKey)) << c.name << ": the close went on";
    EXPECT_TRUE(fileDialogs.empty()) << c.name << ": the command went on to its dialog";
    EXPECT_EQ(ctx().documents.fileName, pathIn("kept")) << c.name;
    EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 4321) << c.name << ": the work was thrown away";
    EXPECT_TRUE(ctx().documents.loan->changed) << c.name;
    EXPECT_DOUBLE_EQ(savedAmount(pathIn("kept")), 1000) << c.name;
  }
}

// New, Open, Save As and the recent files from every page, each acting on the whole work; the
// page on top then shows what the command left.
TEST_F(FileCommands, FileCommandsWorkFromEveryPage) {
  const ULONG pages[] = {PAGE_WELCOME, PAGE_SETTINGS,     PAGE_SCHEDULE, PAGE_WORKSHEETS,
                         PAGE_QUALIFY, PAGE_SETUP,        PAGE_FILES,    PAGE_PRINTER,
                         PAGE_FORMAT,  PAGE_PRINTER_SETUP};
  int k = 0;
  for (const ULONG index : pages) {
    const std::string file = pathIn("from page " + std::to_string(index));
    const double amount = 1000 + 100 * ++k;
    turnTo(PAGE_CALCULATOR);
    makeReadyLoan(amount, 6, 2);
    turnTo(index);
    ASSERT_TRUE(waitForTasks());
    for (USHORT id : {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_SAVE, IDM_FILE_SAVE_AS})
      EXPECT_TRUE(fileItemEnabled(id)) << "page " << index << " item " << id;
    answerFileDialogs({file});
    choose("Sav&e As");
    EXPECT_DOUBLE_EQ(savedAmount(file), amount) << "page " << index;
    EXPECT_FALSE(ctx().documents.loan->changed) << "page " << index;

    choose("&New");
    EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 0) << "page " << index;
    EXPECT_TRUE(ctx().documents.fileName.empty()) << "page " << index;
    if (index == PAGE_SCHEDULE) {
      EXPECT_EQ(pageStatus(), "Needs to be recalculated.") << "the schedule of no loan";
    }

    ASSERT_TRUE(recentFileAction(1)->isEnabled()) << "page " << index;
    openRecent(1);
    EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, amount) << "page " << index;
    EXPECT_EQ(ctx().windows->currentPageIndex, index) << "the page stays on top";
    if (index == PAGE_SCHEDULE) {
      CNRINFO info{};
      info.cb = sizeof info;
      WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYCNRINFO, &info, MPFROMLONG(sizeof info));
      EXPECT_GT(info.cRecords, 24u) << "the schedule of the file opened shows";
      EXPECT_TRUE(scheduleViewCurrent(ctx()));
      EXPECT_EQ(pageStatus(), "All values are valid.");
    }
  }
}

// Closing with work that the user asked to save and that could not be saved keeps the window.
TEST_F(FileCommands, ClosingWhenTheSaveFailsKeepsTheWindowAndTheWork) {
  ctx().documents.loan->setAmount(4321);
  ctx().documents.loan->changed = true;
  ctx().documents.fileName = pathIn("gone/loan");
  boxAnswers = {MBID_YES, MBID_OK};
  ASSERT_FALSE(ctx().profile->HasKey(kLastFilesKey));
  WinSendMsg(ctx().windows->clientWindow, WM_CLOSE, nullptr, nullptr);
  dispatchPosted();
  EXPECT_FALSE(ctx().profile->HasKey(kLastFilesKey)) << "the close went on to the end";
  EXPECT_TRUE(WinIsWindow(program->anchorBlock(), ctx().windows->workerWindow))
      << "the worker was ended";
  EXPECT_TRUE(WinIsWindowVisible(frame()));
  EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 4321);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text.rfind("Open error", 0), 0u) << boxes[1].text;
}

std::string fileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file the reader could not take whole may be the user's only copy, or a later version's:
// Save and the offer to save go through Save As, proposing its name, so it is only replaced
// when the user says so. A good load, or the replacement the user confirmed, saves at once.
TEST_F(FileCommands, AFileNotReadWholeIsOnlyReplacedWhenTheUserSaysSo) {
  const std::string good = pathIn("good");
  writeLoanFile(good, 5000);
  const std::string whole = fileBytes(good);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"a flipped byte the reader refuses",
       std::string(1, static_cast<char>(whole[0] ^ 0x20)) + whole.substr(1)},
      {"a trailing record this version does not know", whole + std::string("Z\x02\x00" "ab", 5)},
  };
  const auto saveWritesAtOnce = [&](const std::string& file, double amount, const char* name) {
    ctx().documents.loan->setAmount(amount);
    fileDialogs.clear();
    choose("&Save");
    EXPECT_TRUE(fileDialogs.empty()) << name;
    EXPECT_DOUBLE_EQ(savedAmount(file), amount) << name;
  };
  open(good);
  saveWritesAtOnce(good, 5100, "a good file");
  int k = 0;
  for (const auto& c : cases) {
    const std::string file = pathIn("damaged" + std::to_string(k++));
    std::ofstream(file, std::ios::binary) << c.bytes;
    ASSERT_EQ(savedAmount(file), -1) << c.name << ": the reader took it whole";
    boxes.clear();
    open(file);
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text.rfind("Work may be incomplete", 0), 0u) << c.name;
    EXPECT_EQ(ctx().documents.fileName, file) << c.name;
    ctx().documents.loan->setAmount(4321);

    fileDialogs.clear();
    answerFileDialogs({std::nullopt});
    choose("&Save");
    ASSERT_EQ(fileDialogs.size(), 1u) << c.name << ": Save wrote without a question";
    EXPECT_EQ(fileDialogs[0].title, "File Save As") << c.name;
    EXPECT_EQ(fileDialogs[0].proposed, QStringList{QString::fromStdString(file)}) << c.name;
    EXPECT_EQ(fileBytes(file), c.bytes) << c.name;

    answerFileDialogs({std::nullopt});
    boxes.clear();
    boxAnswers = {MBID_YES};
    WinSendMsg(ctx().windows->clientWindow, WM_CLOSE, nullptr, nullptr);
    dispatchPosted();
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, "Loan has changed. Do you wish to save first?") << c.name;
    EXPECT_EQ(fileDialogs.size(), 2u) << c.name << ": Yes wrote without a question";
    EXPECT_EQ(fileBytes(file), c.bytes) << c.name;
    EXPECT_TRUE(WinIsWindowVisible(frame())) << c.name;
    EXPECT_FALSE(ctx().profile->HasKey(kLastFilesKey)) << c.name << ": the close went on";

    // Keeping the name is the replacement Save As asks about; then Save writes at once again.
    answerFileDialogs({file});
    boxes.clear();
    boxAnswers = {MBID_OK};
    choose("&Save");
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, "File already exists. Press OK to replace.") << c.name;
    EXPECT_DOUBLE_EQ(savedAmount(file), 4321) << c.name;
    saveWritesAtOnce(file, 4322, c.name);

    // A good load after a damaged one saves at once.
    std::ofstream(file, std::ios::binary) << c.bytes;
    open(file);
    open(good);
    saveWritesAtOnce(good, 5200, c.name);
  }
}

TEST_F(FileCommands, ClosingWhileATaskRunsOffersToSaveOnlyWhenItIsDone) {
  makeReadyLoan(10000, 12, 30);
  ctx().documents.fileName = pathIn("late");
  std::vector<ULONG> pendingWhenAsked;
  pm::setMessageBoxHook([&](const pm::MessageBoxRequest& r) {
    boxes.push_back(r);
    pendingWhenAsked.push_back(ctx().windows->tasksPending);
    return ULONG{MBID_YES};
  });
  turnToWithoutDispatch(PAGE_SCHEDULE);
  ASSERT_EQ(ctx().windows->tasksPending, 1u);
  const HWND worker = ctx().windows->workerWindow;
  WinSendMsg(ctx().windows->clientWindow, WM_CLOSE, nullptr, nullptr);
  EXPECT_TRUE(boxes.empty()) << "the close waits for the task";
  QMSG q{};
  while (WinGetMsg(program->anchorBlock(), &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(program->anchorBlock(), &q);
  EXPECT_NE(LONGFROMMP(q.mp1), 0xdeadu) << "the close went on to the end";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(pendingWhenAsked, (std::vector<ULONG>{0}));
  EXPECT_TRUE(std::filesystem::exists(pathIn("late")));
  const auto all = trace->all();
  long taskDone = -1, workerClose = -1;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k].hwnd == ctx().windows->clientWindow && all[k].msg == UM_TASK_DONE && taskDone < 0)
      taskDone = static_cast<long>(k);
    if (all[k].hwnd == worker && all[k].msg == WM_CLOSE) workerClose = static_cast<long>(k);
  }
  EXPECT_GE(taskDone, 0);
  EXPECT_LT(taskDone, workerClose);
}

}  // namespace

// A figure typed into a field counts once the field is left; a File command chosen while the
// user is still in the field takes the work as the user sees it.
TEST_F(FileCommands, AFigureStillBeingTypedIsPartOfTheWork) {
  const HWND amount = WinWindowFromID(page(PAGE_CALCULATOR), 107);
  const auto typeWithoutLeaving = [&](const char* typed) {
    WinSetFocus(HWND_DESKTOP, amount);
    dispatchPosted();
    QWidget* input = test::inputWidgetOf(amount);
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(input, typed);
  };

  const std::string saved = pathIn("typed");
  writeLoanFile(saved, 1000);
  open(saved);
  typeWithoutLeaving("2500");
  choose("&Save");
  EXPECT_DOUBLE_EQ(savedAmount(saved), 2500) << "Save took the figure before the one typed";
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), amount) << "the user is still in the field";

  typeWithoutLeaving("3500");
  boxes.clear();
  boxAnswers.assign(1, MBID_NO);
  choose("&New");
  ASSERT_EQ(boxes.size(), 1u) << "New threw away a changed figure without asking";
  EXPECT_EQ(boxes[0].text, "Loan has changed. Do you wish to save first?");
}
