// The calculator page in the running program: what typing into its fields and spin buttons
// commits into the loan, its solve buttons and status texts, Clear through the worker, and Reset
// Dates. Keys are real key events on the page's widgets.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "engine/amount_text.h"
#include "engine/date.h"
#include "engine/loan.h"
#include "engine/payment_edit.h"
#include "engine/schedule.h"
#include "engine/schedule_line.h"
#include "engine/solver.h"
#include "platform/win/alarm.h"
#include "platform/win/button.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/spin_button.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"

namespace {

class CalculatorPage : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    // The user turns from the welcome page to the calculator with Ctrl+PageDown.
    dispatchPosted();
    QTest::keyClick(test::inputWidgetOf(ctx().windows->notebook), Qt::Key_PageDown,
                    Qt::ControlModifier);
    dispatchPosted();
    calc = page(PAGE_CALCULATOR);
    ASSERT_NE(calc, NULLHANDLE);
    ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_AMOUNT)) << "the page takes the focus";
  }
  void TearDown() override {
    if (program) closeAndRunToEnd();
    ProgramTest::TearDown();
  }
  HWND item(USHORT id) const { return WinWindowFromID(calc, id); }
  std::string text(USHORT id) const {
    char buffer[128] = {};
    WinQueryWindowText(item(id), sizeof buffer, buffer);
    return buffer;
  }
  LONG spin(USHORT id) const {
    LONG v = -1;
    WinSendMsg(item(id), SPBM_QUERYVALUE, &v, MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    return v;
  }
  // Gives the field the focus, types over its text and leaves it with Tab.
  void typeInto(USHORT id, const char* typed) {
    WinSetFocus(HWND_DESKTOP, item(id));
    QWidget* input = test::inputWidgetOf(item(id));
    if (auto* edit = qobject_cast<QLineEdit*>(input)) edit->selectAll();
    QTest::keyClicks(input, typed);
    QTest::keyClick(input, Qt::Key_Tab);
    dispatchPosted();
  }
  void press(USHORT id) {
    WinSendMsg(calc, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    dispatchPosted();
  }
  // The loan as a user leaves it: figures in, solved, nothing left to recalculate or save.
  void settled(double amount, double rate, int years) {
    makeReadyLoan(amount, rate, years);
    ctx().documents.loan->changed = false;
    WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
  }
  // The loan of the worked example typed in and solved for the payment, all by keys.
  void typeWorkedLoan() {
    // 10,000 at 12 % over one year from 01/01/1996, first payment 02/01/1996, all by keys; the
    // first payment date goes first, since a loan date only ever moves it forward.
    typeInto(IDC_AMOUNT, "10,000");
    typeInto(IDC_RATE, "12");
    typeInto(IDC_PERIOD_YEARS, "1");
    typeInto(IDC_START_YEAR, "1996");
    WinSetFocus(HWND_DESKTOP, item(IDC_START_MONTH));
    while (spin(IDC_START_MONTH) != 1)
      QTest::keyClick(test::inputWidgetOf(item(IDC_START_MONTH)), Qt::Key_Down);
    dispatchPosted();
    typeInto(IDC_START_DAY, "1");
    typeInto(IDC_LOAN_DAY, "1");
    WinSetFocus(HWND_DESKTOP, item(IDC_LOAN_MONTH));
    while (spin(IDC_LOAN_MONTH) != 0)
      QTest::keyClick(test::inputWidgetOf(item(IDC_LOAN_MONTH)), Qt::Key_Down);
    dispatchPosted();
    typeInto(IDC_LOAN_YEAR, "1996");
    QTest::keyClick(test::inputWidgetOf(item(IDC_RATE)), Qt::Key_P, Qt::AltModifier);
    dispatchPosted();
  }
  Loan& loan() { return *ctx().documents.loan; }
  // File Save As from the menu, the dialog answered with `name`, and the save run to its end.
  void saveAsThroughTheMenu(const std::string& name) {
    answerFileDialogs({name});
    QAction* saveAs = menuAction("Sav&e As");
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
    ASSERT_TRUE(std::filesystem::exists(name));
  }

  HWND calc = NULLHANDLE;
};

struct CommitCase {
  const char* name;
  USHORT field;
  const char* typed;
  bool commits;
  double stored;      // the loan's figure afterwards
  const char* shown;  // the field's text afterwards
};

const CommitCase kCommitCases[] = {
    {"the same amount with a comma", IDC_AMOUNT, "1,000", false, 1000, "1,000"},
    {"the same amount with $ and cents", IDC_AMOUNT, "$1000.00", false, 1000, "$1000.00"},
    {"a new amount", IDC_AMOUNT, "$2,500.5", true, 2500.5, "2,500.50"},
    {"an amount that differs below the cents", IDC_AMOUNT, "1000.004", true, 1000.004, "1,000.00"},
    {"the same rate", IDC_RATE, "7.25", false, 7.25, "7.25"},
    {"a rate that differs at the fourth decimal", IDC_RATE, "7.2504", true, 7.2504, "7.250"},
    {"a new payment", IDC_PAYMENT, "900", true, 900, "900.00"},
    {"a balloon", IDC_BALLOON, "1,234.5", true, 1234.5, "1,234.50"},
};

double figureOf(const Loan& loan, USHORT field) {
  switch (field) {
    case IDC_AMOUNT:
      return loan.amount;
    case IDC_RATE:
      return loan.annualRate;
    case IDC_PAYMENT:
      return loan.payment;
    default:
      return loan.balloon;
  }
}

TEST_F(CalculatorPage, LeavingAFieldCommitsOnlyAChangedFigure) {
  for (const auto& c : kCommitCases) {
    settled(1000, 7.25, 1);
    const std::string status = pageStatus();
    ASSERT_EQ(status, "All values are valid.") << c.name;
    typeInto(c.field, c.typed);
    EXPECT_EQ(text(c.field), c.shown) << c.name;
    EXPECT_NEAR(figureOf(loan(), c.field), c.stored, 1e-9) << c.name;
    EXPECT_EQ(loan().changed, c.commits) << c.name;
    EXPECT_EQ(loan().needsRecalculation(), c.commits) << c.name;
    EXPECT_EQ(pageStatus(), c.commits ? "Needs to be recalculated." : status) << c.name;
  }
  EXPECT_TRUE(alarms.empty());
}

// Long figures, with their commas and cents: the page shows them whole, and what it shows reads
// back as the figure.
struct LongFigureCase {
  const char* name;
  USHORT field;
  const char* typed;
  double stored;
  const char* shown;
};

const LongFigureCase kLongFigureCases[] = {
    {"an amount of nine digits", IDC_AMOUNT, "123456789.12", 123456789.12, "123,456,789.12"},
    {"an amount of twelve digits", IDC_AMOUNT, "987654321012", 987654321012, "987,654,321,012.00"},
    {"a payment", IDC_PAYMENT, "123456789.12", 123456789.12, "123,456,789.12"},
    {"a balloon", IDC_BALLOON, "999999999.99", 999999999.99, "999,999,999.99"},
    {"a figure that fits", IDC_BALLOON, "12345678.9", 12345678.9, "12,345,678.90"},
};

TEST_F(CalculatorPage, AFigureLongerThanATypedOneShowsWholeAndReadsBackTheSame) {
  for (const auto& c : kLongFigureCases) {
    settled(1000, 7.25, 1);
    typeInto(c.field, c.typed);
    const double figure = figureOf(loan(), c.field);
    EXPECT_NEAR(figure, c.stored, 1e-6) << c.name;
    EXPECT_EQ(text(c.field), c.shown) << c.name;
    EXPECT_EQ(parseAmount(text(c.field).c_str()), figure) << c.name;
    // The user tabs through the field, and then types the figure shown over it: neither changes
    // the figure or the loan.
    loan().changed = false;
    WinSetFocus(HWND_DESKTOP, item(c.field));
    QTest::keyClick(test::inputWidgetOf(item(c.field)), Qt::Key_Tab);
    dispatchPosted();
    typeInto(c.field, c.shown);
    EXPECT_EQ(text(c.field), c.shown) << c.name;
    EXPECT_EQ(figureOf(loan(), c.field), figure) << c.name;
    EXPECT_FALSE(loan().changed) << c.name;
  }
  EXPECT_TRUE(alarms.empty());
  // A figure that fits again gives the field back its typing limit; the digits beyond 13 are
  // refused as typed.
  typeInto(IDC_AMOUNT, "5");
  typeInto(IDC_AMOUNT, "12345678901234");
  EXPECT_EQ(loan().amount, 1234567890123.0);
  EXPECT_EQ(alarms, std::vector<ULONG>{WA_WARNING});
}

TEST_F(CalculatorPage, ASolvedFigureLongerThanATypedOneShowsWhole) {
  settled(123456789, 12, 1);
  EXPECT_EQ(text(IDC_AMOUNT), "123,456,789.00");
  EXPECT_EQ(text(IDC_PAYMENT), "10,968,986.16");
  // Solved back from that payment, the amount is written with its cents and commas.
  loan().setAmount(0);
  press(IDC_AMOUNT_BUTTON);
  EXPECT_NEAR(loan().amount, 123456789, 0.01);
  EXPECT_EQ(text(IDC_AMOUNT), amountText(loan().amount, 2));
  EXPECT_EQ(text(IDC_AMOUNT).size(), 14u);
}

// Where the program puts the focus into the amount field, or fills the field while it has the
// focus, the figure shown is selected: typing replaces it.
TEST_F(CalculatorPage, TypingReplacesTheAmountWhereTheProgramLeavesTheFocus) {
  const HWND nb = ctx().windows->notebook;
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"File New from the menu",
       [&] {
         QAction* fileNew = menuAction("&New");
         ASSERT_NE(fileNew, nullptr);
         fileNew->trigger();
         dispatchPosted();
       }},
      {"UM_ACTIVATE with the focus already there",
       [&] {
         QTest::keyClick(test::inputWidgetOf(item(IDC_AMOUNT)), Qt::Key_End);
         WinSendMsg(calc, UM_ACTIVATE, nullptr, nullptr);
       }},
      {"the page filled again while the field has the focus",
       [&] { WinSendMsg(calc, UM_RELOAD, nullptr, nullptr); }},
      {"turning to the settings and back",
       [&] {
         WinSetFocus(HWND_DESKTOP, nb);
         QTest::keyClick(test::inputWidgetOf(nb), Qt::Key_PageDown, Qt::ControlModifier);
         dispatchPosted();
         QTest::keyClick(test::inputWidgetOf(nb), Qt::Key_PageUp, Qt::ControlModifier);
         dispatchPosted();
       }},
  };
  for (const auto& c : cases) {
    settled(5000, 7.25, 1);
    WinSendMsg(calc, UM_ACTIVATE, nullptr, nullptr);
    dispatchPosted();
    c.act();
    ASSERT_TRUE(waitForTasks()) << c.name;
    dispatchPosted();
    ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_AMOUNT)) << c.name;
    QWidget* input = test::inputWidgetOf(item(IDC_AMOUNT));
    QTest::keyClicks(input, "100000");
    QTest::keyClick(input, Qt::Key_Tab);
    dispatchPosted();
    EXPECT_EQ(loan().amount, 100000) << c.name;
    EXPECT_EQ(text(IDC_AMOUNT), "100,000.00") << c.name;
  }
}

