// Extra payments through the Edit Payments dialog, answered as a user would: an extra amount on
// top of the chosen payment and "This payment and every later one", against the same edits
// through kavro-cli's --edit, in the saved file and after it is opened again.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/loan.h"
#include "engine/payment_edit.h"
#include "engine/schedule.h"
#include "platform/win/alarm.h"
#include "platform/win/button.h"
#include "platform/win/container.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "schedule_dialog_helpers.h"
#include "storage/document_file.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"
#include "ui/worker_tasks.h"

namespace {

std::string cliOutput(const std::string& arguments) {
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  std::string out;
  FILE* pipe = popen((cli + " " + arguments).c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::vector<std::vector<std::string>> csvLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields(1);
    for (char c : line)
      if (c == ',')
        fields.emplace_back();
      else
        fields.back() += c;
    lines.push_back(fields);
  }
  return lines;
}

std::string withoutGroups(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c)
    if (*c != ',') out += *c;
  return out;
}

// The "U" records of a loan file: the edits it stores.
struct StoredEdit {
  std::uint16_t length;
  std::uint8_t kind;
  double planned;
  std::int32_t paymentNumber;
};

std::vector<StoredEdit> storedEdits(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  const std::vector<char> file{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
  std::vector<StoredEdit> edits;
  for (std::size_t at = 0; at + 3 <= file.size();) {
    const std::uint16_t length = static_cast<std::uint16_t>(
        static_cast<unsigned char>(file[at + 1]) | static_cast<unsigned char>(file[at + 2]) << 8);
    if (file[at] == 'U' && at + 3 + 29 <= file.size()) {
      StoredEdit e{length, static_cast<std::uint8_t>(file[at + 3 + 24]), 0, 0};
      std::memcpy(&e.planned, &file[at + 3 + 16], sizeof e.planned);
      std::memcpy(&e.paymentNumber, &file[at + 3 + 25], sizeof e.paymentNumber);
      edits.push_back(e);
    }
    at += 3 + length;
  }
  return edits;
}

class ExtraPayments : public test::ScheduleDialogTest {
 protected:
  // A loan of 36 payments, so that payment 12 has later ones and extra payments end it early.
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady(switches()));
    makeReadyLoan(10000, 12, 3);
    loanFile_ = pathIn("loan.kav");
    ASSERT_TRUE(SaveDocuments(loanFile_.c_str(),
                              {*ctx().documents.loan, *ctx().documents.affordabilityWorksheet,
                               *ctx().documents.vulnerabilityWorksheet},
                              "Kavro")
                    .ok());
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
    ASSERT_EQ(payments().size(), 36u);
    answerEditPaymentsDialogs();
  }

  // What kavro-cli makes of the loan as it was saved before any edit, with `edits` added.
  std::string cliSchedule(const std::string& edits) {
    return cliOutput("schedule --csv --file '" + loanFile_ + "'" + edits);
  }
  // The regular payment as the schedule shows it, in kavro-cli's CSV.
  std::string shownPayment() { return csvLines(cliSchedule(""))[2][7]; }
  static std::string editsOf(int first, int last, const std::string& kind) {
    std::string options;
    for (int n = first; n <= last; ++n)
      options += " --edit " + std::to_string(n) + ":" + kind;
    return options;
  }
  static std::string plus(const std::string& amount, double extra) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::stod(amount) + extra);
    return text;
  }

  std::vector<ScheduleRecord*> records() {
    std::vector<ScheduleRecord*> out;
    const HWND cnr = scheduleContainerOf(ctx());
    for (MRESULT r =
             WinSendMsg(cnr, CM_QUERYRECORD, nullptr, MPFROM2SHORT(CMA_FIRST, CMA_ITEMORDER));
         r && r != reinterpret_cast<MRESULT>(-1);
         r = WinSendMsg(cnr, CM_QUERYRECORD, r, MPFROM2SHORT(CMA_NEXT, CMA_ITEMORDER)))
      out.push_back(static_cast<ScheduleRecord*>(r));
    return out;
  }
  std::vector<ScheduleRecord*> payments() {
    std::vector<ScheduleRecord*> out;
    for (ScheduleRecord* r : records())
      if (r->line->kind == kPaymentLine) out.push_back(r);
    return out;
  }
  ScheduleRecord* payment(int n) { return payments().at(static_cast<std::size_t>(n) - 1); }
  // Every line the page holds against kavro-cli's CSV of the same schedule, figure for figure:
  // kind, date, payment number and the planned columns.
  void expectScheduleAs(const std::string& csv) {
    const auto expected = csvLines(csv);
    const auto shown = records();
    ASSERT_GT(expected.size(), 37u) << csv;
    ASSERT_EQ(shown.size() + 1, expected.size()) << "one line each, after the CSV's heading";
    for (std::size_t k = 0; k < shown.size(); ++k) {
      const ScheduleLine& line = *shown[k]->line;
      const auto& fields = expected[k + 1];
      ASSERT_EQ(fields.size(), 12u);
      EXPECT_EQ(std::to_string(line.kind), fields[0]) << "line " << k;
      EXPECT_EQ(line.dateText, fields[1]) << "line " << k;
      EXPECT_EQ(std::to_string(line.paymentNumber), fields[2]) << "line " << k;
      for (int c = kPlannedPayment; c <= kPlannedBalance; ++c)
        EXPECT_EQ(line.columnText[c][0] ? withoutGroups(line.columnText[c]) : "0.00",
                  fields[static_cast<std::size_t>(c) + 3])
            << "line " << k << " column " << c;
    }
  }
  void saveAsThroughTheMenu(const std::string& name) {
    turnTo(PAGE_CALCULATOR);
    answerFileDialogs({name});
    QAction* saveAs = menuAction("Sav&e As");
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
    ASSERT_TRUE(std::filesystem::exists(name));
  }

 private:
  std::string loanFile_;
};

