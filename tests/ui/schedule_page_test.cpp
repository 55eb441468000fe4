// The schedule page's payment editing: the popup menu's commands, Enter on a line, and the Edit
// Payments dialog answered as a user would.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>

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
#include "ui/figure_marks.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/schedule_page.h"
#include "ui/schedule_view.h"

namespace {

class SchedulePage : public test::ScheduleDialogTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady(switches()));
    makeReadyLoan(10000, 12, 1);
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
    answerEditPaymentsDialogs();
  }
  std::vector<ScheduleRecord*> records(bool payments) {
    std::vector<ScheduleRecord*> out;
    MRESULT r = WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYRECORD, nullptr,
                           MPFROM2SHORT(CMA_FIRST, CMA_ITEMORDER));
    while (r && r != reinterpret_cast<MRESULT>(-1)) {
      auto* rec = static_cast<ScheduleRecord*>(r);
      if ((rec->line->kind == kPaymentLine) == payments) out.push_back(rec);
      r = WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYRECORD, r,
                     MPFROM2SHORT(CMA_NEXT, CMA_ITEMORDER));
    }
    return out;
  }
};

TEST_F(SchedulePage, EditWithOnlyOtherLinesSelectedAsksNothingAndPostsNothing) {
  for (auto* r : records(false))
    select(r);
  command(IDM_EDIT);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No payment items were selected.");
  EXPECT_EQ(boxes[0].owner, ctx().windows->clientWindow);
  EXPECT_TRUE(dialogsSeen.empty());
  EXPECT_EQ(ctx().documents.loan->edits.count, 0);
}

TEST_F(SchedulePage, EditOfSeveralStartsFromTheFirstPaymentsEditAndAppliesToAll) {
  const auto payments = records(true);
  PaymentEdit tripled{};
  tripled.kind = kEditPaymentX3;
  tripled.scheduledPayment = ctx().documents.loan->payment;
  tripled.paymentNumber = payments[2]->line->paymentNumber;
  setEditKind(tripled, kEditPaymentX3, 0);
  appendEditCopy(*ctx().documents.loan, tripled);
  select(records(false)[0]);
  for (int k = 2; k <= 4; ++k)
    select(payments[static_cast<std::size_t>(k)]);
  bool startedTripled = false;
  inDialog([&](HWND dlg) {
    startedTripled = checked(dlg, IDC_PAYMENT_X3) && !checked(dlg, IDC_PAYMENT_X1);
    click(dlg, IDC_PAYMENT_X2);
    type(dlg, IDC_LATE_CHARGES, "12.50");
    click(dlg, DID_OK_BUTTON);
  });
  command(IDM_EDIT);
  EXPECT_TRUE(startedTripled) << "the dialog opened with the existing edit of the first line";
  const double payment = ctx().documents.loan->payment;
  for (int k = 2; k <= 4; ++k) {
    const ScheduleLine& line = *payments[static_cast<std::size_t>(k)]->line;
    const PaymentEdit* e = findEdit(*ctx().documents.loan, line.paymentNumber);
    ASSERT_NE(e, nullptr) << k;
    EXPECT_EQ(e->kind, kEditPaymentX2) << k;
    EXPECT_DOUBLE_EQ(e->lateCharge, 12.5) << k;
    EXPECT_NEAR(line.column[kPlannedPayment], 2 * payment, 0.005) << k;
  }
  EXPECT_EQ(ctx().documents.loan->edits.count, 3);
}