// 100,000 at 100 % over 30 years: double precision cannot carry its repayment, so no solve
// succeeds and the page says why instead of "All values are valid.".
TEST_F(CalculatorPage, ALoanThatCannotBeAmortizedSaysWhy) {
  Loan& l = loan();
  l.setAmount(100000);
  l.setAnnualRate(100);
  l.setPeriod(30, 0);
  l.schedule = ScheduleState::kSolved;  // as a loaded file may claim
  WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
  EXPECT_EQ(pageStatus(), "Rate and term too large to amortize.");
  press(IDC_PAYMENT_BUTTON);
  EXPECT_EQ(pageStatus(), "Rate and term too large to amortize.");
  EXPECT_TRUE(loan().needsRecalculation());
  EXPECT_FALSE(WinIsWindowEnabled(item(IDC_INTEREST_BUTTON)));
}

TEST_F(CalculatorPage, TheDescriptionGoesIntoTheLoan) {
  typeInto(IDC_DESCRIPTION, "Car, blue");
  EXPECT_STREQ(loan().description, "Car, blue");
  EXPECT_TRUE(loan().changed);
}

TEST_F(CalculatorPage, SolveButtonsAreOffUntilTheLoanIsComplete) {
  EXPECT_EQ(pageStatus(), "Missing period, rate, or an amount.");
  for (USHORT id : {IDC_AMOUNT_BUTTON, IDC_PAYMENT_BUTTON, IDC_BALLOON_BUTTON, IDC_INTEREST_BUTTON})
    EXPECT_FALSE(WinIsWindowEnabled(item(id))) << id;

  // The user types the loan of the worked example: 10,000 at 12 % over one year.
  typeInto(IDC_AMOUNT, "10000");
  typeInto(IDC_RATE, "12");
  WinSetFocus(HWND_DESKTOP, item(IDC_PERIOD_YEARS));
  QTest::keyClick(test::inputWidgetOf(item(IDC_PERIOD_YEARS)), Qt::Key_Up);
  dispatchPosted();
  EXPECT_EQ(loan().years, 1) << "the end of the spin commits";
  ASSERT_TRUE(loan().complete);
  EXPECT_EQ(pageStatus(), "Needs to be recalculated.");
  for (USHORT id : {IDC_AMOUNT_BUTTON, IDC_PAYMENT_BUTTON, IDC_BALLOON_BUTTON})
    EXPECT_TRUE(WinIsWindowEnabled(item(id))) << id;
  EXPECT_FALSE(WinIsWindowEnabled(item(IDC_INTEREST_BUTTON))) << "not until it is solved";

  // "~Payment" by its mnemonic, from the field the user is in.
  WinSetFocus(HWND_DESKTOP, item(IDC_DESCRIPTION));
  QTest::keyClick(test::inputWidgetOf(item(IDC_DESCRIPTION)), Qt::Key_P, Qt::AltModifier);
  dispatchPosted();
  EXPECT_EQ(text(IDC_PAYMENT), "888.49");
  EXPECT_EQ(text(IDC_INTEREST), "0.00");
  EXPECT_EQ(pageStatus(), "All values are valid.");
  EXPECT_TRUE(WinIsWindowEnabled(item(IDC_INTEREST_BUTTON)));
  EXPECT_FALSE(scheduleViewCurrent(ctx()));

  Loan reference = loan();
  const double interest = currentTotalInterest(reference);
  press(IDC_INTEREST_BUTTON);
  EXPECT_EQ(text(IDC_INTEREST), amountText(interest, 2));
  EXPECT_EQ(text(IDC_INTEREST), "661.85");

  // Solving for the amount from that payment gives it back, and resets the interest shown.
  setScheduleViewCurrent(ctx(), true);
  press(IDC_AMOUNT_BUTTON);
  EXPECT_EQ(text(IDC_AMOUNT), "10,000.00");
  EXPECT_EQ(text(IDC_INTEREST), "0.00");
  EXPECT_FALSE(scheduleViewCurrent(ctx()));

  // A balloon: with a payment of 800 the last payment carries the rest.
  typeInto(IDC_PAYMENT, "800");
  press(IDC_BALLOON_BUTTON);
  Loan balloon = loan();
  EXPECT_GT(balloon.balloon, 800);
  EXPECT_EQ(text(IDC_BALLOON), amountText(balloon.balloon, 2));
  EXPECT_EQ(text(IDC_INTEREST), "0.00");
  EXPECT_EQ(pageStatus(), "All values are valid.");
  EXPECT_TRUE(alarms.empty());
}

TEST_F(CalculatorPage, AMonthWithFewerDaysLimitsTheDay) {
  struct Case {
    const char* name;
    int year;
    LONG lastDay;
  };
  for (const Case c : {Case{"an ordinary year", 1995, 28}, Case{"a leap year", 1996, 29}}) {
    loan().setLoanDate(Date(1, 31, c.year));
    WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
    ASSERT_EQ(spin(IDC_LOAN_MONTH), 0) << c.name;
    WinSetFocus(HWND_DESKTOP, item(IDC_LOAN_MONTH));
    QTest::keyClick(test::inputWidgetOf(item(IDC_LOAN_MONTH)), Qt::Key_Up);
    dispatchPosted();
    EXPECT_EQ(loan().loanDate, Date(2, c.lastDay, c.year)) << c.name;
    EXPECT_EQ(spin(IDC_LOAN_MONTH), 1) << c.name;
    EXPECT_EQ(spin(IDC_LOAN_DAY), c.lastDay) << c.name;
    // Up from the last day wraps to the first: the limits end at the month's length.
    WinSetFocus(HWND_DESKTOP, item(IDC_LOAN_DAY));
    QTest::keyClick(test::inputWidgetOf(item(IDC_LOAN_DAY)), Qt::Key_Up);
    dispatchPosted();
    EXPECT_EQ(spin(IDC_LOAN_DAY), 1) << c.name;
    EXPECT_EQ(loan().loanDate, Date(2, 1, c.year)) << c.name;
    EXPECT_GT(loan().firstPaymentDate, loan().loanDate) << c.name;
  }
}