// 200 more on payment 12 and every later one: the payments kavro-cli gives for the entered
// value of the shown payment plus 200 on payments 12 to 36, in the window, in the saved file,
// and again when the file is opened.
TEST_F(ExtraPayments, TwoHundredMoreFromPaymentTwelveIsKavroClisEnteredValues) {
  const std::string value = plus(shownPayment(), 200);
  const std::string edits = editsOf(12, 36, "=" + value);
  select(payment(12));
  std::string named, namedAfterCheck;
  inDialog([&](HWND dlg) {
    named = itemText(dlg, IDC_PAYMENTS_NAMED);
    type(dlg, IDC_EXTRA_AMOUNT, "200");
    click(dlg, IDC_EVERY_LATER_PAYMENT);
    namedAfterCheck = itemText(dlg, IDC_PAYMENTS_NAMED);
    click(dlg, DID_OK_BUTTON);
  });
  command(IDM_EDIT);
  ASSERT_EQ(dialogsSeen.size(), 1u);
  EXPECT_EQ(named, "Payment 12");
  EXPECT_EQ(namedAfterCheck, "Payments 12 to 36, 25 payments");
  EXPECT_TRUE(boxes.empty());
  const std::string expected = cliSchedule(edits);
  expectScheduleAs(expected);
  // Paid off early: the last payments have nothing left to pay.
  EXPECT_EQ(payment(36)->line->column[kPlannedPayment], 0.0);
  EXPECT_EQ(payment(36)->line->column[kPlannedBalance], 0.0);
  EXPECT_GT(payment(11)->line->column[kPlannedBalance], 0.0);

  const std::string saved = pathIn("extra.kav");
  ASSERT_NO_FATAL_FAILURE(saveAsThroughTheMenu(saved));
  const std::vector<StoredEdit> stored = storedEdits(saved);
  ASSERT_EQ(stored.size(), 25u);
  for (std::size_t k = 0; k < stored.size(); ++k) {
    EXPECT_EQ(stored[k].length, 33u) << k;
    EXPECT_EQ(stored[k].kind, kEditEnteredValue) << "an edit kind the files know";
    EXPECT_EQ(stored[k].paymentNumber, static_cast<std::int32_t>(12 + k));
    EXPECT_DOUBLE_EQ(stored[k].planned, std::stod(value));
  }
  EXPECT_EQ(cliOutput("schedule --csv --file '" + saved + "'"), expected)
      << "the saved file schedules as the same edits through --edit, byte for byte";

  // The edits reset away, then the saved file opened again brings them back.
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  command(IDM_RESET);
  ASSERT_EQ(ctx().documents.loan->edits.count, 0);
  boxAnswers = {MBID_NO};
  QAction* recent = recentFileAction(1);
  ASSERT_NE(recent, nullptr);
  recent->trigger();
  dispatchPosted();
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(ctx().documents.loan->edits.count, 25);
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  expectScheduleAs(expected);
}

