// The disclosure page in the running program: its figures against kavro-cli apr for the same
// loan, the prepaid charges typed with real keys and refused as every amount field refuses, the
// charges not stored with the loan, and File Print of the page through the driver and the line
// printer.
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/date.h"
#include "engine/loan.h"
#include "engine/solver.h"
#include "page_fixture.h"
#include "platform/spl/spl.h"
#include "platform/win/alarm.h"
#include "print/disclosure_report.h"
#include "print/print_setup.h"
#include "print/text_stream.h"
#include "storage/document_file.h"
#include "storage/profile.h"
#include "tests/print/pdf_reading.h"
#include "ui/disclosure_page.h"
#include "ui/internal_messages.h"
#include "ui/main_window.h"
#include "ui/page_index.h"
#include "ui/resource_text.h"
#include "ui/worker_tasks.h"

namespace {

std::string fileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What `kavro-cli apr` writes: its labelled lines by label, and its payment runs in order.
struct CliDisclosure {
  std::map<std::string, std::string> figures;
  std::vector<std::string> runs;  // "59 of 431.21 from 02/01/1996"
};

CliDisclosure cliDisclosure(const std::string& options) {
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  std::istringstream lines(commandOutput(cli + " apr " + options));
  constexpr std::size_t kLabelWidth = 24;
  CliDisclosure out;
  for (std::string line; std::getline(lines, line);) {
    if (line.size() <= kLabelWidth) continue;
    std::string label = line.substr(0, kLabelWidth);
    label.erase(label.find_last_not_of(' ') + 1);
    const std::string value = line.substr(kLabelWidth);
    if (label.empty())
      out.runs.push_back(value);
    else
      out.figures[label] = value;
  }
  return out;
}

struct LoanCase {
  const char* name;
  double amount, rate;
  int years;
  double balloon;
  const char* typed;               // into the prepaid charges field; nullptr: left at 0
  const char* prepaid;             // kavro-cli's --prepaid; nullptr: none
  const char* loanDate = nullptr;  // with the first payment; nullptr: the program's own dates
  const char* firstPayment = nullptr;
};

const LoanCase kLoanCases[] = {
    {"no prepaid charges", 10000, 12, 1, 0, nullptr, nullptr},
    {"points and fees", 10000, 12, 1, 0, "250", "250"},
    {"a mortgage, grouped with cents", 200000, 6.5, 30, 0, "$4,000.50", "4000.50"},
    {"a balloon: a run of its own", 25000, 7, 5, 5000, "1,500", "1500"},
    // Two and a half months to the first payment: a fraction of a period, odd-days interest.
    {"a long first period", 10000, 9, 2, 0, "300", "300", "01/01/1996", "03/15/1996"},
};

class DisclosurePage : public test::PageTest {
 protected:
  // The page on top with a ready loan, turned to as the user does after a solve.
  void openWithLoan(double amount, double rate, int years) {
    open(PAGE_DISCLOSURE);
    makeReadyLoan(amount, rate, years);
    turnTo(PAGE_CALCULATOR);
    turnTo(PAGE_DISCLOSURE);
  }
  void readyLoan(const LoanCase& c) {
    Loan& loan = *ctx().documents.loan;
    loan.setAmount(c.amount);
    loan.setAnnualRate(c.rate);
    loan.setPeriod(c.years, 0);
    if (c.balloon > 0) loan.setBalloon(c.balloon);
    if (c.loanDate) {
      loan.setLoanDate(Date(c.loanDate));
      loan.setFirstPaymentDate(Date(c.firstPayment));
    }
    ASSERT_TRUE(solvePayment(loan)) << c.name;
    loan.changed = false;
  }
  std::string saved(const std::string& name) {
    const std::string file = pathIn(name);
    EXPECT_TRUE(SaveDocuments(file.c_str(),
                              {*ctx().documents.loan, *ctx().documents.affordabilityWorksheet,
                               *ctx().documents.vulnerabilityWorksheet},
                              "Kavro")
                    .ok());
    return file;
  }
  // The payment runs as the page shows them, in kavro-cli's words.
  std::vector<std::string> shownRuns() {
    std::vector<std::string> runs;
    for (int row = 0; row < kDisclosureRows; ++row) {
      const std::string count = text(IDC_RUN_COUNT_FIRST + row);
      if (count.empty()) continue;
      const std::string due = text(IDC_RUN_DUE_FIRST + row);
      const bool once = due.starts_with("On ");
      runs.push_back(count + " of " + text(IDC_RUN_AMOUNT_FIRST + row) +
                     (once ? " on " : " from ") + due.substr(due.rfind(' ') + 1));
    }
    return runs;
  }
  void typeKeys(USHORT id, const char* typed) {
    WinSetFocus(HWND_DESKTOP, item(id));
    QTest::keyClick(test::inputWidgetOf(item(id)), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(test::inputWidgetOf(item(id)), typed);
    dispatchPosted();
  }
  std::string reportText(double prepaid, int width) {
    TextStream stream;
    WriteDisclosureReport(*ctx().documents.loan, prepaid, stream,
                          {ctx().anchorBlock, ctx().resourceModule}, width);
    return stream.text();
  }
  void printPage() {
    WinSendMsg(mainWindowOf(ctx()), WM_COMMAND, MPFROMSHORT(IDM_FILE_PRINT),
               MPFROM2SHORT(CMDSRC_MENU, FALSE));
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
  }
};

// The page shows what kavro-cli apr gives for the same loan, figure for figure, with the prepaid
// charges typed into its field as kavro-cli takes them with --prepaid.
TEST_F(DisclosurePage, ShowsWhatKavroCliAprGivesForTheSameLoan) {
  open(PAGE_DISCLOSURE);
  for (const LoanCase& c : kLoanCases) {
    readyLoan(c);
    turnTo(PAGE_CALCULATOR);
    turnTo(PAGE_DISCLOSURE);
    if (c.typed) test::PageTest::typeInto(IDC_PREPAID_CHARGES, c.typed);
    const std::string file = saved(std::string("loan ") + c.name);
    CliDisclosure cli = cliDisclosure("--file " + quotedPath(file) +
                                      (c.prepaid ? std::string(" --prepaid ") + c.prepaid : ""));
    ASSERT_FALSE(cli.figures["Annual percentage rate"].empty()) << c.name;
    EXPECT_EQ(text(IDC_DISCLOSURE_APR), cli.figures["Annual percentage rate"]) << c.name;
    EXPECT_EQ(text(IDC_FINANCE_CHARGE), cli.figures["Finance charge"]) << c.name;
    EXPECT_EQ(text(IDC_AMOUNT_FINANCED), cli.figures["Amount financed"]) << c.name;
    EXPECT_EQ(text(IDC_TOTAL_OF_PAYMENTS), cli.figures["Total of payments"]) << c.name;
    EXPECT_EQ(shownRuns(), cli.runs) << c.name;
    EXPECT_EQ(pageStatus(), "The disclosure of the solved loan, by the actuarial method.")
        << c.name;
    EXPECT_FALSE(ctx().documents.loan->changed) << c.name << ": the charges are not the loan's";
  }
}

// The figures follow each key while the field is still being typed; a group still unfinished
// ("1,5") waits for its digits.
TEST_F(DisclosurePage, TheFiguresFollowAsTheChargesAreTyped) {
  openWithLoan(10000, 12, 1);
  ASSERT_EQ(text(IDC_AMOUNT_FINANCED), "10,000.00");
  typeKeys(IDC_PREPAID_CHARGES, "1");
  EXPECT_EQ(text(IDC_AMOUNT_FINANCED), "9,999.00");
  typeKeys(IDC_PREPAID_CHARGES, "1,5");
  EXPECT_EQ(text(IDC_AMOUNT_FINANCED), "9,999.00") << "1,5 is no figure yet";
  typeKeys(IDC_PREPAID_CHARGES, "1,500");
  EXPECT_EQ(text(IDC_AMOUNT_FINANCED), "8,500.00");
  EXPECT_EQ(DisclosurePrepaidCharges(dlg), 1500);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_PREPAID_CHARGES)) << "all before leaving";
}