TEST_F(CalculatorPage, LeavingASpinButtonCommitsOnlyAValidChangedValue) {
  loan().setLoanDate(Date(3, 15, 1996));
  loan().changed = false;
  WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
  struct Case {
    const char* name;
    USHORT spin;
    const char* typed;
    Date expected;
    bool changed;
  };
  const Case cases[] = {
      {"a year before the limits", IDC_LOAN_YEAR, "1800", Date(3, 15, 1996), false},
      {"the same year", IDC_LOAN_YEAR, "1996", Date(3, 15, 1996), false},
      // The 2 is refused as typed: the 3 stays.
      {"a day past the month", IDC_LOAN_DAY, "32", Date(3, 3, 1996), true},
      {"another day", IDC_LOAN_DAY, "20", Date(3, 20, 1996), true},
      {"another year", IDC_LOAN_YEAR, "1997", Date(3, 20, 1997), true},
  };
  for (const auto& c : cases) {
    typeInto(c.spin, c.typed);
    EXPECT_EQ(loan().loanDate, c.expected) << c.name;
    EXPECT_EQ(loan().changed, c.changed) << c.name;
  }
  // The period commits when years x 12 + months differs.
  typeInto(IDC_PERIOD_MONTHS, "6");
  EXPECT_EQ(loan().months, 6);
  loan().changed = false;
  typeInto(IDC_PERIOD_MONTHS, "6");
  EXPECT_FALSE(loan().changed);
}

TEST_F(CalculatorPage, ClearGoesThroughTheWorkerAndFillsThePageAgain) {
  settled(10000, 12, 1);
  EXPECT_EQ(text(IDC_PAYMENT), "888.49");
  WinSetFocus(HWND_DESKTOP, item(DID_CLEAR));
  // The press alone, without running the loop: the worker may be done before the loop has run.
  WinSendMsg(calc, WM_COMMAND, MPFROMSHORT(DID_CLEAR), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  EXPECT_FALSE(WinIsWindowEnabled(ctx().windows->notebook)) << "until the worker is done";
  ASSERT_TRUE(waitForTasks());
  EXPECT_TRUE(WinIsWindowEnabled(ctx().windows->notebook));
  EXPECT_EQ(loan().amount, 0);
  EXPECT_EQ(text(IDC_AMOUNT), "0.00");
  EXPECT_EQ(text(IDC_PAYMENT), "0.00");
  EXPECT_EQ(text(IDC_RATE), "0.000");
  EXPECT_EQ(pageStatus(), "Missing period, rate, or an amount.");
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(DID_CLEAR));
}

TEST_F(CalculatorPage, ResetDatesStartsTheLoanTodayAndPaysOnePeriodLater) {
  loan().setLoanDate(Date(1, 1, 1996));
  loan().resetFirstPaymentDate();
  WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
  setScheduleViewCurrent(ctx(), true);
  press(IDC_RESET_DATES);
  const Date today;
  EXPECT_EQ(loan().loanDate, today);
  EXPECT_EQ(loan().firstPaymentDate, loan().nextPaymentDate(today));
  EXPECT_EQ(spin(IDC_LOAN_YEAR), today.year());
  EXPECT_EQ(spin(IDC_LOAN_MONTH), today.month() - 1);
  EXPECT_EQ(spin(IDC_START_DAY), loan().firstPaymentDate.day());
  EXPECT_FALSE(scheduleViewCurrent(ctx()));
}

TEST_F(CalculatorPage, MethodsChangedShowsTheNewFirstPaymentDate) {
  loan().setLoanDate(Date(1, 1, 1996));
  loan().resetFirstPaymentDate();
  WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
  EXPECT_EQ(spin(IDC_START_MONTH), 1);
  loan().setPaymentFrequency(kPayQuarterly);
  WinSendMsg(calc, UM_METHODS_CHANGED, nullptr, nullptr);
  EXPECT_EQ(spin(IDC_START_MONTH), loan().firstPaymentDate.month() - 1);
  EXPECT_EQ(loan().firstPaymentDate, Date(4, 1, 1996));
}

}  // namespace