// With several payments selected, "every later one" reaches from the first of them to the last
// payment; edits of later payments give way, an edit before the first stays.
TEST_F(ExtraPayments, EveryLaterOneGoesFromTheFirstSelectedPaymentToTheLast) {
  Loan& loan = *ctx().documents.loan;
  PaymentEdit late{};
  late.scheduledPayment = loan.payment;
  setEditKind(late, kEditPaymentX1, 0);
  late.lateCharge = 15;
  appendEditCopy(loan, late)->paymentNumber = 2;
  PaymentEdit fixed{};
  fixed.scheduledPayment = loan.payment;
  setEditKind(fixed, kEditEnteredValue, 1000);
  appendEditCopy(loan, fixed)->paymentNumber = 30;
  loan.markRepaymentStale();
  postWorkerTask(ctx(), UM_BUILD_REPAYMENT);
  ASSERT_TRUE(waitForTasks());

  select(records()[0]);  // the loan's line, which no edit takes
  for (int n : {20, 5, 9})
    select(payment(n));
  std::string named, namedChecked, namedUnchecked;
  inDialog([&](HWND dlg) {
    named = itemText(dlg, IDC_PAYMENTS_NAMED);
    click(dlg, IDC_EVERY_LATER_PAYMENT);
    namedChecked = itemText(dlg, IDC_PAYMENTS_NAMED);
    click(dlg, IDC_EVERY_LATER_PAYMENT);
    namedUnchecked = itemText(dlg, IDC_PAYMENTS_NAMED);
    click(dlg, IDC_EVERY_LATER_PAYMENT);
    click(dlg, IDC_PAYMENT_X2);
    click(dlg, DID_OK_BUTTON);
  });
  command(IDM_EDIT);
  EXPECT_EQ(named, "Payments 5, 9 and 20, 3 payments");
  EXPECT_EQ(namedChecked, "Payments 5 to 36, 32 payments");
  EXPECT_EQ(namedUnchecked, named);
  EXPECT_EQ(loan.edits.count, 33);
  for (int n = 1; n <= 36; ++n) {
    const PaymentEdit* e = findEdit(loan, n);
    if (n == 2) {
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->kind, kEditPaymentX1);
      EXPECT_EQ(e->lateCharge, 15);
    } else if (n < 5) {
      EXPECT_EQ(e, nullptr) << n;
    } else {
      ASSERT_NE(e, nullptr) << n;
      EXPECT_EQ(e->kind, kEditPaymentX2) << n;
      EXPECT_EQ(e->lateCharge, 0) << n;
    }
  }
  for (ScheduleRecord* r : records())
    EXPECT_FALSE(r->core.flRecordAttr & CRA_SELECTED) << "the edit removes the selection";
  expectScheduleAs(cliSchedule(" --edit 2:x1:late=15" + editsOf(5, 36, "x2")));
}

// Enter on a payment edits that one; with "every later one" the later ones as well, each from the
// value the dialog started with plus the extra.
TEST_F(ExtraPayments, EnterWithEveryLaterOneEditsTheLaterPaymentsToo) {
  Loan& loan = *ctx().documents.loan;
  PaymentEdit fixed{};
  fixed.scheduledPayment = loan.payment;
  setEditKind(fixed, kEditEnteredValue, 400);
  appendEditCopy(loan, fixed)->paymentNumber = 30;
  loan.markRepaymentStale();
  postWorkerTask(ctx(), UM_BUILD_REPAYMENT);
  ASSERT_TRUE(waitForTasks());
  std::string startedWith;
  inDialog([&](HWND dlg) {
    startedWith = itemText(dlg, IDC_ENTERED_AMOUNT);
    EXPECT_TRUE(checked(dlg, IDC_ENTERED_VALUE));
    EXPECT_FALSE(checked(dlg, IDC_EVERY_LATER_PAYMENT));
    type(dlg, IDC_EXTRA_AMOUNT, "50.25");
    click(dlg, IDC_EVERY_LATER_PAYMENT);
    click(dlg, DID_OK_BUTTON);
  });
  enter(payment(30));
  EXPECT_EQ(startedWith, "400.00");
  EXPECT_EQ(loan.edits.count, 7);
  EXPECT_TRUE(loan.changed);
  expectScheduleAs(cliSchedule(editsOf(30, 36, "=450.25")));
}

