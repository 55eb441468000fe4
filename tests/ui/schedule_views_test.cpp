// The schedule page's choice of view and the summary under its table, driven as a user drives
// them: the views chosen with the mouse and with their mnemonics, payments edited through the
// page's Edit command and the Edit Payments dialog, and what the page shows checked against
// `kavro-cli schedule` for the same loan file.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/amount_text.h"
#include "engine/loan.h"
#include "engine/schedule.h"
#include "engine/solver.h"
#include "platform/resource/resource_access.h"
#include "platform/win/button.h"
#include "platform/win/container.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/document_file.h"
#include "ui/figure_marks.h"
#include "ui/page_index.h"
#include "ui/resource_text.h"
#include "ui/schedule_page.h"
#include "ui/schedule_summary.h"
#include "ui/schedule_view.h"

namespace {

using Row = std::vector<std::string>;

std::string trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// One table of `kavro-cli schedule`'s text output, its header row first. Dates read from the
// left, the other cells are right-aligned under their titles, which give their right edges.
struct CommandLineTable {
  std::vector<Row> rows;

  // The payment rows, in order.
  std::vector<Row> payments() const {
    std::vector<Row> out;
    for (std::size_t r = 1; r < rows.size(); ++r)
      if (!rows[r][1].empty() && std::isdigit(static_cast<unsigned char>(rows[r][1].back())))
        out.push_back(rows[r]);
    return out;
  }
  const Row& total() const { return rows.back(); }
};

Row cellsOf(const std::string& line, const std::vector<std::size_t>& ends) {
  Row cells;
  // The date (which may hold a blank, "Odd Int") and the payment number share the first part.
  const std::string head = trimmed(line.substr(0, std::min(line.size(), ends[1] + 1)));
  const std::size_t blank = head.find_last_of(' ');
  const std::string number = blank == std::string::npos ? "" : head.substr(blank + 1);
  const bool numbered =
      !number.empty() && number.find_first_not_of("0123456789+*") == std::string::npos;
  if (numbered) {
    cells = {trimmed(head.substr(0, blank)), number};
  } else {
    cells = {head, ""};
  }
  for (std::size_t k = 2; k < ends.size(); ++k) {
    const std::size_t from = ends[k - 1] + 1;
    cells.push_back(from < line.size() ? trimmed(line.substr(from, ends[k] + 1 - from)) : "");
  }
  return cells;
}

CommandLineTable tableOf(const std::vector<std::string>& lines, std::size_t& at,
                         const std::vector<std::string>& titles) {
  CommandLineTable table;
  if (at >= lines.size()) return table;
  const std::string& header = lines[at];
  std::vector<std::size_t> ends;
  std::size_t from = 0;
  for (const std::string& title : titles) {
    const std::size_t found = header.find(title, from);
    if (found == std::string::npos) return table;
    ends.push_back(found + title.size() - 1);
    from = found + title.size();
  }
  for (; at < lines.size() && !lines[at].empty(); ++at)
    table.rows.push_back(cellsOf(lines[at], ends));
  return table;
}

struct CommandLineSchedules {
  CommandLineTable original, planned;
};

// `kavro-cli schedule --file FILE`: the original loan's table, then the planned repayment's.
CommandLineSchedules commandLineSchedules(const std::string& file) {
  const std::string cli = std::filesystem::canonical("/proc/self/exe").parent_path() / "kavro-cli";
  std::vector<std::string> lines;
  if (FILE* out = popen((cli + " schedule --file '" + file + "'").c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
      std::string text(line);
      if (!text.empty() && text.back() == '\n') text.pop_back();
      lines.push_back(text);
    }
    pclose(out);
  }
  CommandLineSchedules s;
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != "Original Loan Schedule")
    ++at;
  at += 1;
  s.original =
      tableOf(lines, at, {"Date", "Pmt No", "Payment", "Interest", "Sum of Interest", "Balance"});
  while (at < lines.size() && lines[at] != "Planned Repayment Schedule")
    ++at;
  at += 1;
  s.planned =
      tableOf(lines, at,
              {"Date", "Pmt No", "Payment", "Late Chgs", "Interest", "Sum of Interest", "Balance"});
  return s;
}