TEST_F(SchedulePage, AnEnteredValueIsRequiredBeforeTheDialogCloses) {
  HWND firstDialog = NULLHANDLE;
  bool stillOpen = false;
  HWND focusAfter = NULLHANDLE;
  HWND valueField = NULLHANDLE;
  inDialog([&](HWND dlg) {
    firstDialog = dlg;
    click(dlg, IDC_ENTERED_VALUE);
    click(dlg, DID_OK_BUTTON);
  });
  inDialogWhen([&](HWND dlg) {
    if (boxes.empty()) return false;
    stillOpen = WinIsWindowVisible(dlg);
    focusAfter = WinQueryFocus(HWND_DESKTOP);
    valueField = WinWindowFromID(dlg, IDC_ENTERED_AMOUNT);
    type(dlg, IDC_ENTERED_AMOUNT, "250.00");
    click(dlg, DID_OK_BUTTON);
    return true;
  });
  command(IDM_EDIT_ALL);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Missing or invalid value entered.");
  EXPECT_EQ(boxes[0].owner, firstDialog);
  EXPECT_TRUE(stillOpen);
  EXPECT_NE(valueField, NULLHANDLE);
  EXPECT_EQ(focusAfter, valueField) << "the focus went back to the value";
  const auto payments = records(true);
  EXPECT_EQ(ctx().documents.loan->edits.count, static_cast<int>(payments.size()));
  for (auto* r : payments) {
    const PaymentEdit* e = findEdit(*ctx().documents.loan, r->line->paymentNumber);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, kEditEnteredValue);
    EXPECT_DOUBLE_EQ(e->plannedPayment, 250);
  }
  // The lower payments leave a balance that the last payment pays off.
  EXPECT_NEAR(payments[0]->line->column[kPlannedPayment], 250, 0.005);
  EXPECT_GT(payments.back()->line->column[kPlannedPayment], 250);
}

// Figures longer than a user may type (here a late charge beyond 14 characters) show whole in
// the dialog, and "~Ok" without a change keeps them to the cent.
TEST_F(SchedulePage, LongFiguresOfAnEditShowWholeAndComeBackUnchanged) {
  const auto payments = records(true);
  PaymentEdit edit{};
  edit.paymentNumber = payments[1]->line->paymentNumber;
  edit.scheduledPayment = ctx().documents.loan->payment;
  setEditKind(edit, kEditEnteredValue, 123456789.12);
  edit.lateCharge = 1234567890.25;
  appendEditCopy(*ctx().documents.loan, edit);
  std::string value, lateCharge;
  inDialog([&](HWND dlg) {
    value = itemText(dlg, IDC_ENTERED_AMOUNT);
    lateCharge = itemText(dlg, IDC_LATE_CHARGES);
    QTest::keyClick(test::inputWidgetOf(WinQueryFocus(HWND_DESKTOP)), Qt::Key_Return);
  });
  enter(payments[1]);
  EXPECT_EQ(value, "123,456,789.12");
  EXPECT_EQ(lateCharge, "1,234,567,890.25");
  const PaymentEdit* kept = findEdit(*ctx().documents.loan, edit.paymentNumber);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->kind, kEditEnteredValue);
  EXPECT_EQ(kept->plannedPayment, 123456789.12);
  EXPECT_EQ(kept->lateCharge, 1234567890.25);
}

