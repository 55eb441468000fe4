// The chart page driven as a user drives it: the loan solved on the calculator page and edited on
// the schedule page, then read back from the chart as assistive technology reads it, payment by
// payment, against the lines kavro-cli writes for the same loan; and File Print of the page.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/amount_text.h"
#include "engine/loan.h"
#include "platform/spl/spl.h"
#include "platform/win/container.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "print/print_setup.h"
#include "print/printer_info.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/document_file.h"
#include "storage/profile.h"
#include "tests/print/pdf_reading.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

std::vector<std::string> split(const std::string& text, char mark) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, mark);)
    parts.push_back(part);
  return parts;
}

// A CSV figure ("9211.51") as the chart writes it ("9,211.51").
std::string grouped(double value) {
  return amountText(value, 2);
}

// What the chart says of each payment, from kavro-cli's CSV lines: the date, both balances, and
// the interest of its calendar year (the year line) and the principal (the planned balance the
// year paid off, late charges having raised it first).
std::vector<std::string> figuresFromCli(const std::string& csv) {
  struct Payment {
    std::string date;
    int year;
    double original, planned;
  };
  std::vector<Payment> payments;
  std::map<int, double> interest, principal;
  double balanceBefore = 0;
  int year = 0;
  for (const std::string& line : split(csv, '\n')) {
    const std::vector<std::string> f = split(line, ',');
    if (f.size() != 12 || f[0] == "kind") continue;
    const int kind = std::stoi(f[0]);
    const double planned = std::stod(f[11]);
    if (kind == 0 || kind == 1) balanceBefore = planned;
    if (kind == 3) {
      year = std::stoi(f[1].substr(f[1].size() - 4));
      payments.push_back({f[1], year, std::stod(f[6]), planned});
    }
    if (kind == 6) {
      interest[year] = std::stod(f[9]);
      principal[year] = balanceBefore - payments.back().planned;
      balanceBefore = payments.back().planned;
    }
  }
  std::vector<std::string> figures;
  for (const Payment& p : payments) {
    const std::string y = std::to_string(p.year);
    figures.push_back(p.date + "; Original loan: " + grouped(p.original) + "; Planned repayment: " +
                      grouped(p.planned) + "; Interest " + y + ": " + grouped(interest[p.year]) +
                      "; Principal " + y + ": " + grouped(principal[p.year]));
  }
  return figures;
}

