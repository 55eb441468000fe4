// The printer page (dialog 400) driven through its controls: the queue list, "~Save", "~Undo",
// "~Job properties..." and the message when nothing is selected.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <QTest>

#include "platform/prf/prf.h"
#include "platform/spl/spl.h"
#include "platform/win/alarm.h"
#include "platform/win/button.h"
#include "platform/win/list_messages.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "print/print_device.h"
#include "print/printer_settings.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/worker_tasks.h"

namespace test {
namespace {

using Bytes = std::vector<BYTE>;

class PrinterPageTest : public ProgramTest {
 protected:
  void TearDown() override {
    SplSetJobPropertiesHook(nullptr);
    ProgramTest::TearDown();
  }
  HWND printerPage() { return page(PAGE_PRINTER); }
  HWND list() { return WinWindowFromID(printerPage(), IDC_QUEUE_LIST); }
  void click(USHORT id) {
    WinSendMsg(WinWindowFromID(printerPage(), id), BM_CLICK, nullptr, nullptr);
    dispatchPosted();
  }
  std::vector<std::string> items() {
    std::vector<std::string> texts;
    const LONG n = LONGFROMMR(WinSendMsg(list(), LM_QUERYITEMCOUNT, nullptr, nullptr));
    for (LONG i = 0; i < n; ++i) {
      char text[81] = {};
      WinSendMsg(list(), LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof text), MPFROMP(text));
      texts.emplace_back(text);
    }
    return texts;
  }
  std::string selected() {
    const SHORT at =
        SHORT1FROMMR(WinSendMsg(list(), LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr));
    if (at == LIT_NONE) return "(none)";
    return items()[static_cast<std::size_t>(at)];
  }
  void select(SHORT at, bool on = true) {
    WinSendMsg(list(), LM_SELECTITEM, MPFROMSHORT(at), MPFROMLONG(on));
    dispatchPosted();
  }
  Bytes entry(const char* key) {
    const ULONG size = ctx().profile->KeySize(key);
    Bytes bytes(size);
    ULONG read = size;
    if (size) ctx().profile->ReadKey(key, bytes.data(), read);
    return bytes;
  }
  std::string storedQueue() {
    const Bytes info = entry(kPrinterInfoKey);
    return info.size() == 60 ? std::string(reinterpret_cast<const char*>(info.data())) : "";
  }
  std::string defaultQueue() { return ctx().printDevice->DefaultQueue(); }
};

TEST_F(PrinterPageTest, ListsTheQueuesWithTheSavedOneSelected) {
  ASSERT_TRUE(startReady());
  const std::vector<std::string> queues = items();
  EXPECT_NE(std::find(queues.begin(), queues.end(), kPdfQueueName), queues.end());
  EXPECT_EQ(selected(), defaultQueue());
  EXPECT_EQ(storedQueue(), defaultQueue().substr(0, 12)) << "the first start saves its choice";
  EXPECT_STREQ(ctx().documents.loanPrinter.queueName,
               ctx().printerSettings->printerInfo().queueName);
  EXPECT_STREQ(ctx().documents.vulnerabilityPrinter.queueName,
               ctx().documents.loanPrinter.queueName);
}

TEST_F(PrinterPageTest, AStoredQueueThatIsGoneFallsBackToTheDefaultAtStartUp) {
  {
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    Profile profile(1);
    PrinterInfo gone;
    gone.setQueueName("Gone");
    gone.driverDataSize = 32;
    profile.WritePrinterInfo(gone.toRecord().data());
  }
  ASSERT_TRUE(startReady());
  EXPECT_STREQ(ctx().printDevice->queueName(), defaultQueue().c_str());
  EXPECT_EQ(storedQueue(), defaultQueue().substr(0, 12));
  EXPECT_EQ(selected(), defaultQueue());
  EXPECT_STREQ(ctx().documents.affordabilityPrinter.queueName,
               defaultQueue().substr(0, 12).c_str());
}

// Another queue comes and goes with the print system; one the spooler does not know shows what
// choosing a queue without a description does.
TEST_F(PrinterPageTest, ChoosingAQueueSwitchesTheDeviceAndOnlySaveStoresIt) {
  ASSERT_TRUE(startReady());
  const Bytes stored = entry(kPrinterInfoKey);
  const SHORT other =
      SHORT1FROMMR(WinSendMsg(list(), LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("Unlisted")));
  select(other);
  EXPECT_STREQ(ctx().printDevice->queueName(), "Unlisted") << "the device switches at once";
  EXPECT_EQ(entry(kPrinterInfoKey), stored) << "nothing is stored";
  EXPECT_STREQ(ctx().documents.loanPrinter.queueName, defaultQueue().substr(0, 12).c_str());

  click(DID_UNDO);
  EXPECT_STREQ(ctx().printDevice->queueName(), defaultQueue().c_str());
  EXPECT_EQ(selected(), defaultQueue()) << "Undo selects the stored queue";
  EXPECT_EQ(alarms, (std::vector<ULONG>{WA_NOTE}));

  select(other);
  click(DID_SAVE);
  EXPECT_EQ(entry(kPrinterInfoKey), stored)
      << "a queue without a description leaves the record as it was";
  EXPECT_EQ(alarms, (std::vector<ULONG>{WA_NOTE, WA_NOTE}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PrinterPageTest, ASaveTheProfileRefusesSoundsTheErrorAndSaysSoInsteadOfTheNote) {
  ASSERT_TRUE(startReady());
  click(DID_SAVE);
  ASSERT_EQ(alarms, (std::vector<ULONG>{WA_NOTE}));
  EXPECT_TRUE(boxes.empty());
  alarms.clear();
  PrfCloseProfile(ctx().profile->handle());  // the profile gone from under the page
  click(DID_SAVE);
  EXPECT_EQ(alarms, (std::vector<ULONG>{WA_ERROR}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind("The settings were not saved in ", 0), 0u) << boxes[0].text;
}

TEST_F(PrinterPageTest, NothingSelectedIsSaidAndNothingIsWritten) {
  ASSERT_TRUE(startReady());
  const Bytes stored = entry(kPrinterInfoKey);
  const SHORT at =
      SHORT1FROMMR(WinSendMsg(list(), LM_SEARCHSTRING, MPFROM2SHORT(LSS_CASESENSITIVE, LIT_FIRST),
                              MPFROMP(ctx().printDevice->queueName())));
  ASSERT_NE(at, LIT_NONE);
  select(at, false);
  ASSERT_EQ(selected(), "(none)");
  for (const USHORT button : {DID_SAVE, IDC_JOB_PROPERTIES}) {
    boxes.clear();
    click(button);
    ASSERT_EQ(boxes.size(), 1u) << button;
    EXPECT_EQ(boxes[0].text, "Nothing selected!");
    EXPECT_EQ(boxes[0].title, ctx().appTitle);
    EXPECT_EQ(boxes[0].owner, printerPage());
    EXPECT_EQ(boxes[0].style, static_cast<ULONG>(MB_OK | MB_ICONHAND | MB_MOVEABLE));
  }
  EXPECT_EQ(entry(kPrinterInfoKey), stored);
  EXPECT_TRUE(alarms.empty());
}

TEST_F(PrinterPageTest, JobPropertiesChosenInTheDialogAreSavedAsDriverData) {
  ASSERT_TRUE(startReady());
  const SHORT pdf = SHORT1FROMMR(WinSendMsg(
      list(), LM_SEARCHSTRING, MPFROM2SHORT(LSS_CASESENSITIVE, LIT_FIRST), MPFROMP(kPdfQueueName)));
  ASSERT_NE(pdf, LIT_NONE);
  select(pdf);
  const Bytes before = entry(kDriverDataKey);
  SplSetJobPropertiesHook([](const char* printer, DRIVDATA& properties) {
    EXPECT_STREQ(printer, kPdfQueueName);
    properties.lResolution = 600;
    properties.lOrientation = JOB_LANDSCAPE;
    return true;
  });
  click(IDC_JOB_PROPERTIES);
  ASSERT_NE(ctx().printDevice->driverData(), nullptr);
  EXPECT_EQ(ctx().printDevice->driverData()->lResolution, 600);
  EXPECT_EQ(entry(kDriverDataKey), before) << "not saved before Save";

  click(DID_SAVE);
  const Bytes driverData = entry(kDriverDataKey);
  ASSERT_EQ(driverData.size(), sizeof(DRIVDATA));
  EXPECT_EQ(std::memcmp(driverData.data(), ctx().printDevice->driverData(), sizeof(DRIVDATA)), 0);
  EXPECT_EQ(driverData[16], JOB_LANDSCAPE);
  EXPECT_EQ(driverData[28] | driverData[29] << 8, 600);
  EXPECT_EQ(storedQueue(), kPdfQueueName);
  EXPECT_EQ(ctx().documents.loanPrinter.driverDataSize, 32);
}

TEST_F(PrinterPageTest, ActivationFocusesTheListAndAltUpGoesBackToTheTabs) {
  ASSERT_TRUE(startReady());
  turnTo(PAGE_PRINTER);
  WinSendMsg(printerPage(), UM_ACTIVATE, nullptr, nullptr);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), list());
  QTest::keyClick(inputWidgetOf(list()), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx().windows->notebook);
}

// File "Print ~All" with the saved setup on the print driver: the worker prints the schedule and
// both worksheets on the documents' queue, the built-in one writing into the files folder.
TEST_F(PrinterPageTest, PrintAllWritesThreeDocumentsIntoTheFilesFolder) {
  {
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    Profile profile(1);
    const std::string files = pathIn("files");
    std::filesystem::create_directory(files);
    profile.WriteKey(kFilesKey, files.c_str(), static_cast<ULONG>(files.size() + 1));
    PrinterInfo pdf;
    pdf.setQueueName(kPdfQueueName);
    profile.WritePrinterInfo(pdf.toRecord().data());
  }
  ASSERT_TRUE(startReady());
  ASSERT_STREQ(ctx().documents.loanPrinter.queueName, kPdfQueueName);
  makeReadyLoan(10000, 12, 1);
  ASSERT_TRUE(postWorkerTask(ctx(), UM_PRINT_ALL));
  ASSERT_TRUE(waitForTasks());
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  std::vector<std::string> printed;
  for (const auto& e : std::filesystem::directory_iterator(pathIn("files")))
    printed.push_back(e.path().filename().string());
  ASSERT_EQ(printed.size(), 3u) << "the schedule and both worksheets";
  for (const std::string& name : printed)
    EXPECT_EQ(name.rfind("Kavro ", 0), 0u) << name;
}

// A queue of the print system saved in the profile and the built-in one chosen in the list
// without Save: File Print prints on the chosen one, and the profile keeps the saved one until
// Save. The second queue is the test scheduler's cups-pdf printer (scripts/cups_test_server).
class PrinterChoiceTest : public PrinterPageTest {
 protected:
  void TearDown() override {
    unsetenv("CUPS_SERVER");
    PrinterPageTest::TearDown();
  }
  std::vector<std::string> printedFiles() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(pathIn("files")))
      names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(PrinterChoiceTest, AQueueChosenWithoutSaveIsPrintedOnButNotStored) {
  const char* server = std::getenv("KAVRO_TEST_CUPS_SERVER");
  const char* queue = std::getenv("KAVRO_TEST_CUPS_QUEUE");
  if (!server || !queue)
    GTEST_SKIP() << "no CUPS scheduler for the tests (scripts/test starts one with "
                    "scripts/cups_test_server)";
  setenv("CUPS_SERVER", server, 1);
  {
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    Profile profile(1);
    const std::string files = pathIn("files");
    std::filesystem::create_directory(files);
    profile.WriteKey(kFilesKey, files.c_str(), static_cast<ULONG>(files.size() + 1));
    PrinterInfo saved;
    saved.setQueueName(queue);
    profile.WritePrinterInfo(saved.toRecord().data());
  }
  ASSERT_TRUE(startReady());
  // The print system was asked on this thread before the variable was set (several tests in one
  // process): the scheduler's queue is not there to choose from.
  if (ctx().printDevice->queueName() != std::string(queue))
    GTEST_SKIP() << "the print system answered from another scheduler";
  ASSERT_EQ(storedQueue(), queue);
  ASSERT_STREQ(ctx().documents.loanPrinter.queueName, queue);
  const SHORT pdf = SHORT1FROMMR(WinSendMsg(
      list(), LM_SEARCHSTRING, MPFROM2SHORT(LSS_CASESENSITIVE, LIT_FIRST), MPFROMP(kPdfQueueName)));
  ASSERT_NE(pdf, LIT_NONE);
  select(pdf);
  EXPECT_STREQ(ctx().printDevice->queueName(), kPdfQueueName);
  EXPECT_EQ(storedQueue(), queue) << "nothing is stored before Save";
  for (const PrinterInfo* copy :
       {&ctx().documents.loanPrinter, &ctx().documents.affordabilityPrinter,
        &ctx().documents.vulnerabilityPrinter})
    EXPECT_STREQ(copy->queueName, kPdfQueueName) << "the documents print on the choice";

  makeReadyLoan(10000, 12, 1);
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  WinSendMsg(ctx().windows->clientWindow, WM_COMMAND, MPFROMSHORT(IDM_FILE_PRINT),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
  EXPECT_FALSE(WinIsWindowEnabled(ctx().windows->notebook))
      << "no queue can be chosen while it prints";
  ASSERT_TRUE(waitForTasks());
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  const std::vector<std::string> printed = printedFiles();
  ASSERT_EQ(printed.size(), 1u) << "the schedule, on the built-in queue";
  EXPECT_EQ(printed[0].rfind("Kavro ", 0), 0u) << printed[0];
  EXPECT_EQ(storedQueue(), queue);

  turnTo(PAGE_PRINTER);
  click(DID_SAVE);
  EXPECT_EQ(storedQueue(), kPdfQueueName);
}

}  // namespace
}  // namespace test