// The extra amount takes what the entered value takes, refuses what it refuses with the same
// reasons, and a payment and extra too long together keep the dialog open and change nothing.
TEST_F(ExtraPayments, ABadExtraAmountIsRefusedAndChangesNothing) {
  Loan& loan = *ctx().documents.loan;
  PaymentEdit tripled{};
  tripled.scheduledPayment = loan.payment;
  setEditKind(tripled, kEditPaymentX3, 0);
  appendEditCopy(loan, tripled)->paymentNumber = 3;
  loan.markRepaymentStale();
  postWorkerTask(ctx(), UM_BUILD_REPAYMENT);
  ASSERT_TRUE(waitForTasks());
  const PaymentEdit before = *findEdit(loan, 3);

  const struct {
    const char* typed;
    const char* kept;
    const char* reason;
  } cases[] = {
      {"12345678901234", "1234567890123", "At most 13 digits before the point."},
      {"-", "", "Amounts have no sign."},
      {"1,23,", "1,23", "Commas separate groups of three digits."},
      {"x", "", "An amount takes digits, commas and one point."},
  };
  struct Seen {
    std::string kept, reason;
    std::vector<ULONG> alarms;
  };
  std::vector<Seen> seen;
  std::string lineBefore, reasonOnOk, tooLarge;
  HWND focusOnOk = NULLHANDLE, focusAfterBox = NULLHANDLE, extraField = NULLHANDLE;
  bool openAfterBox = false;
  inDialog([&](HWND dlg) {
    lineBefore = messageLine();
    extraField = WinWindowFromID(dlg, IDC_EXTRA_AMOUNT);
    WinSetFocus(HWND_DESKTOP, extraField);
    for (const auto& c : cases) {
      alarms.clear();
      type(dlg, IDC_EXTRA_AMOUNT, c.typed);
      seen.push_back({itemText(dlg, IDC_EXTRA_AMOUNT), messageLine(), alarms});
    }
    type(dlg, IDC_EXTRA_AMOUNT, "6,87");
    click(dlg, DID_OK_BUTTON);
  });
  inDialogWhen([&](HWND dlg) {
    if (messageLine() == lineBefore) return false;
    reasonOnOk = messageLine();
    focusOnOk = WinQueryFocus(HWND_DESKTOP);
    // Twice the payment and 13 digits more come to 14.
    click(dlg, IDC_PAYMENT_X2);
    type(dlg, IDC_LATE_CHARGES, "5");
    type(dlg, IDC_EXTRA_AMOUNT, "9,999,999,999,999");
    click(dlg, DID_OK_BUTTON);
    return true;
  });
  inDialogWhen([&](HWND dlg) {
    if (boxes.empty()) return false;
    tooLarge = boxes[0].text;
    openAfterBox = WinIsWindowVisible(dlg);
    focusAfterBox = WinQueryFocus(HWND_DESKTOP);
    click(dlg, DID_CANCEL_BUTTON);
    return true;
  });
  enter(payment(3));
  ASSERT_EQ(seen.size(), std::size(cases));
  for (std::size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(seen[k].kept, cases[k].kept) << cases[k].typed;
    EXPECT_EQ(seen[k].reason, cases[k].reason) << cases[k].typed;
    EXPECT_EQ(seen[k].alarms, std::vector<ULONG>{WA_WARNING}) << cases[k].typed;
  }
  EXPECT_EQ(reasonOnOk, "Commas separate groups of three digits.");
  EXPECT_EQ(focusOnOk, extraField) << "the unfinished figure keeps the focus";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(tooLarge,
            "The payment with the extra amount has more than 13 digits before the point.");
  EXPECT_EQ(boxes[0].owner, dialogsSeen.at(0));
  EXPECT_TRUE(openAfterBox);
  EXPECT_EQ(focusAfterBox, extraField);
  ASSERT_EQ(dialogsSeen.size(), 1u) << "one dialog, kept open";
  const PaymentEdit* after = findEdit(loan, 3);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->kind, before.kind);
  EXPECT_EQ(after->plannedPayment, before.plannedPayment);
  EXPECT_EQ(after->lateCharge, before.lateCharge);
  EXPECT_EQ(loan.edits.count, 1);
}