struct ViewCase {
  USHORT button;
  ScheduleViewChoice view;
  bool planned, original;  // the tables whose figures it shows, planned first
};

const ViewCase kViewCases[] = {
    {IDC_VIEW_PLANNED, ScheduleViewChoice::kPlanned, true, false},
    {IDC_VIEW_ORIGINAL, ScheduleViewChoice::kOriginal, false, true},
    {IDC_VIEW_BOTH, ScheduleViewChoice::kBoth, true, true},
};

class ScheduleViews : public test::DialogDrivenProgramTest,
                      public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady({GetParam()}));
  }
  void openSchedule(double amount, double rate, int years) {
    if (ctx().windows->currentPageIndex == PAGE_SCHEDULE) turnTo(PAGE_CALCULATOR);
    makeReadyLoan(amount, rate, years);
    turnTo(PAGE_SCHEDULE);
    ASSERT_TRUE(waitForTasks());
  }
  HWND pageItem(USHORT id) { return WinWindowFromID(page(PAGE_SCHEDULE), id); }
  QTableView* pane(const char* name) {
    return test::widgetOf(scheduleContainerOf(ctx()))->findChild<QTableView*>(name);
  }
  std::string text(ULONG id) {
    return loadString(ctx().anchorBlock, ctx().resourceModule, id, kLongTextSize);
  }
  FigureMarks marks() { return ModuleFigureMarks(ctx()); }
  std::string summary() {
    char buffer[kLongTextSize] = {};
    WinQueryWindowText(pageItem(IDC_SCHEDULE_SUMMARY), sizeof buffer, buffer);
    return buffer;
  }
  void clickView(USHORT button) {
    auto* b = qobject_cast<QAbstractButton*>(test::widgetOf(pageItem(button)));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    dispatchPosted();
  }
  ScheduleRecord* paymentRecord(std::int32_t n) {
    MRESULT r = WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYRECORD, nullptr,
                           MPFROM2SHORT(CMA_FIRST, CMA_ITEMORDER));
    while (r && r != reinterpret_cast<MRESULT>(-1)) {
      auto* rec = static_cast<ScheduleRecord*>(r);
      if (rec->line->kind == kPaymentLine && rec->line->paymentNumber == n) return rec;
      r = WinSendMsg(scheduleContainerOf(ctx()), CM_QUERYRECORD, r,
                     MPFROM2SHORT(CMA_NEXT, CMA_ITEMORDER));
    }
    return nullptr;
  }
  // The next Edit Payments dialog answered: `kind`'s button, the entered value and the late
  // charge typed (when given), then "~Ok".
  void answerNextDialog(USHORT kind, const char* value, const char* late) {
    dialogsShown = 0;
    dialogDriver_ = std::make_unique<QTimer>();
    QObject::connect(dialogDriver_.get(), &QTimer::timeout, [this, kind, value, late] {
      HWND dlg = NULLHANDLE;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        const HWND h = w->property(pm::kHwndProperty).toUInt();
        if (h && w->isVisible() && WinQueryWindowUShortId(h) == DLG_EDIT_PAYMENTS) dlg = h;
      }
      if (!dlg) return;
      dialogDriver_->stop();
      ++dialogsShown;
      qobject_cast<QAbstractButton*>(test::widgetOf(WinWindowFromID(dlg, kind)))->click();
      for (auto [id, typed] : {std::pair{IDC_ENTERED_AMOUNT, value}, {IDC_LATE_CHARGES, late}})
        if (typed) {
          auto* field = qobject_cast<QLineEdit*>(test::inputWidgetOf(WinWindowFromID(dlg, id)));
          field->clear();
          QTest::keyClicks(field, QString::fromLatin1(typed));
        }
      qobject_cast<QAbstractButton*>(test::widgetOf(WinWindowFromID(dlg, DID_OK_BUTTON)))->click();
    });
    dialogDriver_->start(5);
  }
  // Payment n alone selected and edited with the page's Edit command.
  void editPayment(std::int32_t n, USHORT kind, const char* value, const char* late) {
    ScheduleRecord* r = paymentRecord(n);
    ASSERT_NE(r, nullptr) << "payment " << n;
    WinSendMsg(scheduleContainerOf(ctx()), CM_SETRECORDEMPHASIS, r,
               MPFROM2SHORT(TRUE, CRA_SELECTED));
    answerNextDialog(kind, value, late);
    WinSendMsg(page(PAGE_SCHEDULE), WM_COMMAND, MPFROMSHORT(IDM_EDIT),
               MPFROM2SHORT(CMDSRC_MENU, FALSE));
    ASSERT_TRUE(waitForTasks());
  }
  void command(USHORT id) {
    WinSendMsg(page(PAGE_SCHEDULE), WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    ASSERT_TRUE(waitForTasks());
  }
  // The loan as the page holds it, through kavro-cli.
  CommandLineSchedules saveAndReadBack() {
    const std::string file = pathIn("views");
    EXPECT_TRUE(SaveDocuments(file.c_str(),
                              {*ctx().documents.loan, *ctx().documents.affordabilityWorksheet,
                               *ctx().documents.vulnerabilityWorksheet},
                              "Kavro")
                    .ok());
    return commandLineSchedules(file);
  }
  // The rows as the page shows them: every column that shows, the left pane's first.
  std::vector<Row> shownRows() {
    QTableView* left = pane("leftPane");
    QTableView* right = pane("rightPane");
    const QAbstractItemModel* model = right->model();
    std::vector<Row> rows;
    for (int r = 0; r < model->rowCount(); ++r) {
      Row row;
      for (int c = 0; c < model->columnCount(); ++c)
        if (!left->isColumnHidden(c) || !right->isColumnHidden(c))
          row.push_back(trimmed(model->data(model->index(r, c)).toString().toStdString()));
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> shownTitles() {
    std::vector<std::string> titles;
    for (QTableView* v : {pane("leftPane"), pane("rightPane")})
      for (int c = 0; c < v->model()->columnCount(); ++c)
        if (!v->isColumnHidden(c))
          titles.push_back(
              v->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    return titles;
  }
  // What the view should show of the command line's tables: the date and the payment number,
  // then the figures of the planned table, of the original, or of both, in the module's marks.
  std::vector<Row> expectedRows(const CommandLineSchedules& cli, const ViewCase& v) {
    std::vector<Row> rows;
    for (std::size_t r = 1; r < cli.planned.rows.size(); ++r) {
      const Row& planned = cli.planned.rows[r];
      const Row& original = cli.original.rows[r];
      Row row{planned[0], planned[1]};
      for (const auto& [shows, table] : {std::pair{v.planned, &planned}, {v.original, &original}})
        if (shows)
          for (std::size_t c = 2; c < table->size(); ++c)
            row.push_back(LocalFigureText((*table)[c], marks()));
      rows.push_back(row);
    }
    return rows;
  }

  int dialogsShown = 0;

 private:
};

// Each view, chosen with the mouse, shows line for line what the command line gives for the same
// loan and edits: its figures in their columns, the Total line's total of payments included, and
// in the side-by-side view the original's columns titled apart from the planned ones.
TEST_P(ScheduleViews, EachViewShowsTheCommandLinesLines) {
  openSchedule(10000, 12, 1);
  editPayment(3, IDC_PAYMENT_X2, nullptr, nullptr);
  editPayment(5, IDC_PAYMENT_X1, nullptr, "15");
  const CommandLineSchedules cli = saveAndReadBack();
  ASSERT_EQ(cli.planned.rows.size(), 17u) << "the header and 16 lines";
  ASSERT_EQ(cli.original.rows.size(), cli.planned.rows.size());
  EXPECT_EQ(cli.original.total()[2], "10,661.85") << "the original's total of payments";
  EXPECT_EQ(cli.planned.total()[2], "10,595.36") << "the planned total of payments";
  for (const ViewCase& v : kViewCases) {
    SCOPED_TRACE(v.button);
    clickView(v.button);
    EXPECT_EQ(shownScheduleView(), v.view);
    for (const ViewCase& other : kViewCases)
      EXPECT_EQ(
          LONGFROMMR(WinSendMsg(pageItem(other.button), BM_QUERYCHECK, nullptr, nullptr)) != 0,
          other.button == v.button);
    EXPECT_EQ(shownRows(), expectedRows(cli, v));
    const std::vector<std::string> titles = shownTitles();
    EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size())
        << "a title stands for one column";
  }
}

// Alt with a view's mnemonic chooses it while the table has the focus; no mnemonic is another
// view's, an action bar menu's or a notebook tab's.
TEST_P(ScheduleViews, MnemonicsChooseTheViewsFromTheTable) {
  openSchedule(10000, 12, 1);
  std::set<QChar> taken;
  for (QAction* a : test::widgetOf(ctx().windows->menuWindow)->findChildren<QAction*>())
    if (const int at = a->text().indexOf('&'); at >= 0 && a->menu())
      taken.insert(a->text().at(at + 1).toLower());
  ASSERT_FALSE(taken.empty()) << "the action bar's menus have mnemonics";
  // The notebook's tab texts mark letters too.
  for (ULONG tab = IDS_TAB_WELCOME; tab <= IDS_TAB_CHART; ++tab)
    if (const QString t = QString::fromStdString(text(tab)); t.indexOf('~') >= 0)
      taken.insert(t.at(t.indexOf('~') + 1).toLower());
  for (const ViewCase& v : {kViewCases[2], kViewCases[1], kViewCases[0]}) {
    SCOPED_TRACE(v.button);
    char label[64] = {};
    WinQueryWindowText(pageItem(v.button), sizeof label, label);
    const QString shown = QString::fromUtf8(label);
    const int at = shown.indexOf('~');
    ASSERT_GE(at, 0) << label;
    const QChar key = shown.at(at + 1).toLower();
    EXPECT_TRUE(taken.insert(key).second) << "the mnemonic " << key.toLatin1() << " is taken";
    WinSetFocus(HWND_DESKTOP, scheduleContainerOf(ctx()));
    QTest::keyClick(pane("rightPane"), key.toLatin1(), Qt::AltModifier);
    dispatchPosted();
    EXPECT_EQ(shownScheduleView(), v.view);
    EXPECT_NE(LONGFROMMR(WinSendMsg(pageItem(v.button), BM_QUERYCHECK, nullptr, nullptr)), 0);
  }
}

// The summary, after edits made through the page, says what the command line's two schedules
// give: the planned payoff's date and how many payments it moves, and the interest between the
// two Total lines.
TEST_P(ScheduleViews, TheSummarySaysWhatTheCommandLinesSchedulesGive) {
  struct Edit {
    std::int32_t payment;
    USHORT kind;
    const char* value;
    const char* late;
  };
  struct SummaryCase {
    const char* name;
    int years;
    std::vector<Edit> edits;
  };
  const SummaryCase cases[] = {
      {"no edits", 1, {}},
      {"payment 3 doubled: one payment earlier, less interest", 1, {{3, IDC_PAYMENT_X2, 0, 0}}},
      {"a late charge: as many payments, more interest", 1, {{5, IDC_PAYMENT_X1, 0, "15"}}},
      {"a smaller payment: as many payments, more interest", 1, {{2, IDC_ENTERED_VALUE, "100", 0}}},
      {"payment 4 kept: as many payments, the same interest", 1, {{4, IDC_PAYMENT_X1, 0, 0}}},
      {"30 years, payments 24 and 36 tripled: payments earlier, less interest",
       30,
       {{24, IDC_PAYMENT_X3, 0, 0}, {36, IDC_PAYMENT_X3, 0, 0}}},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    openSchedule(10000, 12, c.years);
    command(IDM_RESET);
    for (const Edit& e : c.edits)
      editPayment(e.payment, e.kind, e.value, e.late);
    const CommandLineSchedules cli = saveAndReadBack();
    if (c.edits.empty()) {
      EXPECT_EQ(summary(), text(IDS_SUMMARY_UNEDITED));
      continue;
    }
    const auto planned = cli.planned.payments(), original = cli.original.payments();
    ASSERT_FALSE(planned.empty());
    ASSERT_FALSE(original.empty());
    Row payoff;
    for (const Row& row : planned)
      if (row[2] != "0.00") payoff = row;
    ASSERT_FALSE(payoff.empty());
    const int moved = std::stoi(payoff[1]) - std::stoi(original.back()[1]);
    std::string part;
    if (moved == 0)
      part = formatString(ctx().anchorBlock, ctx().resourceModule, IDS_SUMMARY_SAME_PAYOFF,
                          payoff[0].c_str());
    else if (moved == -1)
      part = formatString(ctx().anchorBlock, ctx().resourceModule, IDS_SUMMARY_EARLIER_ONE,
                          payoff[0].c_str());
    else
      part = formatString(ctx().anchorBlock, ctx().resourceModule,
                          moved < 0 ? IDS_SUMMARY_EARLIER : IDS_SUMMARY_LATER,
                          std::to_string(std::abs(moved)).c_str(), payoff[0].c_str());
    const auto interest = [](const CommandLineTable& t) {
      std::string figure;
      for (char ch : t.total()[4 + (t.total().size() == 7 ? 1 : 0)])
        if (ch != ',') figure += ch;
      return std::stod(figure);
    };
    const double added = interest(cli.planned) - interest(cli.original);
    const std::string amount = LocalFigureText(amountText(std::fabs(added), 2), marks());
    std::string expected;
    if (std::fabs(added) < 0.005)
      expected = formatString(ctx().anchorBlock, ctx().resourceModule, IDS_SUMMARY_SAME_INTEREST,
                              part.c_str());
    else
      expected = formatString(ctx().anchorBlock, ctx().resourceModule,
                              added < 0 ? IDS_SUMMARY_LESS_INTEREST : IDS_SUMMARY_MORE_INTEREST,
                              part.c_str(), amount.c_str());
    EXPECT_EQ(summary(), expected);
    if (c.years == 30) {
      EXPECT_LT(moved, -1) << "tripled payments come off the end";
    }
  }
}

// The original loan's view edits nothing: Edit, Edit All, Reset and Enter there open no dialog
// and change no edit, and the status line says why; the planned and the side-by-side views edit.
TEST_P(ScheduleViews, TheOriginalViewEditsNothingAndSaysWhy) {
  openSchedule(10000, 12, 1);
  editPayment(3, IDC_PAYMENT_X2, nullptr, nullptr);
  ASSERT_EQ(dialogsShown, 1);
  clickView(IDC_VIEW_ORIGINAL);
  EXPECT_EQ(pageStatus(), text(IDS_ORIGINAL_NOT_EDITED));
  const PaymentEdit before = *findEdit(*ctx().documents.loan, 3);

  editPayment(5, IDC_PAYMENT_X3, nullptr, nullptr);
  command(IDM_EDIT_ALL);
  command(IDM_RESET);
  ScheduleRecord* r = paymentRecord(3);
  ASSERT_NE(r, nullptr);
  NOTIFYRECORDENTER entered{scheduleContainerOf(ctx()), TRUE, &r->core};
  WinSendMsg(page(PAGE_SCHEDULE), WM_CONTROL, MPFROM2SHORT(ID_SCHEDULE_CONTAINER, CN_ENTER),
             &entered);
  ASSERT_TRUE(waitForTasks());
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_EQ(findEdit(*ctx().documents.loan, 5), nullptr);
  ASSERT_NE(findEdit(*ctx().documents.loan, 3), nullptr) << "Reset removed the edits";
  EXPECT_EQ(findEdit(*ctx().documents.loan, 3)->kind, before.kind);
  EXPECT_EQ(pageStatus(), text(IDS_ORIGINAL_NOT_EDITED));

  for (USHORT button : {IDC_VIEW_BOTH, IDC_VIEW_PLANNED}) {
    SCOPED_TRACE(button);
    clickView(button);
    EXPECT_EQ(pageStatus(), text(IDS_ALL_VALUES_VALID));
    editPayment(button == IDC_VIEW_BOTH ? 5 : 6, IDC_PAYMENT_X3, nullptr, nullptr);
    EXPECT_EQ(dialogsShown, 1);
  }
  EXPECT_NE(findEdit(*ctx().documents.loan, 5), nullptr);
  EXPECT_NE(findEdit(*ctx().documents.loan, 6), nullptr);
}

// Assistive technology reads the views as radio buttons named by their texts and the summary as
// its text; while there is nothing to compare, the summary is not there.
TEST_P(ScheduleViews, AssistiveTechnologyReadsTheViewsAndTheSummary) {
  const auto read = [](HWND hwnd) {
    return QAccessible::queryAccessibleInterface(test::widgetOf(hwnd));
  };
  turnTo(PAGE_SCHEDULE);
  ASSERT_TRUE(waitForTasks());
  QAccessibleInterface* summaryRead = read(pageItem(IDC_SCHEDULE_SUMMARY));
  ASSERT_NE(summaryRead, nullptr);
  EXPECT_TRUE(summaryRead->state().invisible) << "no schedule, no summary";
  for (const auto& [button, id] : {std::pair{IDC_VIEW_PLANNED, IDS_VIEW_PLANNED},
                                   {IDC_VIEW_ORIGINAL, IDS_VIEW_ORIGINAL},
                                   {IDC_VIEW_BOTH, IDS_VIEW_BOTH}}) {
    QAccessibleInterface* radio = read(pageItem(button));
    ASSERT_NE(radio, nullptr) << button;
    EXPECT_EQ(radio->role(), QAccessible::RadioButton) << button;
    std::string name = text(id);
    name.erase(name.find('~'), 1);
    EXPECT_EQ(radio->text(QAccessible::Name).toStdString(), name) << button;
    EXPECT_EQ(radio->state().checked, button == IDC_VIEW_PLANNED) << button;
  }
  openSchedule(10000, 12, 1);
  editPayment(3, IDC_PAYMENT_X2, nullptr, nullptr);
  summaryRead = read(pageItem(IDC_SCHEDULE_SUMMARY));
  EXPECT_FALSE(summaryRead->state().invisible);
  EXPECT_EQ(summaryRead->role(), QAccessible::StaticText);
  EXPECT_EQ(summaryRead->text(QAccessible::Name).toStdString(), summary());
  EXPECT_FALSE(summary().empty());
}

// The schedules this program builds end together (the last line settles both), so a plan paid
// off after the original is only ever read from lines such as these: the original's payoff moved
// before payments the planned repayment still pays.
TEST_P(ScheduleViews, APayoffAfterTheOriginalsCountsThePaymentsItAdds) {
  Loan loan;
  loan.setAmount(10000);
  loan.setAnnualRate(12);
  loan.setPeriod(1, 0);
  ASSERT_TRUE(solvePayment(loan));
  ASSERT_TRUE(buildSchedules(loan));
  PaymentEdit edit;
  edit.paymentNumber = 4;
  edit.kind = kEditPaymentX1;
  edit.lateCharge = 1;
  appendEditCopy(loan, edit);
  ASSERT_TRUE(rebuildRepayment(loan));
  const ScheduleLine& total = *loan.lines.last;
  const std::string added = amountText(parseAmount(total.columnText[kPlannedInterestSum]) -
                                           parseAmount(total.columnText[kOriginalInterestSum]),
                                       2);
  std::string lastDate;
  for (const auto& [moved, id] : {std::pair{1, IDS_SUMMARY_LATER_ONE}, {2, IDS_SUMMARY_LATER}}) {
    SCOPED_TRACE(moved);
    for (ScheduleLine* line = loan.lines.first; line; line = line->next)
      if (line->kind == kPaymentLine && line->paymentNumber > 12 - moved) {
        line->column[kOriginalPayment] = 0;
        lastDate = line->dateText;
      }
    const std::string part =
        moved == 1
            ? formatString(ctx().anchorBlock, ctx().resourceModule, id, lastDate.c_str())
            : formatString(ctx().anchorBlock, ctx().resourceModule, id, "2", lastDate.c_str());
    EXPECT_EQ(ScheduleSummaryText(ctx().anchorBlock, ctx().resourceModule, marks(), loan),
              formatString(ctx().anchorBlock, ctx().resourceModule, IDS_SUMMARY_MORE_INTEREST,
                           part.c_str(), LocalFigureText(added, marks()).c_str()));
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, ScheduleViews, ::testing::Values("/E", "/F", "/G"),
                         [](const auto& info) { return std::string(1, info.param[1]); });

}  // namespace