namespace {

// The lines `kavro-cli schedule` writes for the same loan, as CSV fields.
std::vector<std::vector<std::string>> commandLineSchedule(const std::string& options) {
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  std::vector<std::vector<std::string>> lines;
  FILE* out = popen((cli + " schedule --csv " + options).c_str(), "r");
  if (!out) return lines;
  char line[512];
  while (std::fgets(line, sizeof line, out)) {
    std::vector<std::string> fields;
    std::string field;
    for (const char* c = line; *c && *c != '\n'; ++c) {
      if (*c == ',') {
        fields.push_back(field);
        field.clear();
      } else {
        field += *c;
      }
    }
    fields.push_back(field);
    lines.push_back(fields);
  }
  pclose(out);
  return lines;
}

std::string withoutCommas(QString text) {
  return text.remove(',').trimmed().toStdString();
}

TEST_F(CalculatorPage, TheTypedLoanSchedulesAsTheCommandLineDoes) {
  typeWorkedLoan();
  ASSERT_EQ(loan().loanDate, Date(1, 1, 1996));
  ASSERT_EQ(loan().firstPaymentDate, Date(2, 1, 1996));
  ASSERT_EQ(text(IDC_PAYMENT), "888.49");

  // To the schedule page, which has the worker build and fill it.
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  auto* view = test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>("rightPane");
  ASSERT_NE(view, nullptr);
  const auto expected = commandLineSchedule(
      "--amount 10000 --rate 12 --years 1 --loan-date 01/01/1996 --first-payment 02/01/1996");
  ASSERT_GT(expected.size(), 13u);
  const QAbstractItemModel* rows = view->model();
  ASSERT_EQ(rows->rowCount() + 1, static_cast<int>(expected.size())) << "one row per line";
  for (int r = 0; r < rows->rowCount(); ++r) {
    const auto& line = expected[static_cast<std::size_t>(r) + 1];
    const auto cell = [&](int c) {
      return withoutCommas(rows->data(rows->index(r, c)).toString());
    };
    EXPECT_EQ(cell(0), line[1]) << "row " << r;
    if (line[0] != "3") continue;  // payment lines: the planned columns
    EXPECT_EQ(cell(1), line[2]) << "row " << r;
    EXPECT_EQ(cell(2), line[7]) << "row " << r;
    EXPECT_EQ(cell(4), line[9]) << "row " << r;
    EXPECT_EQ(cell(5), line[10]) << "row " << r;
    EXPECT_EQ(cell(6), line[11]) << "row " << r;
  }
}

std::vector<char> bytesOf(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A loan file is a row of records: a tag, a 16-bit length and the payload.
std::size_t recordLength(const std::vector<char>& file, std::size_t at) {
  return static_cast<unsigned char>(file[at + 1]) | static_cast<unsigned char>(file[at + 2]) << 8;
}

// Where the records of the worksheets begin.
std::size_t loanRecordsEnd(const std::vector<char>& file) {
  std::size_t at = 0;
  while (at + 3 <= file.size() && file[at] != '1')
    at += 3 + recordLength(file, at);
  return at <= file.size() ? at : 0;
}

// Where the loan record's payload begins.
std::size_t loanPayloadAt(const std::vector<char>& file) {
  std::size_t at = 0;
  while (at + 3 <= file.size() && file[at] != 'C')
    at += 3 + recordLength(file, at);
  return at + 3;
}

// A file the program saved against the one `kavro-cli save OPTIONS` writes to `written`: the
// loan's records, up to the worksheets', are the same bytes but for the changed flag.
void expectLoanRecordsAsTheCommandLineSaves(const std::string& saved, const std::string& options,
                                            const std::string& written) {
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  ASSERT_EQ(std::system((cli + " save " + options + " " + written + " >/dev/null").c_str()), 0);
  const std::vector<char> program = bytesOf(saved);
  const std::vector<char> commandLine = bytesOf(written);
  const std::size_t loanEnd = loanRecordsEnd(program);
  ASSERT_GT(loanEnd, 0u);
  ASSERT_EQ(loanRecordsEnd(commandLine), loanEnd);
  ASSERT_EQ(program.size(), commandLine.size());
  const std::size_t changedFlag = loanPayloadAt(program) + 2;
  for (std::size_t k = 0; k < loanEnd; ++k) {
    if (k == changedFlag) continue;
    EXPECT_EQ(program[k], commandLine[k]) << "byte " << k;
  }
}

TEST_F(CalculatorPage, ASavedLoanReopensAndMatchesTheCommandLinesFile) {
  typeWorkedLoan();
  ASSERT_EQ(text(IDC_PAYMENT), "888.49");
  // The user looks at the total interest, which the loan then keeps, as the command line does.
  press(IDC_INTEREST_BUTTON);
  ASSERT_EQ(text(IDC_INTEREST), "661.85");
  const std::string saved = pathIn("worked.kav");
  ASSERT_NO_FATAL_FAILURE(saveAsThroughTheMenu(saved));

  // The worksheets differ by design: the qualify page names the first three debts, the command
  // line saves them reset.
  expectLoanRecordsAsTheCommandLineSaves(
      saved, "--amount 10000 --rate 12 --years 1 --loan-date 01/01/1996 --first-payment 02/01/1996",
      pathIn("cli.kav"));

  // The recent-file menu opens it again into a cleared calculator.
  press(DID_CLEAR);
  ASSERT_TRUE(waitForTasks());
  ASSERT_EQ(text(IDC_PAYMENT), "0.00");
  QAction* recent = recentFileAction(1);
  ASSERT_NE(recent, nullptr);
  recent->trigger();
  dispatchPosted();
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(text(IDC_PAYMENT), "888.49");
  EXPECT_EQ(text(IDC_AMOUNT), "10,000.00");
  EXPECT_EQ(loan().loanDate, Date(1, 1, 1996));
  EXPECT_EQ(spin(IDC_START_MONTH), 1);
}

// The worked loan's schedule edited as a user edits it: a click on a payment's row, a right click
// for the popup menu, "Edit" there, and the Edit Payments dialog answered with the mouse and keys.
class WorkedLoanEdits : public CalculatorPage {
 protected:
  // What the user does in the next Edit Payments dialog: the kind clicked, the late charges
  // typed over (none leaves them), then "~Ok".
  struct Answer {
    USHORT kind;
    const char* lateCharges;
  };
  static constexpr const char* kLoanOptions =
      "--amount 10000 --rate 12 --years 1 --loan-date 01/01/1996 --first-payment 02/01/1996";
  static constexpr const char* kEditOptions = " --edit 3:x2 --edit 5:x1:late=15";

  void SetUp() override {
    CalculatorPage::SetUp();
    dialogDriver_ = std::make_unique<QTimer>();
    QObject::connect(dialogDriver_.get(), &QTimer::timeout, [this] { answerShownDialog(); });
    dialogDriver_->start(5);
  }
  void TearDown() override {
    dialogDriver_.reset();
    CalculatorPage::TearDown();
  }
  QTableView* scheduleView() {
    return test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>("rightPane");
  }
  // The row of payment n, or -1.
  int rowOfPayment(int n) {
    const QAbstractItemModel* rows = scheduleView()->model();
    for (int r = 0; r < rows->rowCount(); ++r)
      if (rows->data(rows->index(r, 1)).toString().trimmed() == QString::number(n)) return r;
    return -1;
  }
  QPoint pointOfRow(int row) {
    QTableView* view = scheduleView();
    return view->visualRect(view->model()->index(row, 2)).center();
  }
  void clickRow(int row) {
    QTest::mouseClick(scheduleView()->viewport(), Qt::LeftButton, {}, pointOfRow(row));
    dispatchPosted();
  }
  // A right click on the row opens the popup menu; a click on `item` chooses it.
  void chooseFromPopup(int row, const QString& item) {
    QWidget* viewport = scheduleView()->viewport();
    const QPoint at = pointOfRow(row);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &rightClick);
    dispatchPosted();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no popup menu";
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == item) chosen = a;
    ASSERT_NE(chosen, nullptr) << item.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    // The command is posted; the dialog it runs dispatches in its own loop what else is posted.
    ASSERT_TRUE(dispatchUntil([&] { return answers_.empty(); })) << "no dialog answered";
    ASSERT_TRUE(waitForTasks());
  }
  // Payment n alone selected and edited through the popup menu.
  void editPayment(int n, Answer answer) {
    const int row = rowOfPayment(n);
    ASSERT_GE(row, 0) << "payment " << n;
    clickRow(row);
    ASSERT_TRUE(scheduleView()->selectionModel()->isRowSelected(row));
    answers_.push_back(answer);
    chooseFromPopup(row, "Edit");
    EXPECT_FALSE(scheduleView()->selectionModel()->isRowSelected(row))
        << "the edit removes the selection";
  }
  // Doubles payment 3 and puts a late charge of 15 on payment 5.
  void makeTheTwoEdits() {
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
    editPayment(3, {IDC_PAYMENT_X2, nullptr});
    editPayment(5, {IDC_PAYMENT_X1, "15"});
  }
  // The planned columns the page shows, row by row against `kavro-cli schedule --csv`: a column
  // that the line's kind fills shows the command line's figure, the others are empty.
  void expectPlannedColumnsAsTheCommandLine(const std::string& options) {
    const auto expected = commandLineSchedule(options);
    const QAbstractItemModel* rows = scheduleView()->model();
    ASSERT_EQ(rows->rowCount() + 1, static_cast<int>(expected.size())) << "one row per line";
    for (int r = 0; r < rows->rowCount(); ++r) {
      const auto& line = expected[static_cast<std::size_t>(r) + 1];
      ASSERT_EQ(line.size(), 12u);
      const std::vector<int> filled = plannedColumnsOf(std::stoi(line[0]));
      EXPECT_EQ(withoutCommas(rows->data(rows->index(r, 0)).toString()), line[1]) << "row " << r;
      for (int c = 0; c < 5; ++c) {
        const std::string shown = withoutCommas(rows->data(rows->index(r, 2 + c)).toString());
        const bool isFilled = std::find(filled.begin(), filled.end(), c) != filled.end();
        EXPECT_EQ(shown, isFilled ? line[7 + static_cast<std::size_t>(c)] : "")
            << "row " << r << ", planned column " << c;
      }
    }
  }
  // Of the planned payment, late charge, interest, sum and balance, those a line kind shows.
  static std::vector<int> plannedColumnsOf(int kind) {
    switch (kind) {
      case kLoanLine:
        return {4};
      case kOddDaysLine:
        return {1, 2, 3, 4};
      case kPaymentLine:
        return {0, 1, 2, 3, 4};
      case kYearLine:
        return {2};
      case kTotalLine:
        return {0, 3};
      default:
        return {};
    }
  }

 private:
  void answerShownDialog() {
    if (answers_.empty()) return;
    HWND dlg = NULLHANDLE;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const HWND h = w->property(pm::kHwndProperty).toUInt();
      if (h && w->isVisible() && WinQueryWindowUShortId(h) == DLG_EDIT_PAYMENTS) dlg = h;
    }
    if (!dlg) return;
    const Answer answer = answers_.front();
    answers_.pop_front();
    qobject_cast<QAbstractButton*>(test::widgetOf(WinWindowFromID(dlg, answer.kind)))->click();
    if (answer.lateCharges) {
      auto* field =
          qobject_cast<QLineEdit*>(test::inputWidgetOf(WinWindowFromID(dlg, IDC_LATE_CHARGES)));
      field->selectAll();
      QTest::keyClicks(field, answer.lateCharges);
    }
    qobject_cast<QAbstractButton*>(test::widgetOf(WinWindowFromID(dlg, DID_OK_BUTTON)))->click();
  }
  std::deque<Answer> answers_;
  std::unique_ptr<QTimer> dialogDriver_;
};