// The dialog's figures take the digits kavro-cli's --edit takes (13 before the point for the
// value, 8 for the late charge); a refused key sounds the alarm and the reason stands on the
// main window's message line while the field has the focus, with the text typed so far kept.
TEST_F(SchedulePage, TheDialogsFiguresKeepTheirLimitsAndSayWhy) {
  struct Seen {
    std::string kept, reason;
    std::vector<ULONG> alarms;
  };
  const struct {
    USHORT field;
    const char* typed;
    const char* kept;
    const char* reason;
  } cases[] = {
      {IDC_ENTERED_AMOUNT, "12345678901234", "1234567890123",
       "At most 13 digits before the point."},
      {IDC_LATE_CHARGES, "123456789", "12345678", "At most 8 digits before the point."},
      {IDC_LATE_CHARGES, "-", "", "Amounts have no sign."},
      {IDC_ENTERED_AMOUNT, "1,23,", "1,23", "Commas separate groups of three digits."},
  };
  std::vector<Seen> seen;
  std::string lineBefore, lineLeft, reasonOnOk;
  HWND focusOnOk = NULLHANDLE, valueField = NULLHANDLE;
  inDialog([&](HWND dlg) {
    lineBefore = messageLine();
    click(dlg, IDC_ENTERED_VALUE);
    for (const auto& c : cases) {
      alarms.clear();
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, c.field));
      type(dlg, c.field, c.typed);
      seen.push_back({itemText(dlg, c.field), messageLine(), alarms});
    }
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, IDC_LATE_CHARGES));
    lineLeft = messageLine();
    type(dlg, IDC_ENTERED_AMOUNT, "6,87");
    click(dlg, DID_OK_BUTTON);
  });
  inDialogWhen([&](HWND dlg) {
    if (messageLine() == lineBefore) return false;
    reasonOnOk = messageLine();
    focusOnOk = WinQueryFocus(HWND_DESKTOP);
    valueField = WinWindowFromID(dlg, IDC_ENTERED_AMOUNT);
    type(dlg, IDC_ENTERED_AMOUNT, "1,234.5");
    type(dlg, IDC_LATE_CHARGES, "5");
    click(dlg, DID_OK_BUTTON);
    return true;
  });
  command(IDM_EDIT_ALL);
  ASSERT_EQ(seen.size(), std::size(cases));
  for (std::size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(seen[k].kept, cases[k].kept) << cases[k].typed;
    EXPECT_EQ(seen[k].reason, cases[k].reason) << cases[k].typed;
    EXPECT_EQ(seen[k].alarms, std::vector<ULONG>{WA_WARNING}) << cases[k].typed;
  }
  EXPECT_EQ(lineLeft, lineBefore) << "the reason goes when its field is left";
  EXPECT_EQ(reasonOnOk, "Commas separate groups of three digits.");
  EXPECT_EQ(focusOnOk, valueField) << "the unfinished figure keeps the focus";
  const auto payments = records(true);
  ASSERT_FALSE(payments.empty());
  const PaymentEdit* e = findEdit(*ctx().documents.loan, payments[0]->line->paymentNumber);
  ASSERT_NE(e, nullptr);
  EXPECT_DOUBLE_EQ(e->plannedPayment, 1234.5);
  EXPECT_DOUBLE_EQ(e->lateCharge, 5);
}

// A reason standing when the dialog closes goes with it.
TEST_F(SchedulePage, AReasonGoesWithTheDialog) {
  std::string lineBefore, reason;
  inDialog([&](HWND dlg) {
    lineBefore = messageLine();
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, IDC_LATE_CHARGES));
    type(dlg, IDC_LATE_CHARGES, "-");
    reason = messageLine();
    click(dlg, DID_CANCEL_BUTTON);
  });
  command(IDM_EDIT_ALL);
  EXPECT_EQ(reason, "Amounts have no sign.");
  EXPECT_EQ(messageLine(), lineBefore);
}

class GermanSchedulePage : public SchedulePage {
 protected:
  std::vector<std::string> switches() const override { return {"/g"}; }
};

// In the German module the dialog shows and reads figures with the comma and the point.
TEST_F(GermanSchedulePage, TheDialogShowsAndReadsTheModulesFigures) {
  const auto payments = records(true);
  PaymentEdit edit{};
  edit.paymentNumber = payments[1]->line->paymentNumber;
  edit.scheduledPayment = ctx().documents.loan->payment;
  setEditKind(edit, kEditEnteredValue, 1234.5);
  edit.lateCharge = 2.5;
  appendEditCopy(*ctx().documents.loan, edit);
  std::string value, lateCharge;
  std::vector<ULONG> typingAlarms;
  inDialog([&](HWND dlg) {
    value = itemText(dlg, IDC_ENTERED_AMOUNT);
    lateCharge = itemText(dlg, IDC_LATE_CHARGES);
    alarms.clear();
    type(dlg, IDC_ENTERED_AMOUNT, "2.000,5");
    type(dlg, IDC_LATE_CHARGES, "3,75");
    typingAlarms = alarms;
    click(dlg, DID_OK_BUTTON);
  });
  enter(payments[1]);
  EXPECT_EQ(value, "1.234,50");
  EXPECT_EQ(lateCharge, "2,50");
  const PaymentEdit* kept = findEdit(*ctx().documents.loan, edit.paymentNumber);
  ASSERT_NE(kept, nullptr);
  EXPECT_DOUBLE_EQ(kept->plannedPayment, 2000.5);
  EXPECT_DOUBLE_EQ(kept->lateCharge, 3.75);
  EXPECT_TRUE(typingAlarms.empty());
}