// By keys alone: Alt+X goes to the extra amount, Alt+L checks "every later one", Enter is "~Ok".
TEST_F(ExtraPayments, TheNewControlsAnswerTheirMnemonics) {
  HWND focusAfterAltX = NULLHANDLE, extraField = NULLHANDLE;
  bool checkedByAltL = false;
  inDialog([&](HWND dlg) {
    extraField = WinWindowFromID(dlg, IDC_EXTRA_AMOUNT);
    QTest::keyClick(test::inputWidgetOf(WinQueryFocus(HWND_DESKTOP)), Qt::Key_X, Qt::AltModifier);
    focusAfterAltX = WinQueryFocus(HWND_DESKTOP);
    QTest::keyClicks(test::inputWidgetOf(focusAfterAltX), "25");
    QTest::keyClick(test::inputWidgetOf(focusAfterAltX), Qt::Key_L, Qt::AltModifier);
    checkedByAltL = checked(dlg, IDC_EVERY_LATER_PAYMENT);
    QTest::keyClick(test::inputWidgetOf(WinQueryFocus(HWND_DESKTOP)), Qt::Key_Return);
  });
  enter(payment(34));
  EXPECT_EQ(focusAfterAltX, extraField);
  EXPECT_TRUE(checkedByAltL);
  EXPECT_EQ(ctx().documents.loan->edits.count, 3);
  expectScheduleAs(cliSchedule(editsOf(34, 36, "=" + plus(shownPayment(), 25))));
}

// In the French and German modules the extra amount is typed with the module's marks, and a
// payment and extra too long together are refused in the module's words.
struct ModuleCase {
  const char* module;
  const char* extra;     // 1000.50, in the module's marks
  const char* tooLarge;  // 13 digits
  const char* refusal;
};

void PrintTo(const ModuleCase& c, std::ostream* os) {
  *os << c.module;
}

class ModuleExtraPayments : public ExtraPayments, public ::testing::WithParamInterface<ModuleCase> {
 protected:
  std::vector<std::string> switches() const override { return {GetParam().module}; }
};

TEST_P(ModuleExtraPayments, TakeTheModulesFiguresAndSayWhyInItsWords) {
  const ModuleCase& c = GetParam();
  std::string refusal;
  inDialog([&](HWND dlg) {
    click(dlg, IDC_PAYMENT_X3);
    type(dlg, IDC_EXTRA_AMOUNT, c.tooLarge);
    click(dlg, DID_OK_BUTTON);
  });
  inDialogWhen([&](HWND dlg) {
    if (boxes.empty()) return false;
    refusal = boxes[0].text;
    click(dlg, IDC_PAYMENT_X1);
    type(dlg, IDC_EXTRA_AMOUNT, c.extra);
    click(dlg, IDC_EVERY_LATER_PAYMENT);
    click(dlg, DID_OK_BUTTON);
    return true;
  });
  enter(payment(20));
  EXPECT_EQ(refusal, c.refusal);
  EXPECT_EQ(ctx().documents.loan->edits.count, 17);
  expectScheduleAs(cliSchedule(editsOf(20, 36, "=" + plus(shownPayment(), 1000.5))));
}

INSTANTIATE_TEST_SUITE_P(
    FrenchAndGerman, ModuleExtraPayments,
    ::testing::Values(
        ModuleCase{"/f", "1 000,5", "9 999 999 999 999",
                   "L'échéance avec le montant en plus a plus de 13 chiffres avant la virgule."},
        ModuleCase{"/g", "1.000,5", "9.999.999.999.999",
                   "Die Rate mit dem Zusatzbetrag hat mehr als 13 Ziffern vor dem Komma."}),
    [](const auto& info) { return std::string(info.param.module + 1); });

}  // namespace