TEST_F(WorkedLoanEdits, TheEditedScheduleShowsWhatTheCommandLineGives) {
  typeWorkedLoan();
  ASSERT_EQ(text(IDC_PAYMENT), "888.49");
  makeTheTwoEdits();
  ASSERT_EQ(loan().edits.count, 2);
  const PaymentEdit* doubled = findEdit(loan(), 3);
  const PaymentEdit* late = findEdit(loan(), 5);
  ASSERT_NE(doubled, nullptr);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(doubled->kind, kEditPaymentX2);
  EXPECT_EQ(late->kind, kEditPaymentX1);
  EXPECT_DOUBLE_EQ(late->lateCharge, 15);
  expectPlannedColumnsAsTheCommandLine(std::string(kLoanOptions) + kEditOptions);
  // The figures of the worked example, as the page shows them.
  const QAbstractItemModel* rows = scheduleView()->model();
  EXPECT_EQ(rows->data(rows->index(rowOfPayment(3), 2)).toString(), "1,776.98");
  EXPECT_EQ(rows->data(rows->index(rowOfPayment(4), 4)).toString(), "67.22");
  EXPECT_EQ(rows->data(rows->index(rowOfPayment(5), 3)).toString(), "15.00");
  EXPECT_EQ(rows->data(rows->index(rowOfPayment(11), 2)).toString(), "822.00");
  EXPECT_EQ(rows->data(rows->index(rows->rowCount() - 1, 5)).toString(), "580.36");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(WorkedLoanEdits, ASavedEditedLoanMatchesTheCommandLinesFileAndReopensWithItsEdits) {
  typeWorkedLoan();
  press(IDC_INTEREST_BUTTON);
  ASSERT_EQ(text(IDC_INTEREST), "661.85");
  makeTheTwoEdits();
  ASSERT_EQ(loan().edits.count, 2);
  // Back on the calculator page, where the File menu saves (the schedule page's only prints).
  turnTo(PAGE_CALCULATOR);
  const std::string saved = pathIn("edited.kav");
  ASSERT_NO_FATAL_FAILURE(saveAsThroughTheMenu(saved));

  // The loan's records with its edits.
  expectLoanRecordsAsTheCommandLineSaves(saved, std::string(kLoanOptions) + kEditOptions,
                                         pathIn("cli.kav"));

  // Cleared, and opened again from the recent-file menu: the edits are back in the schedule.
  press(DID_CLEAR);
  ASSERT_TRUE(waitForTasks());
  ASSERT_EQ(loan().edits.count, 0);
  QAction* recent = recentFileAction(1);
  ASSERT_NE(recent, nullptr);
  recent->trigger();
  dispatchPosted();
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(text(IDC_PAYMENT), "888.49");
  EXPECT_EQ(loan().edits.count, 2);
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  expectPlannedColumnsAsTheCommandLine(std::string(kLoanOptions) + kEditOptions);
}

// The month spin buttons choose among the month names: letters go to the first month they begin
// (the one shown, when it does), letters no month begins beep, and the field holds nothing else.
struct MonthTypingCase {
  const char* name;
  const char* typed;  // over the selected text; '\b' is Backspace
  const char* shown;
  std::size_t beeps;
};

const MonthTypingCase kMonthTypingCases[] = {
    {"one letter", "f", "February", 0},
    {"letters that tell March from May", "may", "May", 0},
    {"the month shown, when it begins so", "j", "January", 0},
    {"upper case", "DEC", "December", 0},
    {"letters no month begins", "xyz", "January", 3},
    {"a letter too many", "jx", "January", 1},
    {"Backspace takes a letter back", "jul\bn", "June", 0},
};

TEST_F(CalculatorPage, TheMonthSpinButtonsTypeAheadOverTheMonthNames) {
  for (const auto& c : kMonthTypingCases) {
    loan().setLoanDate(Date(1, 10, 1996));
    WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
    alarms.clear();
    WinSetFocus(HWND_DESKTOP, item(IDC_LOAN_MONTH));
    QWidget* input = test::inputWidgetOf(item(IDC_LOAN_MONTH));
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    for (const char* k = c.typed; *k; ++k) {
      if (*k == '\b')
        QTest::keyClick(input, Qt::Key_Backspace);
      else
        QTest::keyClicks(input, QString(QChar(*k)));
    }
    EXPECT_EQ(text(IDC_LOAN_MONTH), c.shown) << c.name;
    EXPECT_EQ(alarms, std::vector<ULONG>(c.beeps, WA_WARNING)) << c.name;
    QTest::keyClick(input, Qt::Key_Tab);
    dispatchPosted();
    Date expected(1, 10, 1996);
    expected.setMonth(static_cast<int>(spin(IDC_LOAN_MONTH)) + 1);
    EXPECT_EQ(text(IDC_LOAN_MONTH), c.shown) << c.name;
    EXPECT_EQ(loan().loanDate, expected) << c.name << ": leaving commits the month shown";
  }
  // Text put there by the mouse (a paste) gives way to the month.
  WinSetFocus(HWND_DESKTOP, item(IDC_START_MONTH));
  auto* field = qobject_cast<QLineEdit*>(test::inputWidgetOf(item(IDC_START_MONTH)));
  ASSERT_NE(field, nullptr);
  const std::string before = text(IDC_START_MONTH);
  QGuiApplication::clipboard()->setText(QStringLiteral("Smarch"));
  field->selectAll();
  field->paste();
  EXPECT_EQ(text(IDC_START_MONTH), before);
}

// A click into the month or a spin leaves the cursor after the whole month shown; a letter typed
// then starts the type-ahead over rather than beep.
TEST_F(CalculatorPage, ALetterAfterAClickOrASpinChoosesTheMonthItBegins) {
  struct Case {
    const char* name;
    std::function<void(QLineEdit*)> enter;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"a click at the end of the month",
       [](QLineEdit* field) {
         QTest::mouseClick(field, Qt::LeftButton, {},
                           QPoint(field->width() - 2, field->height() / 2));
       },
       "f", "February"},
      {"a spin down to December", [](QLineEdit* field) { QTest::keyClick(field, Qt::Key_Down); },
       "ma", "March"},
      {"a click, then a letter no month begins",
       [](QLineEdit* field) {
         QTest::mouseClick(field, Qt::LeftButton, {},
                           QPoint(field->width() - 2, field->height() / 2));
       },
       "x", "January"},
  };
  for (const auto& c : cases) {
    loan().setLoanDate(Date(1, 10, 1996));
    WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
    WinSetFocus(HWND_DESKTOP, item(IDC_DESCRIPTION));
    auto* field = qobject_cast<QLineEdit*>(test::inputWidgetOf(item(IDC_LOAN_MONTH)));
    ASSERT_NE(field, nullptr) << c.name;
    WinSetFocus(HWND_DESKTOP, item(IDC_LOAN_MONTH));
    field->deselect();
    c.enter(field);
    dispatchPosted();
    ASSERT_FALSE(field->hasSelectedText()) << c.name;
    ASSERT_EQ(field->cursorPosition(), field->text().size()) << c.name;
    alarms.clear();
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(text(IDC_LOAN_MONTH), c.shown) << c.name;
    const bool begins = std::string(c.shown) != "January";
    EXPECT_EQ(alarms, std::vector<ULONG>(begins ? 0 : 1, WA_WARNING)) << c.name;
    QTest::keyClick(field, Qt::Key_Tab);
    dispatchPosted();
  }
}

// Ctrl+A selects the whole text of every field that takes typing, spin buttons' included, and
// what is typed then replaces it.
struct SelectAllCase {
  const char* name;
  USHORT field;
  const char* typed;
  const char* shown;  // after leaving the field
};

const SelectAllCase kSelectAllCases[] = {
    {"description", IDC_DESCRIPTION, "Boat", "Boat"},
    {"amount", IDC_AMOUNT, "2500", "2,500.00"},
    {"rate", IDC_RATE, "9", "9.000"},
    {"balloon", IDC_BALLOON, "100", "100.00"},
    {"day of the loan date", IDC_LOAN_DAY, "20", "20"},
    {"year of the loan date", IDC_LOAN_YEAR, "1997", "1997"},
    {"month of the loan date", IDC_LOAN_MONTH, "jun", "June"},
    {"years of the period", IDC_PERIOD_YEARS, "30", "30"},
};