class ChartPage : public test::DialogDrivenProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady(switches()));
    turnTo(PAGE_CALCULATOR);
  }

  HWND calculator() { return page(PAGE_CALCULATOR); }
  void typeInto(USHORT id, const char* typed) {
    const HWND field = WinWindowFromID(calculator(), id);
    WinSetFocus(HWND_DESKTOP, field);
    QWidget* input = test::inputWidgetOf(field);
    if (auto* edit = qobject_cast<QLineEdit*>(input)) edit->selectAll();
    QTest::keyClicks(input, typed);
    QTest::keyClick(input, Qt::Key_Tab);
    dispatchPosted();
  }
  void solvePayment() {
    WinSendMsg(calculator(), WM_COMMAND, MPFROMSHORT(IDC_PAYMENT_BUTTON),
               MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    dispatchPosted();
    ASSERT_EQ(pageStatus(), "All values are valid.");
  }
  std::string savedLoan(const std::string& name) {
    const std::string file = pathIn(name);
    EXPECT_TRUE(SaveDocuments(file.c_str(),
                              {*ctx().documents.loan, *ctx().documents.affordabilityWorksheet,
                               *ctx().documents.vulnerabilityWorksheet},
                              "Kavro")
                    .ok());
    return file;
  }
  std::string cliCsv(const std::string& arguments) {
    const std::string cli =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
    return commandOutput(cli + " schedule --csv " + arguments);
  }

  HWND chart() { return WinWindowFromID(page(PAGE_CHART), IDC_CHART); }
  QAccessibleInterface* accessible() {
    return QAccessible::queryAccessibleInterface(test::widgetOf(chart()));
  }
  // Each payment's figures as the chart tells them with its cursor on the payment.
  std::vector<std::string> figuresOfChart() {
    QAccessibleValueInterface* value = accessible()->valueInterface();
    std::vector<std::string> figures;
    if (!value) return figures;
    for (int n = 1; n <= value->maximumValue().toInt(); ++n) {
      value->setCurrentValue(n);
      figures.push_back(accessible()->text(QAccessible::Value).toStdString());
    }
    return figures;
  }
  void expectChartIsCli(const std::string& cliArguments, const char* step) {
    const std::vector<std::string> expected = figuresFromCli(cliCsv(cliArguments));
    ASSERT_GT(expected.size(), 30u) << step << ": kavro-cli wrote the schedule";
    const std::vector<std::string> shown = figuresOfChart();
    ASSERT_EQ(shown.size(), expected.size()) << step;
    for (std::size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(shown[i], expected[i]) << step << ", payment " << i + 1;
    const std::string description = accessible()->text(QAccessible::Description).toStdString();
    const std::string count = std::to_string(expected.size()) + " payments from ";
    EXPECT_NE(description.find(count + split(expected.front(), ';')[0] + " to " +
                               split(expected.back(), ';')[0]),
              std::string::npos)
        << step << ": " << description;
  }

  // Enter on payment n of the schedule page, its dialog answered with an entered value and a
  // late charge.
  void enterPayment(std::int32_t n, const char* value, const char* lateCharge) {
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
    ScheduleRecord* record = nullptr;
    for (MRESULT r = WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYRECORD, nullptr,
                                MPFROM2SHORT(CMA_FIRST, CMA_ITEMORDER));
         r && r != reinterpret_cast<MRESULT>(-1);
         r = WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYRECORD, r,
                        MPFROM2SHORT(CMA_NEXT, CMA_ITEMORDER))) {
      auto* rec = static_cast<ScheduleRecord*>(r);
      if (rec->line->kind == kPaymentLine && rec->line->paymentNumber == n) record = rec;
    }
    ASSERT_NE(record, nullptr);
    answerEditPayments(value, lateCharge);
    NOTIFYRECORDENTER entered{scheduleContainerOf(ctx()), TRUE, &record->core};
    WinSendMsg(page(PAGE_SCHEDULE), WM_CONTROL, MPFROM2SHORT(ID_SCHEDULE_CONTAINER, CN_ENTER),
               &entered);
    ASSERT_TRUE(waitForTasks());
    ASSERT_FALSE(dialogDriver_) << "the dialog was answered";
  }

  // The profile the program starts with: the files folder, the built-in PDF queue and whether
  // the setup prints through the driver.
  void prepareProfile(bool throughDriver) {
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    Profile profile(1);
    const std::string files = pathIn("files");
    std::filesystem::create_directory(files);
    profile.WriteKey(kFilesKey, files.c_str(), static_cast<ULONG>(files.size() + 1));
    PrinterInfo pdf;
    pdf.setQueueName(kPdfQueueName);
    profile.WritePrinterInfo(pdf.toRecord().data());
    PrintSetup setup;
    setup.useDriver = throughDriver ? 1 : 0;
    ASSERT_TRUE(savePrintSetup(profile, setup));
  }
  std::vector<std::string> filesPrinted() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(pathIn("files")))
      names.push_back(e.path().string());
    return names;
  }
  void filePrint() {
    WinSendMsg(ctx().windows->clientWindow, WM_COMMAND, MPFROMSHORT(IDM_FILE_PRINT),
               MPFROM2SHORT(CMDSRC_MENU, FALSE));
    dispatchPosted();
  }

 private:
  static void type(HWND dlg, USHORT id, const char* text) {
    auto* field = qobject_cast<QLineEdit*>(test::inputWidgetOf(WinWindowFromID(dlg, id)));
    field->clear();
    QTest::keyClicks(field, QString::fromLatin1(text));
  }
  void answerEditPayments(const char* value, const char* lateCharge) {
    dialogDriver_ = std::make_unique<QTimer>();
    QObject::connect(dialogDriver_.get(), &QTimer::timeout, [this, value, lateCharge] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        const HWND dlg = w->property(pm::kHwndProperty).toUInt();
        if (!dlg || !w->isVisible() || WinQueryWindowUShortId(dlg) != DLG_EDIT_PAYMENTS) continue;
        const auto button = [dlg](USHORT id) {
          return qobject_cast<QAbstractButton*>(test::widgetOf(WinWindowFromID(dlg, id)));
        };
        button(IDC_ENTERED_VALUE)->click();
        type(dlg, IDC_ENTERED_AMOUNT, value);
        type(dlg, IDC_LATE_CHARGES, lateCharge);
        button(DID_OK_BUTTON)->click();
        dialogDriver_.release()->deleteLater();
        return;
      }
    });
    dialogDriver_->start(5);
  }
};

// 20,000 at 7.5 % over three years: 36 payments over four calendar years. The chart follows the
// solve, an edit of payment 3 to 2,000.00 with a late charge of 15.00 and a second solve at
// another rate, each time equal to kavro-cli's schedule of the same loan and edit.
TEST_F(ChartPage, FollowsEverySolveAndEditAsKavroCliComputesThem) {
  typeInto(IDC_AMOUNT, "20,000");
  typeInto(IDC_RATE, "7.5");
  typeInto(IDC_PERIOD_YEARS, "3");
  solvePayment();
  const std::string loanFile = savedLoan("worked");
  turnTo(PAGE_CHART);
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(pageStatus(), "All values are valid.");
  expectChartIsCli("--file '" + loanFile + "'", "solved");

  enterPayment(3, "2,000.00", "15.00");
  turnTo(PAGE_CHART);
  ASSERT_TRUE(waitForTasks());
  expectChartIsCli("--file '" + loanFile + "' --edit 3:=2000:late=15", "payment 3 edited");

  turnTo(PAGE_CALCULATOR);
  typeInto(IDC_RATE, "9");
  solvePayment();
  turnTo(PAGE_CHART);
  ASSERT_TRUE(waitForTasks());
  expectChartIsCli("--file '" + loanFile + "' --rate 9 --edit 3:=2000:late=15", "solved at 9 %");
}