struct RefusedCase {
  const char* name;
  const char* typed;
  const char* shown;
  const char* reason;
};

// The field refuses what the calculator's amount fields refuse, with their reasons and limits.
const RefusedCase kRefusedCases[] = {
    {"a sign", "-50", "50", "Amounts have no sign."},
    {"14 digits", "10000000000000", "1000000000000", "At most 13 digits before the point."},
    {"a letter", "2o0", "20", "An amount takes digits, commas and one point."},
    {"a second point", "12.5.0", "12.50", "A figure has one point."},
};

TEST_F(DisclosurePage, RefusesWhatTheAmountFieldsRefuse) {
  openWithLoan(10000, 12, 1);
  for (const RefusedCase& c : kRefusedCases) {
    alarms.clear();
    typeKeys(IDC_PREPAID_CHARGES, c.typed);
    EXPECT_EQ(text(IDC_PREPAID_CHARGES), c.shown) << c.name;
    EXPECT_EQ(alarms, std::vector<ULONG>{WA_WARNING}) << c.name;
    EXPECT_EQ(pageStatus(), c.reason) << c.name;
  }
  // An unfinished group is not read when the field is left: the focus stays, the text as typed.
  typeKeys(IDC_PREPAID_CHARGES, "6,87");
  WinSetFocus(HWND_DESKTOP, item(DID_HELP_BUTTON));
  dispatchPosted();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_PREPAID_CHARGES));
  EXPECT_EQ(text(IDC_PREPAID_CHARGES), "6,87");
  EXPECT_EQ(pageStatus(), "Commas separate groups of three digits.");
  // Finished and left, the figure is read and the page says what it shows again.
  typeKeys(IDC_PREPAID_CHARGES, "6,875");
  WinSetFocus(HWND_DESKTOP, item(DID_HELP_BUTTON));
  dispatchPosted();
  EXPECT_EQ(DisclosurePrepaidCharges(dlg), 6875);
  EXPECT_EQ(pageStatus(), "The disclosure of the solved loan, by the actuarial method.");
}