// The lines of `kavro-cli schedule --csv` for a loan file, as CSV fields.
std::vector<std::vector<std::string>> commandLineCsv(const std::string& file) {
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  std::vector<std::vector<std::string>> lines;
  FILE* out = popen((cli + " schedule --csv --file '" + file + "'").c_str(), "r");
  if (!out) return lines;
  char line[512];
  while (std::fgets(line, sizeof line, out)) {
    std::vector<std::string> fields(1);
    for (const char* c = line; *c && *c != '\n'; ++c)
      if (*c == ',')
        fields.emplace_back();
      else
        fields.back() += *c;
    lines.push_back(fields);
  }
  pclose(out);
  return lines;
}

// In the German module the table shows the schedule's figures with the comma and the point,
// while the lines keep the engine's texts that the reports use, and the saved loan schedules
// with the point on the command line.
TEST_F(GermanSchedulePage, TheTableShowsTheModulesFiguresAndTheLinesKeepThePoint) {
  const std::string file = pathIn("worked");
  ASSERT_TRUE(SaveDocuments(file.c_str(),
                            {*ctx().documents.loan, *ctx().documents.affordabilityWorksheet,
                             *ctx().documents.vulnerabilityWorksheet},
                            "Kavro")
                  .ok());
  const auto csv = commandLineCsv(file);
  auto* view = test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>("rightPane");
  ASSERT_NE(view, nullptr);
  const QAbstractItemModel* rows = view->model();
  ASSERT_GT(csv.size(), 13u);
  ASSERT_EQ(rows->rowCount() + 1, static_cast<int>(csv.size())) << "one row per line";
  const auto cell = [&](int r, int c) {
    return rows->data(rows->index(r, c)).toString().trimmed().toStdString();
  };
  const int firstPayment = 1;
  ASSERT_EQ(csv[firstPayment + 1][0], "3") << "the loan's line, then its first payment";
  EXPECT_EQ(cell(firstPayment, 2), "888,49");
  EXPECT_EQ(cell(firstPayment, 6), "9.211,51");
  EXPECT_EQ(cell(firstPayment, 0), csv[firstPayment + 1][1]) << "a date is no figure";
  EXPECT_EQ(cell(firstPayment, 1), "1");
  EXPECT_STREQ(records(true)[0]->columnTexts[0], "888.49");
  EXPECT_STREQ(records(true)[0]->columnTexts[4], "9,211.51");
  for (int r = 0; r < rows->rowCount(); ++r) {
    const auto& line = csv[static_cast<std::size_t>(r) + 1];
    if (line[0] != "3") continue;
    for (int c = 0; c < 5; ++c) {
      const std::string english = EnglishFigureText(cell(r, 2 + c), ModuleFigureMarks(ctx()));
      std::string ungrouped;
      for (char ch : english)
        if (ch != ',') ungrouped += ch;
      EXPECT_EQ(ungrouped, line[7 + static_cast<std::size_t>(c)]) << "row " << r << " column " << c;
    }
  }
}

TEST_F(SchedulePage, EnterOnAPaymentEditsItAndEnterElsewhereSaysThereIsNone) {
  const auto payments = records(true);
  const double payment = ctx().documents.loan->payment;
  struct Case {
    const char* name;
    USHORT radio;
    USHORT button;
    int edits;
    double planned;
  };
  const Case cases[] = {
      {"cancelled", IDC_PAYMENT_X3, DID_CANCEL_BUTTON, 0, payment},
      {"tripled", IDC_PAYMENT_X3, DID_OK_BUTTON, 1, 3 * payment},
      {"the same edit doubled", IDC_PAYMENT_X2, DID_OK_BUTTON, 1, 2 * payment},
  };
  for (const auto& c : cases) {
    inDialog([&](HWND dlg) {
      click(dlg, c.radio);
      click(dlg, c.button);
    });
    enter(payments[1]);
    EXPECT_EQ(ctx().documents.loan->edits.count, c.edits) << c.name;
    EXPECT_NEAR(payments[1]->line->column[kPlannedPayment], c.planned, 0.005) << c.name;
  }
  EXPECT_TRUE(ctx().documents.loan->changed);
  EXPECT_TRUE(boxes.empty());
  enter(records(false)[0]);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No payment items were selected.");
}

