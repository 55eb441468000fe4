// File, Export: the schedule the page shows written to the file the user names, in the bytes
// kavro-cli writes for the same loan and edits.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/loan.h"
#include "engine/payment_edit.h"
#include "engine/schedule.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "storage/document_file.h"
#include "tests/print/pdf_reading.h"
#include "ui/page_index.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

std::string fileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class FileExport : public test::ProgramTest {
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
  // The loan saved before its edit, so that kavro-cli starts from the same loan.
  std::string savedLoan() {
    const std::string file = pathIn("worked");
    EXPECT_TRUE(SaveDocuments(file.c_str(),
                              {*ctx().documents.loan, *ctx().documents.affordabilityWorksheet,
                               *ctx().documents.vulnerabilityWorksheet},
                              "Kavro")
                    .ok());
    return file;
  }
  // Payment 3 twice its amount with a late charge of 10, as kavro-cli's --edit 3:x2:late=10.
  void editThirdPayment() {
    Loan& loan = *ctx().documents.loan;
    PaymentEdit block;
    block.scheduledPayment = loan.payment;
    block.plannedPayment = loan.payment;
    setEditKind(block, kEditPaymentX2, 0.0);
    block.lateCharge = 10.0;
    appendEditCopy(loan, block)->paymentNumber = 3;
    loan.markRepaymentStale();
  }
  // Alt+F opens the File menu and its mnemonic T chooses Export; the dialog is answered `name`.
  void exportTo(const std::string& name) {
    answerFileDialogs({name});
    QAction* a = menuAction(QStringLiteral("Expor&t..."));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    QTest::keyClick(test::widgetOf(frame()), Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(qobject_cast<QMenu*>(menu), nullptr) << "Alt+F opened no menu";
    QTest::keyClick(menu, Qt::Key_T);
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
  }
};

TEST_F(FileExport, TheCsvIsKavroClisForTheSameLoanAndEdits) {
  makeReadyLoan(10000, 12, 1);
  const std::string loanFile = savedLoan();
  editThirdPayment();
  watchMessageLine();
  const std::string exported = pathIn("schedule.csv");
  exportTo(exported);
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  const std::string expected =
      commandOutput(cli + " schedule --csv --file '" + loanFile + "' --edit 3:x2:late=10");
  ASSERT_GT(expected.size(), 200u) << "kavro-cli wrote its schedule";
  EXPECT_EQ(fileText(exported), expected);
  ASSERT_FALSE(lineTexts.empty());
  EXPECT_EQ(lineTexts.back().text, "Exported to " + exported + ".");
  EXPECT_FALSE(lineTexts.back().red);
  ASSERT_EQ(fileDialogs.size(), 1u);
  EXPECT_EQ(fileDialogs[0].title.toStdString(), "Export");
  ASSERT_FALSE(fileDialogs[0].filters.empty());
  EXPECT_TRUE(fileDialogs[0].filters[0].endsWith("(*)"))
      << "every file, not only loan files: " << fileDialogs[0].filters[0].toStdString();
}

// An old file is replaced whole once the user agrees; a folder that cannot take the file says
// so and leaves nothing behind.
TEST_F(FileExport, AnOldFileIsReplacedAndAFailureSaysSo) {
  makeReadyLoan(10000, 12, 1);
  const std::string exported = pathIn("old.csv");
  std::ofstream(exported) << std::string(100000, 'x');
  boxAnswers = {MBID_OK};
  exportTo(exported);
  EXPECT_TRUE(fileText(exported).starts_with("kind,dateText,")) << fileText(exported).substr(0, 20);
  EXPECT_EQ(fileText(exported).find("xxxx"), std::string::npos);

  const std::size_t boxesBefore = boxes.size();
  const std::string missing = pathIn("no folder/schedule.csv");
  exportTo(missing);
  EXPECT_FALSE(std::filesystem::exists(missing));
  ASSERT_EQ(boxes.size(), boxesBefore + 1) << "the failure is told";
  EXPECT_NE(boxes.back().text.find(missing), std::string::npos) << boxes.back().text;
}

// A name ending in .pdf gets the print format's report through the built-in PDF driver: the
// text kavro-cli's report writes for the same loan and edits.
TEST_F(FileExport, APdfNameGetsThePrintedSchedule) {
  makeReadyLoan(10000, 12, 1);
  const std::string loanFile = savedLoan();
  editThirdPayment();
  watchMessageLine();
  const std::string exported = pathIn("schedule.PDF");
  exportTo(exported);
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  const std::string expected = pathIn("cli.pdf");
  commandOutput(cli + " report schedule --file '" + loanFile + "' --edit 3:x2:late=10 --pdf '" +
                expected + "'");
  const PageLines written = pdfPages(exported);
  ASSERT_FALSE(written.empty()) << "a PDF was written";
  EXPECT_EQ(written, pdfPages(expected));
  ASSERT_FALSE(lineTexts.empty());
  EXPECT_EQ(lineTexts.back().text, "Exported to " + exported + ".");
}

}  // namespace