// Charges the amount does not cover, or a loan not solved, show no figures and say why.
TEST_F(DisclosurePage, SaysWhyThereIsNoDisclosure) {
  open(PAGE_DISCLOSURE);
  EXPECT_EQ(pageStatus(), "Solve the loan on the calculator page to see its disclosure.");
  EXPECT_EQ(text(IDC_DISCLOSURE_APR), "");
  makeReadyLoan(10000, 12, 1);
  turnTo(PAGE_CALCULATOR);
  turnTo(PAGE_DISCLOSURE);
  test::PageTest::typeInto(IDC_PREPAID_CHARGES, "10000");
  EXPECT_EQ(pageStatus(), "The prepaid charges 10,000.00 are not below the amount 10,000.00.");
  for (USHORT id : {IDC_DISCLOSURE_APR, IDC_FINANCE_CHARGE, IDC_AMOUNT_FINANCED,
                    IDC_TOTAL_OF_PAYMENTS, IDC_RUN_COUNT_FIRST, IDC_RUN_AMOUNT_FIRST})
    EXPECT_EQ(text(id), "") << id;
  EXPECT_EQ(text(IDC_PREPAID_CHARGES), "10,000.00") << "the typed figure stays to be mended";
  test::PageTest::typeInto(IDC_PREPAID_CHARGES, "100");
  EXPECT_EQ(text(IDC_AMOUNT_FINANCED), "9,900.00");
}

// The charges are not stored: the file is the one the same loan without them gives, as readers
// of earlier files read it; a loan put in place of this one starts again from 0.
TEST_F(DisclosurePage, TheChargesAreNotStoredAndGoWithTheirLoan) {
  openWithLoan(10000, 12, 1);
  saved("first");  // the loan saved once, so that its changed flag is clear in both files
  const std::string without = fileBytes(saved("without"));
  test::PageTest::typeInto(IDC_PREPAID_CHARGES, "250");
  ASSERT_EQ(DisclosurePrepaidCharges(dlg), 250);
  EXPECT_EQ(fileBytes(saved("with")), without);
  EXPECT_EQ(text(IDC_PREPAID_NOT_STORED), "The prepaid charges are not stored with the loan.");

  ctx().documents.fileName = pathIn("without");
  ASSERT_TRUE(postWorkerTask(ctx(), UM_LOAD));
  ASSERT_TRUE(waitForTasks());
  dispatchPosted();
  EXPECT_EQ(DisclosurePrepaidCharges(dlg), 0) << "a file opened";
  EXPECT_EQ(text(IDC_PREPAID_CHARGES), "0.00");
  EXPECT_EQ(text(IDC_AMOUNT_FINANCED), "10,000.00");
}