TEST_F(CalculatorPage, CtrlASelectsTheWholeTextOfAField) {
  typeInto(IDC_DESCRIPTION, "Car loan");
  typeInto(IDC_AMOUNT, "1234");
  loan().setLoanDate(Date(3, 15, 1996));
  WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
  for (const auto& c : kSelectAllCases) {
    WinSetFocus(HWND_DESKTOP, item(c.field));
    auto* edit = qobject_cast<QLineEdit*>(test::inputWidgetOf(item(c.field)));
    ASSERT_NE(edit, nullptr) << c.name;
    edit->deselect();
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(edit->text().isEmpty()) << c.name;
    EXPECT_EQ(edit->selectedText(), edit->text()) << c.name;
    QTest::keyClicks(edit, c.typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    dispatchPosted();
    EXPECT_EQ(text(c.field), c.shown) << c.name;
  }
  EXPECT_TRUE(alarms.empty());
}

// The total interest shown belongs to the figures it was computed from: an edit that leaves the
// loan to be recalculated shows "0.00" there, as a solve does, until "~Interest" is pressed again.
TEST_F(CalculatorPage, AnEditThatNeedsRecalculationClearsTheTotalInterestShown) {
  struct Case {
    const char* name;
    std::function<void()> edit;
    bool clears;
  };
  const Case cases[] = {
      {"a new rate typed over the old", [&] { typeInto(IDC_RATE, "10"); }, true},
      {"a new amount", [&] { typeInto(IDC_AMOUNT, "20000"); }, true},
      {"a new payment", [&] { typeInto(IDC_PAYMENT, "900"); }, true},
      {"a longer period", [&] { typeInto(IDC_PERIOD_YEARS, "2"); }, true},
      {"a spin of the months",
       [&] {
         WinSetFocus(HWND_DESKTOP, item(IDC_PERIOD_MONTHS));
         QTest::keyClick(test::inputWidgetOf(item(IDC_PERIOD_MONTHS)), Qt::Key_Up);
         dispatchPosted();
       },
       true},
      {"another first payment day", [&] { typeInto(IDC_START_DAY, "28"); }, true},
      {"the same rate typed again", [&] { typeInto(IDC_RATE, "12.000"); }, false},
      {"a description", [&] { typeInto(IDC_DESCRIPTION, "Car"); }, false},
  };
  for (const auto& c : cases) {
    settled(10000, 12, 1);
    press(IDC_INTEREST_BUTTON);
    const std::string interest = text(IDC_INTEREST);
    ASSERT_NE(interest, "0.00") << c.name;
    c.edit();
    EXPECT_EQ(text(IDC_INTEREST), c.clears ? "0.00" : interest) << c.name;
    EXPECT_EQ(pageStatus(), c.clears ? "Needs to be recalculated." : "All values are valid.")
        << c.name;
    EXPECT_TRUE(alarms.empty()) << c.name;
    if (!c.clears) continue;
    // Solving again and pressing "~Interest" shows the new figures' total interest.
    WinSetFocus(HWND_DESKTOP, item(IDC_DESCRIPTION));
    QTest::keyClick(test::inputWidgetOf(item(IDC_DESCRIPTION)), Qt::Key_P, Qt::AltModifier);
    dispatchPosted();
    EXPECT_EQ(text(IDC_INTEREST), "0.00") << c.name;
    press(IDC_INTEREST_BUTTON);
    Loan reference = loan();
    EXPECT_EQ(text(IDC_INTEREST), amountText(currentTotalInterest(reference), 2)) << c.name;
  }
}

// What a saved loan says it was last solved for (the "C" record's byte 4): the last solve the
// user ran, whatever came between it and the save.
TEST_F(CalculatorPage, ASavedLoanNamesTheLastSolve) {
  enum Step {
    kLoan,
    kPayment,
    kAmount,
    kBalloon,
    kInterest,
    kNewRate,
    kClear,
    kNew,
    kSchedule,
    kQualify,
    kMethod,
    kSaveAndReopen,
    kLetterA
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int solved;  // 0 payment, 1 amount, 2 balloon, 3 none
  };
  const Case cases[] = {
      {"a payment solve", {kLoan, kPayment}, 0},
      {"an amount solve", {kLoan, kPayment, kAmount}, 1},
      {"a balloon solve", {kLoan, kPayment, kBalloon}, 2},
      {"amount, then payment", {kLoan, kPayment, kAmount, kPayment}, 0},
      {"balloon, then payment", {kLoan, kBalloon, kPayment}, 0},
      {"payment, then the interest", {kLoan, kPayment, kInterest}, 0},
      {"payment, then a new rate", {kLoan, kPayment, kNewRate}, 0},
      {"amount, Clear, payment", {kLoan, kPayment, kAmount, kClear, kLoan, kPayment}, 0},
      {"amount, File New, payment", {kLoan, kPayment, kAmount, kNew, kLoan, kPayment}, 0},
      {"nothing since Clear", {kLoan, kAmount, kClear, kLoan}, 3},
      {"nothing since File New", {kLoan, kAmount, kNew, kLoan}, 3},
      {"payment, then the schedule", {kLoan, kPayment, kSchedule}, 0},
      {"payment, then the qualify page", {kLoan, kPayment, kQualify}, 0},
      {"payment, then another method", {kLoan, kPayment, kMethod}, 0},
      {"amount, then saved, reopened and solved for the payment",
       {kLoan, kPayment, kAmount, kSaveAndReopen, kPayment},
       0},
      {"payment, saved and reopened", {kLoan, kPayment, kSaveAndReopen}, 0},
      // The mnemonic leaves the focus on "~Payment", and on a button a letter is the mnemonic of
      // its button even without Alt: an "a" typed then is "~Amount".
      {"payment, then an \"a\" typed on its button", {kLoan, kPayment, kLetterA}, 1},
  };
  const auto alt = [&](Qt::Key key) {
    WinSetFocus(HWND_DESKTOP, item(IDC_DESCRIPTION));
    QTest::keyClick(test::inputWidgetOf(item(IDC_DESCRIPTION)), key, Qt::AltModifier);
    dispatchPosted();
  };
  const auto trigger = [&](const char* menuText) {
    QAction* action = menuAction(menuText);
    ASSERT_NE(action, nullptr) << menuText;
    action->trigger();
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
  };
  int saves = 0;
  const auto saveAs = [&] {
    const std::string name = pathIn("solved" + std::to_string(++saves) + ".kav");
    answerFileDialogs({name});
    trigger("Sav&e As");
    return name;
  };
  const auto typeOnPage = [&](ULONG index, USHORT id, const char* typed) {
    turnTo(index);
    const HWND field = WinWindowFromID(page(index), id);
    WinSetFocus(HWND_DESKTOP, field);
    QTest::keyClicks(test::inputWidgetOf(field), typed);
    QTest::keyClick(test::inputWidgetOf(field), Qt::Key_Tab);
    dispatchPosted();
    turnTo(PAGE_CALCULATOR);
  };
  for (const auto& c : cases) {
    trigger("&New");
    for (const Step step : c.steps) {
      switch (step) {
        case kLoan:
          typeInto(IDC_AMOUNT, "10000");
          typeInto(IDC_RATE, "12");
          typeInto(IDC_PERIOD_YEARS, "1");
          typeInto(IDC_PAYMENT, "900");
          break;
        case kPayment:
          alt(Qt::Key_P);
          break;
        case kAmount:
          alt(Qt::Key_A);
          break;
        case kBalloon:
          alt(Qt::Key_B);
          break;
        case kInterest:
          alt(Qt::Key_I);
          break;
        case kNewRate:
          typeInto(IDC_RATE, "11");
          break;
        case kClear:
          press(DID_CLEAR);
          ASSERT_TRUE(waitForTasks());
          break;
        case kNew:
          trigger("&New");
          break;
        case kSchedule:
          turnTo(PAGE_SCHEDULE);
          ASSERT_TRUE(waitForTasks());
          turnTo(PAGE_CALCULATOR);
          break;
        case kQualify:
          typeOnPage(PAGE_QUALIFY, IDC_HUSBAND_INCOME, "4000");
          break;
        case kMethod:
          turnTo(PAGE_SETTINGS);
          WinSetFocus(HWND_DESKTOP, WinWindowFromID(page(PAGE_SETTINGS), IDC_COMPOUNDING));
          QTest::keyClick(
              test::inputWidgetOf(WinWindowFromID(page(PAGE_SETTINGS), IDC_COMPOUNDING)),
              Qt::Key_Down);
          dispatchPosted();
          turnTo(PAGE_CALCULATOR);
          break;
        case kLetterA:
          ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_PAYMENT_BUTTON));
          QTest::keyClick(test::inputWidgetOf(item(IDC_PAYMENT_BUTTON)), Qt::Key_A);
          dispatchPosted();
          break;
        case kSaveAndReopen:
          saveAs();
          trigger("&New");
          {
            QAction* recent = recentFileAction(1);
            ASSERT_NE(recent, nullptr);
            recent->trigger();
            dispatchPosted();
            ASSERT_TRUE(waitForTasks());
          }
          break;
      }
    }
    EXPECT_EQ(loan().solvedFigure, c.solved) << c.name;
    const std::vector<char> file = bytesOf(saveAs());
    const std::size_t at = loanPayloadAt(file) + 4;
    ASSERT_LT(at, file.size()) << c.name;
    EXPECT_EQ(static_cast<unsigned char>(file[at]), c.solved) << c.name;
  }
}

// ---- What is typed is taken whole, or refused with its reason ------------------------------

// The page as the user types: keys into a field reached by Tab from the one before it, and the
// status line read while the focus is still there.
class TypedFigures : public CalculatorPage {
 protected:
  // Tab from `before` into `id`, and the keys typed there; the focus stays.
  void tabAndType(USHORT before, USHORT id, const char* keys) {
    WinSetFocus(HWND_DESKTOP, item(before));
    QTest::keyClick(test::inputWidgetOf(item(before)), Qt::Key_Tab);
    dispatchPosted();
    ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), item(id));
    QTest::keyClicks(test::inputWidgetOf(item(id)), keys);
    dispatchPosted();
  }
  void leave(USHORT id) {
    QTest::keyClick(test::inputWidgetOf(item(id)), Qt::Key_Tab);
    dispatchPosted();
  }
  void showLoan() {
    loan().changed = false;
    WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
    dispatchPosted();
  }
};

struct SpinTypingCase {
  const char* name;
  Date loanDate;
  USHORT before, spin;  // Tab goes from `before` into `spin`
  const char* typed;
  const char* whileTyping;  // the field's text, the focus still in it
  int alarms;
  const char* reason;  // the status line while the focus is there; nullptr: the page's own
  const char* left;    // the field's text once left with Tab
  Date heldDate;       // the loan's date of loan afterwards
  int heldYears;
};