// Before the loan is solved the chart draws nothing and says why; the schedule page is the table
// its description points to.
TEST_F(ChartPage, AnUnsolvedLoanHasNothingToDrawAndSaysSo) {
  turnTo(PAGE_CHART);
  ASSERT_TRUE(waitForTasks());
  QAccessibleInterface* a = accessible();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Chart);
  EXPECT_EQ(a->text(QAccessible::Name), "Loan chart");
  EXPECT_EQ(a->text(QAccessible::Description).toStdString(),
            "No chart yet: the loan on the Calculator page is not complete and solved, so it has "
            "no schedule to draw.");
  EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), 0);
  EXPECT_EQ(pageStatus(), "Needs to be recalculated.");

  makeReadyLoan(10000, 12, 1);
  turnTo(PAGE_CHART);
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), 12);
  EXPECT_NE(a->text(QAccessible::Description)
                .toStdString()
                .find("The Schedule page shows the same figures as a table."),
            std::string::npos);
}

class ChartPageInFrench : public ChartPage {
 protected:
  std::vector<std::string> switches() const override { return {"/F"}; }
  void TearDown() override {
    ChartPage::TearDown();
    Date::setFormat(kDefaultDateFormat);  // process-wide
  }
};

// In French the chart writes its figures in the module's marks, its dates in the loan's date
// format, and says what it shows in French.
TEST_F(ChartPageInFrench, WritesTheModulesMarksAndTheLoansDates) {
  ctx().documents.loan->setDateFormat(kFormatMmDdYyDashed);
  makeReadyLoan(10000, 12, 1);
  turnTo(PAGE_CHART);
  ASSERT_TRUE(waitForTasks());
  QAccessibleInterface* a = accessible();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("Graphique du prêt"));
  a->valueInterface()->setCurrentValue(1);
  const std::string first = a->text(QAccessible::Value).toStdString();
  const std::string date = ctx().documents.loan->lines.first->next->dateText;
  ASSERT_EQ(date.size(), 8u) << "mm-dd-yy: " << date;
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(first.rfind(date + "; Prêt d'origine: 9 211,51; Remboursement prévu: 9 211,51; ", 0),
            0u)
      << first;
  const std::string description = a->text(QAccessible::Description).toStdString();
  EXPECT_EQ(description.rfind("Le solde du prêt d'origine et du remboursement prévu après chacune "
                              "des 12 échéances du " +
                                  date + " au ",
                              0),
            0u)
      << description;
}

class ChartPrint : public ChartPage {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    prepareProfile(throughDriver());
    ASSERT_TRUE(startReady());
    ASSERT_STREQ(ctx().documents.loanPrinter.queueName, kPdfQueueName);
    makeReadyLoan(250000, 6.5, 30);
    turnTo(PAGE_CHART);
    ASSERT_TRUE(waitForTasks());
  }
  // What the saved printer setup says.
  virtual bool throughDriver() const { return true; }
};

// File Print on the chart page: one PDF in the files folder, headed with the chart's name, with
// the axes' titles and the legend; the message line says where it went.
TEST_F(ChartPrint, FilePrintWritesTheChartThroughTheDriver) {
  watchMessageLine();
  filePrint();
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  const std::vector<std::string> printed = filesPrinted();
  ASSERT_EQ(printed.size(), 1u);
  const std::string text = commandOutput("pdftotext " + quotedPath(printed[0]) + " - 2>/dev/null");
  for (const char* shown : {"Loan chart", "Original loan", "Planned repayment", "Interest",
                            "Principal", "Balance", "Paid per year", "Year", "250,000"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
  EXPECT_EQ(
      commandOutput("pdfinfo " + quotedPath(printed[0]) + " 2>/dev/null | sed -n 's/^Pages: *//p'"),
      "1\n");
  ASSERT_FALSE(lineTexts.empty());
  EXPECT_EQ(lineTexts.back().text, "Printed into the file " + printed[0] + ".");
}

class ChartOnLinePrinter : public ChartPrint {
 protected:
  bool throughDriver() const override { return false; }
};

// The line printer takes text only: File Print on the chart page says so and sends it nothing.
TEST_F(ChartOnLinePrinter, FilePrintSaysTheLinePrinterCannotDrawIt) {
  filePrint();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind("The line printer prints text only and cannot draw the chart.", 0),
            0u)
      << boxes[0].text;
  EXPECT_FALSE(std::filesystem::exists(pathIn("lpt1")));
  EXPECT_TRUE(filesPrinted().empty());
}

}  // namespace