// File Print with the page on top prints the disclosure with the page's charges: through the
// built-in PDF driver, read back, and as text to the line printer.
TEST_F(DisclosurePage, FilePrintPrintsTheDisclosureThroughTheDriverAndTheLinePrinter) {
  openWithLoan(10000, 12, 1);
  test::PageTest::typeInto(IDC_PREPAID_CHARGES, "250");
  const CliDisclosure cli = cliDisclosure("--file " + quotedPath(saved("loan")) + " --prepaid 250");
  const std::string report = reportText(250, 80);
  for (const auto& [label, value] : cli.figures) {
    if (label == "Counted from" || label == "Payments") continue;
    EXPECT_NE(report.find(value), std::string::npos) << label << " " << value;
  }

  const std::string files = pathIn("files");
  std::filesystem::create_directory(files);
  PrintSetup setup = defaultPrintSetup();
  setup.useDriver = 1;
  savePrintSetup(*ctx().profile, setup);
  ctx().profile->WriteKey(kFilesKey, files.c_str(), static_cast<ULONG>(files.size() + 1));
  ctx().documents.loanPrinter.setQueueName(kPdfQueueName);
  printPage();
  std::vector<std::string> printed;
  for (const auto& e : std::filesystem::directory_iterator(files))
    printed.push_back(e.path().string());
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(withSingleGaps(pdfPages(printed[0])), withSingleGaps(pagesOf(report, "\r\n")));
  EXPECT_TRUE(boxes.empty());

  setup.useDriver = 0;
  setup.port = 1;
  savePrintSetup(*ctx().profile, setup);
  printPage();
  EXPECT_NE(fileBytes(pathIn("lpt1")).find(report), std::string::npos) << fileBytes(pathIn("lpt1"));
  EXPECT_TRUE(boxes.empty());
}

}  // namespace

namespace {

// Whatever the page says of its figures is read whole on the status line of the window as it
// opens, in every language: a longer text runs past both ends of the line and is cut.
class DisclosureStatusInLanguage : public test::PageTest,
                                   public ::testing::WithParamInterface<const char*> {};

TEST_P(DisclosureStatusInLanguage, EveryStatusFitsTheStatusLine) {
  ASSERT_TRUE(startReady({GetParam()}));
  dlg = page(PAGE_DISCLOSURE);
  ASSERT_NE(dlg, NULLHANDLE);
  turnTo(PAGE_DISCLOSURE);
  const auto labels =
      test::widgetOf(ctx().windows->notebook)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(labels.empty());
  const QLabel* status = labels.front();
  const auto fits = [&](const std::string& said, const char* name) {
    const QString text = QString::fromStdString(said);
    EXPECT_LE(status->fontMetrics().horizontalAdvance(text), status->contentsRect().width())
        << GetParam() << ", " << name << ": " << said;
  };
  fits(pageStatus(), "a loan not solved");
  makeReadyLoan(450000, 6.5, 30);
  turnTo(PAGE_CALCULATOR);
  turnTo(PAGE_DISCLOSURE);
  fits(pageStatus(), "the disclosure shown");
  typeInto(IDC_PREPAID_CHARGES, "500000");
  fits(pageStatus(), "charges above a mortgage's amount");
  // The texts of loans no window loan reaches, with their figures as the page fills them in.
  for (ULONG id : {IDS_DISCLOSURE_NO_PAYMENTS, IDS_DISCLOSURE_NO_RATE, IDS_DISCLOSURE_BAD_ADVANCE})
    fits(loadString(ctx().anchorBlock, ctx().resourceModule, id, kLongTextSize), "a reason");
  fits(formatString(ctx().anchorBlock, ctx().resourceModule, IDS_DISCLOSURE_MORE_RUNS, 12),
       "more runs than rows");
}

INSTANTIATE_TEST_SUITE_P(DisclosurePage, DisclosureStatusInLanguage,
                         ::testing::Values("/E", "/F", "/G"),
                         [](const auto& info) { return std::string(1, info.param[1]); });

}  // namespace
