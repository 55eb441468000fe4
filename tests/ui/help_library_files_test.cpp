// The program with a help library that is no file it can read: a folder, a FIFO, a file whose
// reads fail. Start-up says so in the help creation box and goes on; the file dialogs, which
// switch to their own library, open as usual.
#include <QAction>
#include <filesystem>
#include <string>

#include "engine/loan.h"
#include "platform/dos/dos_module.h"
#include "program_fixture.h"
#include "support/odd_files.h"
#include "ui/page_index.h"

namespace {

class HelpLibraryFiles : public test::ProgramTest,
                         public ::testing::WithParamInterface<test::OddFile> {
 protected:
  void TearDown() override {
    setModuleFolderForTesting("");
    ProgramTest::TearDown();
  }
  // A module folder like the built one, with `library` made a file of the kind under test.
  void installModulesWithOdd(const std::string& library) {
    const std::string built = moduleFolders().front();
    const std::string modules = folder + "/modules";
    std::filesystem::create_directory(modules);
    for (const std::string file : {"KAVROE.so", "KAVROE.HLP", "FILEDLGE.HLP"})
      if (file != library) std::filesystem::copy_file(built + "/" + file, modules + "/" + file);
    ASSERT_TRUE(test::makeOddFile(GetParam(), modules + "/" + library));
    setModuleFolderForTesting(modules);
  }
};

TEST_P(HelpLibraryFiles, AtStartUpTheHelpCreationErrorIsShownAndTheProgramGoesOn) {
  installModulesWithOdd("KAVROE.HLP");
  ASSERT_TRUE(startReady());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Help Terminated Due to Error");
  EXPECT_EQ(boxes[0].title, "Help Creation Error");
  EXPECT_EQ(program->helpInstance(), NULLHANDLE);
  EXPECT_TRUE(WinIsWindowEnabled(ctx().windows->notebook));
  ASSERT_TRUE(closeAndRunToEnd());
}

TEST_P(HelpLibraryFiles, FileOpenStillShowsItsDialogAndTheWorkStays) {
  installModulesWithOdd("FILEDLGE.HLP");
  ASSERT_TRUE(startReady());
  ASSERT_TRUE(boxes.empty());
  turnTo(PAGE_CALCULATOR);
  makeReadyLoan(12000, 7, 3);
  boxAnswers.push_back(MBID_NO);  // the changed loan is not saved first
  answerFileDialogs({std::nullopt});
  QAction* open = menuAction("&Open");
  ASSERT_NE(open, nullptr);
  open->trigger();
  dispatchPosted();
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(fileDialogs.size(), 1u);
  ASSERT_EQ(boxes.size(), 1u) << "only the offer to save the changed loan";
  EXPECT_EQ(boxes[0].text, "Loan has changed. Do you wish to save first?");
  EXPECT_DOUBLE_EQ(ctx().documents.loan->amount, 12000);
  EXPECT_NE(program->helpInstance(), NULLHANDLE) << "the program's own library is still there";
  boxAnswers.assign(4, MBID_NO);
  ASSERT_TRUE(closeAndRunToEnd());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HelpLibraryFiles,
                         ::testing::Values(test::OddFile::Folder, test::OddFile::Fifo,
                                           test::OddFile::ReadError),
                         [](const ::testing::TestParamInfo<test::OddFile>& info) {
                           switch (info.param) {
                             case test::OddFile::Folder:
                               return "Folder";
                             case test::OddFile::Fifo:
                               return "Fifo";
                             default:
                               return "ReadError";
                           }
                         });

}  // namespace