const SpinTypingCase kSpinTypingCases[] = {
    {"30 years over 0", Date(1, 4, 2025), IDC_START_YEAR, IDC_PERIOD_YEARS, "30", "30", 0, nullptr,
     "30", Date(1, 4, 2025), 30},
    {"day 15 over the 4th", Date(1, 4, 2025), IDC_LOAN_MONTH, IDC_LOAN_DAY, "15", "15", 0, nullptr,
     "15", Date(1, 15, 2025), 0},
    {"a year typed whole", Date(1, 4, 2025), IDC_LOAN_DAY, IDC_LOAN_YEAR, "2026", "2026", 0,
     nullptr, "2026", Date(1, 4, 2026), 0},
    {"100 years: the last key refused", Date(1, 4, 2025), IDC_START_YEAR, IDC_PERIOD_YEARS, "100",
     "10", 1, "Type a number from 0 to 99.", "10", Date(1, 4, 2025), 10},
    {"day 51 in January", Date(1, 4, 2025), IDC_LOAN_MONTH, IDC_LOAN_DAY, "51", "5", 1,
     "Type a number from 1 to 31.", "5", Date(1, 5, 2025), 0},
    {"day 31 in February", Date(2, 4, 2025), IDC_LOAN_MONTH, IDC_LOAN_DAY, "31", "3", 1,
     "Type a number from 1 to 28.", "3", Date(2, 3, 2025), 0},
    {"day 29 in a leap February", Date(2, 4, 2024), IDC_LOAN_MONTH, IDC_LOAN_DAY, "29", "29", 0,
     nullptr, "29", Date(2, 29, 2024), 0},
    {"a letter in the day", Date(1, 4, 2025), IDC_LOAN_MONTH, IDC_LOAN_DAY, "x", "4", 1,
     "Type a number from 1 to 31.", "4", Date(1, 4, 2025), 0},
    // A text that only begins a value is no date: leaving it shows the loan's day again.
    {"a day left at 0", Date(1, 4, 2025), IDC_LOAN_MONTH, IDC_LOAN_DAY, "0", "0", 1,
     "Type a number from 1 to 31.", "4", Date(1, 4, 2025), 0},
    {"a year left unfinished", Date(1, 4, 2025), IDC_LOAN_DAY, IDC_LOAN_YEAR, "20", "20", 1,
     "Type a number from 1900 to 2999.", "2025", Date(1, 4, 2025), 0},
};

TEST_F(TypedFigures, ASpinButtonTakesATypedNumberWholeOrSaysWhyNot) {
  for (const auto& c : kSpinTypingCases) {
    alarms.clear();
    loan().setPeriod(0, 0);
    loan().setLoanDate(c.loanDate);
    showLoan();
    tabAndType(c.before, c.spin, c.typed);
    EXPECT_EQ(text(c.spin), c.whileTyping) << c.name;
    if (c.reason && c.alarms && std::string(c.left) == c.whileTyping) {
      EXPECT_EQ(pageStatus(), c.reason) << c.name;
    }
    leave(c.spin);
    EXPECT_EQ(text(c.spin), c.left) << c.name;
    EXPECT_EQ(loan().loanDate, c.heldDate) << c.name;
    EXPECT_EQ(loan().years, c.heldYears) << c.name;
    EXPECT_EQ(alarms, std::vector<ULONG>(static_cast<std::size_t>(c.alarms), WA_WARNING)) << c.name;
    // A refusal when leaving says why; one while typing is over once the field is left.
    if (c.reason && std::string(c.left) != c.whileTyping)
      EXPECT_EQ(pageStatus(), c.reason) << c.name;
    else
      EXPECT_NE(pageStatus().rfind("Type a number", 0), 0u) << c.name;
  }
}

TEST_F(TypedFigures, AClickIntoASpinButtonSelectsItsText) {
  loan().setPeriod(0, 0);
  showLoan();
  QWidget* years = test::inputWidgetOf(item(IDC_PERIOD_YEARS));
  QTest::mouseClick(years, Qt::LeftButton, Qt::NoModifier, QPoint(2, years->height() / 2));
  dispatchPosted();
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_PERIOD_YEARS));
  QTest::keyClicks(years, "25");
  leave(IDC_PERIOD_YEARS);
  EXPECT_EQ(loan().years, 25);
  EXPECT_EQ(text(IDC_PERIOD_YEARS), "25");
  EXPECT_TRUE(alarms.empty());
}

TEST_F(TypedFigures, NoImpossibleDateIsShown) {
  struct Case {
    const char* name;
    Date before;
    USHORT spin;
    const char* typed;
    Date held;
  };
  // A month or a year without the day moves it to the month's last day, and the page shows it.
  const Case cases[] = {
      {"January 31 to February", Date(1, 31, 2025), IDC_LOAN_MONTH, "f", Date(2, 28, 2025)},
      {"March 31 to April", Date(3, 31, 2025), IDC_LOAN_MONTH, "ap", Date(4, 30, 2025)},
      {"February 29 to a common year", Date(2, 29, 2024), IDC_LOAN_YEAR, "2025", Date(2, 28, 2025)},
  };
  for (const auto& c : cases) {
    loan().setLoanDate(c.before);
    showLoan();
    WinSetFocus(HWND_DESKTOP, item(c.spin));
    QTest::keyClicks(test::inputWidgetOf(item(c.spin)), c.typed);
    leave(c.spin);
    EXPECT_EQ(loan().loanDate, c.held) << c.name;
    EXPECT_EQ(spin(IDC_LOAN_MONTH), c.held.month() - 1) << c.name;
    EXPECT_EQ(text(IDC_LOAN_DAY), std::to_string(c.held.day())) << c.name;
    EXPECT_EQ(text(IDC_LOAN_YEAR), std::to_string(c.held.year())) << c.name;
  }
  // The first payment date too refuses a day its month does not have.
  loan().setLoanDate(Date(1, 10, 2025));
  loan().setFirstPaymentDate(Date(2, 10, 2025));
  showLoan();
  alarms.clear();
  typeInto(IDC_START_DAY, "31");
  EXPECT_EQ(loan().firstPaymentDate, Date(2, 3, 2025));
  EXPECT_EQ(text(IDC_START_DAY), "3");
  EXPECT_EQ(alarms, std::vector<ULONG>{WA_WARNING});
  EXPECT_EQ(pageStatus(), "Missing period, rate, or an amount.")
      << "the reason is over with the field";
}

struct RefusedKeyCase {
  const char* name;
  USHORT field;
  const char* typed;
  const char* shown;  // the text typed so far, the focus still in the field
  int alarms;
  const char* reason;  // the status line then
  double stored;       // the figure once the field is left
};

const RefusedKeyCase kRefusedKeyCases[] = {
    {"rate 150", IDC_RATE, "150", "15", 1, "The interest rate is at most 100.", 15},
    {"rate 6,875: the comma", IDC_RATE, "6,", "6", 1, "Use the point for decimals.", 6},
    {"rate -5", IDC_RATE, "-5", "5", 1, "Rates have no sign.", 5},
    {"rate with five decimals", IDC_RATE, "6.87501", "6.8750", 1, "At most 4 decimals.", 6.875},
    {"a letter in the rate", IDC_RATE, "7x", "7", 1, "A rate takes digits and one point.", 7},
    {"amount of 15 digits", IDC_AMOUNT, "100000000000000", "1000000000000", 2,
     "At most 13 digits before the point.", 1e12},
    {"amount -5000", IDC_AMOUNT, "-5000", "5000", 1, "Amounts have no sign.", 5000},
    {"a second point", IDC_AMOUNT, "12.5.0", "12.50", 1, "A figure has one point.", 12.5},
    {"a fourth digit in a group", IDC_AMOUNT, "1,2345", "1,234", 1,
     "Commas separate groups of three digits.", 1234},
    {"a letter in the payment", IDC_PAYMENT, "9o0", "90", 1,
     "An amount takes digits, commas and one point.", 90},
    // Commas separate the thousands, as the field shows them.
    {"amount 320,000", IDC_AMOUNT, "320,000", "320,000", 0, nullptr, 320000},
    {"amount with $ and cents", IDC_AMOUNT, "$1,234,567.89", "$1,234,567.89", 0, nullptr,
     1234567.89},
};

TEST_F(TypedFigures, ARefusedKeySaysWhyAndKeepsTheTextTyped) {
  for (const auto& c : kRefusedKeyCases) {
    settled(1000, 7.25, 1);
    const std::string status = pageStatus();
    alarms.clear();
    WinSetFocus(HWND_DESKTOP, item(c.field));
    QTest::keyClicks(test::inputWidgetOf(item(c.field)), c.typed);
    dispatchPosted();
    EXPECT_EQ(text(c.field), c.shown) << c.name;
    EXPECT_EQ(alarms, std::vector<ULONG>(static_cast<std::size_t>(c.alarms), WA_WARNING)) << c.name;
    EXPECT_EQ(pageStatus(), c.reason ? c.reason : status) << c.name;
    leave(c.field);
    EXPECT_NEAR(figureOf(loan(), c.field), c.stored, 1e-9) << c.name;
    EXPECT_EQ(pageStatus(), "Needs to be recalculated.") << c.name;
  }
}

TEST_F(TypedFigures, AnAmountLeftWithAShortGroupIsNotRead) {
  settled(1000, 7.25, 1);
  alarms.clear();
  WinSetFocus(HWND_DESKTOP, item(IDC_AMOUNT));
  QTest::keyClicks(test::inputWidgetOf(item(IDC_AMOUNT)), "6,87");
  leave(IDC_AMOUNT);
  EXPECT_EQ(loan().amount, 1000) << "6,87 is not read as 687";
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_AMOUNT));
  EXPECT_EQ(text(IDC_AMOUNT), "6,87");
  EXPECT_EQ(alarms, std::vector<ULONG>{WA_WARNING});
  EXPECT_EQ(pageStatus(), "Commas separate groups of three digits.");
  // Finished, the group is read and the reason is over. The text is selected, as the focus
  // entering a field leaves it.
  QTest::keyClick(test::inputWidgetOf(item(IDC_AMOUNT)), Qt::Key_End);
  QTest::keyClick(test::inputWidgetOf(item(IDC_AMOUNT)), Qt::Key_5);
  leave(IDC_AMOUNT);
  EXPECT_EQ(loan().amount, 6875);
  EXPECT_EQ(pageStatus(), "Needs to be recalculated.");
}