TEST_F(SchedulePage, DeselectAndResetGoThroughTheWorker) {
  for (auto* r : records(true))
    select(r);
  inDialog([&](HWND dlg) {
    click(dlg, IDC_PAYMENT_X2);
    click(dlg, DID_OK_BUTTON);
  });
  command(IDM_EDIT);
  for (auto* r : records(true))
    select(r);
  command(IDM_DESELECT);
  for (auto* r : records(true))
    EXPECT_FALSE(r->core.flRecordAttr & CRA_SELECTED);
  ASSERT_GT(ctx().documents.loan->edits.count, 0);
  command(IDM_RESET);
  EXPECT_EQ(ctx().documents.loan->edits.count, 0);
  for (auto* r : records(true))
    EXPECT_NEAR(r->line->column[kPlannedPayment], ctx().documents.loan->payment, 0.005);
}

// The container keeps the keys after the dialog and after the worker's tasks the popup menu asks
// for, as the page's UM_ACTIVATE gave them to it.
TEST_F(SchedulePage, TheContainerHasTheFocusAgainAfterTheDialogAndTheTasks) {
  const HWND cnr = scheduleContainerOf(ctx());
  WinSendMsg(page(PAGE_SCHEDULE), UM_ACTIVATE, nullptr, nullptr);
  dispatchPosted();
  ASSERT_EQ(WinQueryFocus(HWND_DESKTOP), cnr);
  for (auto* r : records(true))
    select(r);
  struct Step {
    const char* name;
    USHORT command;
    USHORT button;  // of the dialog the command opens, or none
  };
  const Step steps[] = {
      {"Edit cancelled", IDM_EDIT, DID_CANCEL_BUTTON},
      {"Edit All", IDM_EDIT_ALL, DID_OK_BUTTON},
      {"Deselect", IDM_DESELECT, 0},
      {"Reset", IDM_RESET, 0},
  };
  for (const Step& s : steps) {
    if (s.button) inDialog([&](HWND dlg) { click(dlg, s.button); });
    command(s.command);
    dispatchPosted();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), cnr) << s.name;
    // The desktop activates the main window again in its own time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::inputWidgetOf(cnr)->hasFocus(); }, 2000))
        << s.name;
  }
}

TEST(SplitBar, StandsFiveCharactersRightOfTheFirstTwoColumnsOrInTheMiddle) {
  const struct {
    LONG first, second, page, charWidth, position;
  } cases[] = {
      {110, 48, 600, 8, 198},
      {0, 0, 600, 8, 300},
      {0, 40, 600, 7, 75},
      {65535, 1, 600, 8, 300},  // the sum wraps to 0 in 16 bits
  };
  for (const auto& c : cases)
    EXPECT_EQ(splitBarPositionFor(c.first, c.second, c.page, c.charWidth), c.position)
        << c.first << "+" << c.second;
}

}  // namespace

namespace {

TEST(TitleColumn, IsFiveQuartersOfACharacterPerCharacterOfItsTitle) {
  const struct {
    const char* title;
    LONG charWidth, width;
  } cases[] = {
      {"Pmt No", 6, 45},
      {"Nr.", 6, 22},
      {"N\xC2\xB0 \xC3\xA9"
       "ch.",
       6, 52},  // "N° éch.": 7 characters in 9 bytes
      {"", 8, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(titleColumnWidth(c.title, c.charWidth), c.width) << c.title;
}

}  // namespace