TEST_F(TypedFigures, TheReasonIsOverWhenTheFieldIsLeftUnchanged) {
  settled(1000, 7.25, 1);
  WinSetFocus(HWND_DESKTOP, item(IDC_RATE));
  QTest::keyClick(test::inputWidgetOf(item(IDC_RATE)), Qt::Key_Minus);
  dispatchPosted();
  ASSERT_EQ(pageStatus(), "Rates have no sign.");
  leave(IDC_RATE);
  EXPECT_EQ(pageStatus(), "All values are valid.");
  EXPECT_FALSE(loan().changed);
}

}  // namespace

namespace {

// What `kavro-cli COMMAND OPTIONS` writes, by line label ("Annual rate" -> "3.672 %  (solved)").
std::map<std::string, std::string> commandLineFigures(const std::string& command,
                                                      const std::string& options) {
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  std::map<std::string, std::string> figures;
  FILE* out = popen((cli + " " + command + " " + options).c_str(), "r");
  if (!out) return figures;
  char line[512];
  while (std::fgets(line, sizeof line, out)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t gap = text.find("  ");
    const std::size_t value = text.find_first_not_of(' ', gap);
    if (gap == std::string::npos || gap == 0 || value == std::string::npos) continue;
    figures[text.substr(0, gap)] = text.substr(value);
  }
  pclose(out);
  return figures;
}

// The leading figure of a kavro-cli value ("3.672 %  (solved)" -> "3.672").
std::string leadingFigure(const std::string& value) {
  return value.substr(0, value.find(' '));
}

constexpr const char* kWorkedDates = " --loan-date 01/01/1996 --first-payment 02/01/1996";

struct FigureSolveCase {
  const char* name;
  const char* payment;  // typed over the solved payment
  Qt::Key mnemonic;     // Alt+ this key presses the solve button
  const char* options;  // kavro-cli's loan, the worked dates appended
};

class RateAndTermSolves : public CalculatorPage,
                          public ::testing::WithParamInterface<FigureSolveCase> {};

// The rate or the term solved in the window, by keys, is kavro-cli's for the same loan, and so
// are the effective rate and the APR shown beside the rate.
TEST_P(RateAndTermSolves, TheWindowSolvesAsTheCommandLineDoes) {
  const FigureSolveCase& c = GetParam();
  typeWorkedLoan();
  typeInto(IDC_PAYMENT, c.payment);
  QTest::keyClick(test::inputWidgetOf(item(IDC_RATE)), c.mnemonic, Qt::AltModifier);
  dispatchPosted();
  const bool rate = c.mnemonic == Qt::Key_T;
  const std::string options = std::string(c.options) + kWorkedDates;
  const std::string target = rate ? " --solve rate" : " --solve term";
  auto solved = commandLineFigures("solve", options + target);
  ASSERT_FALSE(solved["Annual rate"].empty()) << c.name;
  EXPECT_EQ(pageStatus(), rate ? "Rate solved." : "Term solved.") << c.name;
  EXPECT_EQ(text(IDC_RATE), leadingFigure(solved["Annual rate"])) << c.name;
  const LONG years = spin(IDC_PERIOD_YEARS), months = spin(IDC_PERIOD_MONTHS);
  const std::string period = std::to_string(years) + (years == 1 ? " year, " : " years, ") +
                             std::to_string(months) + (months == 1 ? " month" : " months");
  EXPECT_EQ(period + (rate ? "" : "  (solved)"), solved["Period"]) << c.name;
  EXPECT_EQ(text(IDC_EFFECTIVE_RATE), "Effective " + leadingFigure(solved["Effective rate"]) + " %")
      << c.name;
  auto apr = commandLineFigures("apr", options + target);
  ASSERT_FALSE(apr["Annual percentage rate"].empty()) << c.name;
  EXPECT_EQ(text(IDC_APR), "APR " + apr["Annual percentage rate"]) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    CalculatorPage, RateAndTermSolves,
    ::testing::Values(
        FigureSolveCase{"rate", "850", Qt::Key_T, "--amount 10000 --years 1 --payment 850"},
        FigureSolveCase{"rate above the payment's", "950", Qt::Key_T,
                        "--amount 10000 --years 1 --payment 950"},
        FigureSolveCase{"term", "450", Qt::Key_O, "--amount 10000 --rate 12 --payment 450"},
        FigureSolveCase{"term of whole years", "470.73", Qt::Key_O,
                        "--amount 10000 --rate 12 --payment 470.73"}),
    [](const auto& info) {
      std::string name;
      for (const char* ch = info.param.name; *ch; ++ch)
        name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
      return name;
    });

// A rate the field cannot hold, or no answer at all, is said on the status line and the loan
// stays as it was.
TEST_F(CalculatorPage, ARateOrTermSolveThatCannotBeStoredSaysWhyAndChangesNothing) {
  struct Case {
    const char* name;
    const char* payment;
    Qt::Key mnemonic;
    const char* status;
  };
  const Case cases[] = {
      {"negative rate", "800", Qt::Key_T,
       "The rate would be -7.470 %, not 0 to 100: nothing changed."},
      {"payment below the interest", "90", Qt::Key_O,
       "This payment takes over 99 years, 11 months to repay."},
  };
  for (const Case& c : cases) {
    typeWorkedLoan();
    typeInto(IDC_PAYMENT, c.payment);
    const Loan before = loan();
    const std::string rateShown = text(IDC_RATE);
    QTest::keyClick(test::inputWidgetOf(item(IDC_RATE)), c.mnemonic, Qt::AltModifier);
    dispatchPosted();
    EXPECT_EQ(pageStatus(), c.status) << c.name;
    EXPECT_EQ(loan().annualRate, before.annualRate) << c.name;
    EXPECT_EQ(loan().years, before.years) << c.name;
    EXPECT_EQ(text(IDC_RATE), rateShown) << c.name;
    EXPECT_EQ(spin(IDC_PERIOD_YEARS), 1) << c.name;
  }
}

// Why a rate or term solve changed nothing is read whole on the status line of the window as it
// opens, in every language: a longer text runs past both ends of the line and is cut.
class RefusedSolveInLanguage : public test::ProgramTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedSolveInLanguage, TheReasonFitsTheStatusLine) {
  struct Case {
    const char* name;
    const char* payment;  // typed over the solved one
    USHORT button;
  };
  const Case cases[] = {
      {"negative rate", "800", IDC_RATE_BUTTON},
      {"rate of thousands", "100000", IDC_RATE_BUTTON},
      {"payment below the interest", "90", IDC_TERM_BUTTON},
  };
  ASSERT_TRUE(startReady({GetParam()}));
  turnTo(PAGE_CALCULATOR);
  const HWND calc = page(PAGE_CALCULATOR);
  const auto labels =
      test::widgetOf(ctx().windows->notebook)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(labels.empty());
  const QLabel* status = labels.front();
  for (const Case& c : cases) {
    makeReadyLoan(10000.0, 12.0, 1);
    WinSendMsg(calc, UM_RELOAD, nullptr, nullptr);
    const HWND payment = WinWindowFromID(calc, IDC_PAYMENT);
    WinSetFocus(HWND_DESKTOP, payment);
    if (auto* edit = qobject_cast<QLineEdit*>(test::inputWidgetOf(payment))) edit->selectAll();
    QTest::keyClicks(test::inputWidgetOf(payment), c.payment);
    QTest::keyClick(test::inputWidgetOf(payment), Qt::Key_Tab);
    dispatchPosted();
    const double typed = ctx().documents.loan->payment;
    WinSendMsg(calc, WM_COMMAND, MPFROMSHORT(c.button), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    dispatchPosted();
    EXPECT_EQ(ctx().documents.loan->payment, typed) << c.name << ": the loan stays as it was";
    EXPECT_EQ(ctx().documents.loan->annualRate, 12.0) << c.name;
    EXPECT_EQ(ctx().documents.loan->years, 1) << c.name;
    const QString said = status->text();
    EXPECT_LE(status->fontMetrics().horizontalAdvance(said), status->contentsRect().width())
        << GetParam() << ", " << c.name << ": " << said.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(CalculatorPage, RefusedSolveInLanguage,
                         ::testing::Values("/E", "/F", "/G"),
                         [](const auto& info) { return std::string(1, info.param[1]); });

}  // namespace
