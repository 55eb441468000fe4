#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/container.h"
#include "platform/win/pm_errors.h"
#include "platform/win/presentation_params.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"
#include "qt_fixture.h"

namespace {

// The schedule page's record: the line, then the addresses of the seven column texts.
struct ScheduleRecord {
  MINIRECORDCORE core;
  void* line;
  const char* texts[7];
};
constexpr ULONG kExtra = sizeof(ScheduleRecord) - sizeof(MINIRECORDCORE);
ULONG textOffset(int column) {
  return static_cast<ULONG>(offsetof(ScheduleRecord, texts) + column * sizeof(char*));
}

struct Noted {
  USHORT code;
  void* mp2;
  NOTIFYRECORDENTER enter;
};
std::vector<Noted> noted;

MRESULT pageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL) {
    Noted n{SHORT2FROMMP(mp1), mp2, {}};
    if (n.code == CN_ENTER) n.enter = *static_cast<NOTIFYRECORDENTER*>(mp2);
    if (n.code != CN_EMPHASIS && n.code != CN_SETFOCUS && n.code != CN_KILLFOCUS)
      noted.push_back(n);
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class Container : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    noted.clear();
    WinRegisterClass(hab_, "TESTSCHEDULE", pageProc, 0, 4);
    page = WinCreateWindow(HWND_DESKTOP, "TESTSCHEDULE", "", WS_VISIBLE, 0, 0, 600, 400, NULLHANDLE,
                           HWND_TOP, 4, nullptr, nullptr);
    cnr = WinCreateWindow(
        page, WC_CONTAINER, "",
        WS_VISIBLE | CCS_MULTIPLESEL | CCS_READONLY | CCS_MINIRECORDCORE | CCS_AUTOPOSITION, 0, 0,
        600, 400, page, HWND_TOP, 5, nullptr, nullptr);
    ASSERT_NE(cnr, NULLHANDLE);
    test::showAndActivate(page);
    setUpColumns();
  }
  void TearDown() override {
    WinDestroyWindow(page);
    WindowFixture::TearDown();
  }
  void setUpColumns() {
    static const char* titles[] = {"Date",     "Pmt No",          "Payment", "Late Chgs",
                                   "Interest", "Sum of Interest", "Balance"};
    auto* first =
        static_cast<PFIELDINFO>(WinSendMsg(cnr, CM_ALLOCDETAILFIELDINFO, MPFROMSHORT(7), nullptr));
    ASSERT_NE(first, nullptr);
    int k = 0;
    for (PFIELDINFO f = first; f; f = f->pNextFieldInfo, ++k) {
      f->flData = CFA_STRING | CFA_SEPARATOR | CFA_HORZSEPARATOR |
                  (k < 2 || k == 3 ? CFA_CENTER : CFA_RIGHT);
      f->flTitle = CFA_CENTER | CFA_VCENTER;
      f->pTitleData = const_cast<char*>(titles[k]);
      f->offStruct = textOffset(k);
      f->cxWidth = k == 0 ? 80 : 0;
      if (k == 1) secondColumn = f;
    }
    FIELDINFOINSERT fi{sizeof fi, fieldOrder(CMA_END), FALSE, 7};
    ASSERT_EQ(LONGFROMMR(WinSendMsg(cnr, CM_INSERTDETAILFIELDINFO, first, &fi)), 7u);
    CNRINFO info{};
    info.cb = sizeof info;
    info.pszCnrTitle = const_cast<char*>("Planned Repayment Schedule");
    info.flWindowAttr = CV_DETAIL | CA_CONTAINERTITLE | CA_TITLESEPARATOR | CA_TITLECENTER |
                        CA_DETAILSVIEWTITLES | CA_TITLEREADONLY;
    ASSERT_TRUE(LONGFROMMR(
        WinSendMsg(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_CNRTITLE | CMA_FLWINDOWATTR))));
    info.pFieldInfoLast = secondColumn;
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_PFIELDINFOLAST))));
  }
  // Fills n records whose texts are the strings of `texts` (row r, column c).
  ScheduleRecord* fill(int n) {
    texts.assign(static_cast<std::size_t>(n), {});
    auto* first = static_cast<ScheduleRecord*>(
        WinSendMsg(cnr, CM_ALLOCRECORD, MPFROMLONG(kExtra), MPFROMSHORT(static_cast<USHORT>(n))));
    int r = 0;
    for (auto* rec = first; rec;
         rec = reinterpret_cast<ScheduleRecord*>(rec->core.preccNextRecord), ++r)
      for (int c = 0; c < 7; ++c) {
        texts[r][c] = "r" + std::to_string(r) + "c" + std::to_string(c);
        rec->texts[c] = texts[r][c].c_str();
      }
    RECORDINSERT ri{sizeof ri, recordOrder(CMA_END), nullptr, TRUE, CMA_TOP, static_cast<ULONG>(n)};
    EXPECT_EQ(LONGFROMMR(WinSendMsg(cnr, CM_INSERTRECORD, first, &ri)), static_cast<ULONG>(n));
    return first;
  }
  QTableView* pane(const char* name) { return test::widgetOf(cnr)->findChild<QTableView*>(name); }
  QTableView* rightPane() { return pane("rightPane"); }
  QString shown(int row, int column) {
    auto* m = rightPane()->model();
    return m->data(m->index(row, column)).toString();
  }

  HWND page = NULLHANDLE;
  HWND cnr = NULLHANDLE;
  PFIELDINFO secondColumn = nullptr;
  std::vector<std::array<std::string, 7>> texts;
};

TEST_F(Container, ColumnsReadTheRecordsTextsInPlace) {
  auto* first = fill(3);
  EXPECT_EQ(shown(0, 0), "r0c0");
  EXPECT_EQ(shown(2, 6), "r2c6");
  auto* m = rightPane()->model();
  EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), "Sum of Interest");
  EXPECT_EQ(m->data(m->index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  // A rebuild writes new texts into the same lines; the records are not touched.
  texts[0][2] = "200.00";
  first->texts[2] = texts[0][2].c_str();
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(cnr, CM_INVALIDATERECORD, nullptr,
                                    MPFROM2SHORT(0, CMA_NOREPOSITION | CMA_TEXTCHANGED))));
  EXPECT_EQ(shown(0, 2), "200.00");
}

TEST_F(Container, SplitBarKeepsTheFirstTwoColumnsInTheLeftPane) {
  fill(2);
  EXPECT_FALSE(pane("leftPane")->isColumnHidden(1));
  EXPECT_TRUE(pane("leftPane")->isColumnHidden(2));
  EXPECT_TRUE(rightPane()->isColumnHidden(1));
  EXPECT_FALSE(rightPane()->isColumnHidden(2));
  auto* f = static_cast<PFIELDINFO>(
      WinSendMsg(cnr, CM_QUERYDETAILFIELDINFO, nullptr, MPFROMSHORT(CMA_FIRST)));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->cxWidth, 80u);
  EXPECT_EQ(WinSendMsg(cnr, CM_QUERYDETAILFIELDINFO, f, MPFROMSHORT(CMA_NEXT)), secondColumn);
  CNRINFO info{};
  EXPECT_EQ(LONGFROMMR(WinSendMsg(cnr, CM_QUERYCNRINFO, &info, MPFROMSHORT(sizeof info))),
            sizeof info);
  EXPECT_EQ(info.cRecords, 2u);
  EXPECT_EQ(info.cFields, 7u);
  EXPECT_EQ(info.pFieldInfoLast, secondColumn);
  EXPECT_STREQ(info.pszCnrTitle, "Planned Repayment Schedule");
}

TEST_F(Container, WalksInItemOrderAndBySelection) {
  auto* first = fill(45);
  int count = 0;
  for (auto* r = static_cast<PMINIRECORDCORE>(
           WinSendMsg(cnr, CM_QUERYRECORD, nullptr, MPFROM2SHORT(CMA_FIRST, CMA_ITEMORDER)));
       r; r = static_cast<PMINIRECORDCORE>(
              WinSendMsg(cnr, CM_QUERYRECORD, r, MPFROM2SHORT(CMA_NEXT, CMA_ITEMORDER))))
    ++count;
  EXPECT_EQ(count, 45);
  auto* third = reinterpret_cast<PMINIRECORDCORE>(first)->preccNextRecord->preccNextRecord;
  WinSendMsg(cnr, CM_SETRECORDEMPHASIS, third, MPFROM2SHORT(TRUE, CRA_SELECTED));
  WinSendMsg(cnr, CM_SETRECORDEMPHASIS, first, MPFROM2SHORT(TRUE, CRA_SELECTED));
  EXPECT_TRUE(rightPane()->selectionModel()->isRowSelected(2, {}));
  std::vector<PMINIRECORDCORE> selected;
  for (auto* r = static_cast<PMINIRECORDCORE>(WinSendMsg(
           cnr, CM_QUERYRECORDEMPHASIS, recordOrder(CMA_FIRST), MPFROMSHORT(CRA_SELECTED)));
       r; r = static_cast<PMINIRECORDCORE>(
              WinSendMsg(cnr, CM_QUERYRECORDEMPHASIS, r, MPFROMSHORT(CRA_SELECTED))))
    selected.push_back(r);
  EXPECT_EQ(selected,
            (std::vector<PMINIRECORDCORE>{reinterpret_cast<PMINIRECORDCORE>(first), third}));
  WinSendMsg(cnr, CM_SETRECORDEMPHASIS, third, MPFROM2SHORT(FALSE, CRA_SELECTED));
  EXPECT_FALSE(third->flRecordAttr & CRA_SELECTED);
  EXPECT_FALSE(rightPane()->selectionModel()->isRowSelected(2, {}));
}

TEST_F(Container, ClickedRowsCarrySelectedEmphasis) {
  fill(5);
  QTableView* v = rightPane();
  const QRect row1 = v->visualRect(v->model()->index(1, 2));
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, row1.center());
  auto* r = static_cast<PMINIRECORDCORE>(
      WinSendMsg(cnr, CM_QUERYRECORDEMPHASIS, recordOrder(CMA_FIRST), MPFROMSHORT(CRA_SELECTED)));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r, static_cast<PMINIRECORDCORE>(WinSendMsg(
                   cnr, CM_QUERYRECORD,
                   WinSendMsg(cnr, CM_QUERYRECORD, nullptr, MPFROM2SHORT(CMA_FIRST, CMA_ITEMORDER)),
                   MPFROM2SHORT(CMA_NEXT, CMA_ITEMORDER))));
}

TEST_F(Container, EnterAndDoubleClickNotifyWithTheRecord) {
  auto* first = fill(3);
  QTableView* v = rightPane();
  v->setFocus();
  v->selectionModel()->setCurrentIndex(v->model()->index(0, 2), QItemSelectionModel::NoUpdate);
  QTest::keyClick(v, Qt::Key_Return);
  const QRect row2 = v->visualRect(v->model()->index(2, 2));
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, row2.center());
  QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, row2.center());
  QTest::keyClick(v, Qt::Key_F1);
  std::vector<Noted> enters;
  for (const auto& n : noted)
    if (n.code == CN_ENTER) enters.push_back(n);
  ASSERT_EQ(enters.size(), 2u);
  EXPECT_EQ(enters[0].enter.fKey, TRUE);
  EXPECT_EQ(enters[0].enter.pRecord, reinterpret_cast<PMINIRECORDCORE>(first));
  EXPECT_EQ(enters[0].enter.hwndCnr, cnr);
  EXPECT_EQ(enters[1].enter.fKey, FALSE);
  EXPECT_EQ(enters[1].enter.pRecord,
            reinterpret_cast<PMINIRECORDCORE>(first)->preccNextRecord->preccNextRecord);
  EXPECT_EQ(noted.back().code, CN_HELP);
}

TEST_F(Container, RemoveWithFreeEmptiesAndForeignRecordsAreRefused) {
  fill(4);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(cnr, CM_REMOVERECORD, nullptr, MPFROM2SHORT(0, CMA_FREE))), 0u);
  EXPECT_EQ(rightPane()->model()->rowCount(), 0);
  ScheduleRecord mine{};
  RECORDINSERT ri{sizeof ri, recordOrder(CMA_END), nullptr, TRUE, CMA_TOP, 1};
  EXPECT_EQ(WinSendMsg(cnr, CM_INSERTRECORD, &mine, &ri), nullptr);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_INVALID_PARAMETER);
  PMINIRECORDCORE list[] = {&mine.core};
  EXPECT_EQ(WinSendMsg(cnr, CM_REMOVERECORD, list, MPFROM2SHORT(1, CMA_FREE)),
            reinterpret_cast<MRESULT>(static_cast<std::intptr_t>(-1)));
  EXPECT_EQ(WinSendMsg(cnr, CM_QUERYRECORDEMPHASIS, &mine, MPFROMSHORT(CRA_SELECTED)),
            reinterpret_cast<MRESULT>(static_cast<std::intptr_t>(-1)));
}

TEST_F(Container, ColumnOffsetOutsideTheRecordShowsNothing) {
  auto* f = static_cast<PFIELDINFO>(
      WinSendMsg(cnr, CM_QUERYDETAILFIELDINFO, nullptr, MPFROMSHORT(CMA_LAST)));
  f->offStruct = 4096;
  fill(1);
  EXPECT_EQ(shown(0, 6), "");
}

}  // namespace

namespace {

TEST_F(Container, RightButtonAsksForTheContextMenuWithTheRecordUnderIt) {
  auto* first = fill(3);
  QTableView* v = rightPane();
  const QPoint at = v->visualRect(v->model()->index(1, 2)).center();
  emit v->customContextMenuRequested(at);
  ASSERT_FALSE(noted.empty());
  EXPECT_EQ(noted.back().code, CN_CONTEXTMENU);
  EXPECT_EQ(noted.back().mp2, reinterpret_cast<PMINIRECORDCORE>(first)->preccNextRecord);
  emit v->customContextMenuRequested(QPoint(5, v->viewport()->height() - 2));
  EXPECT_EQ(noted.back().mp2, nullptr) << "below the last row there is no record";
}

// From the keyboard the popup menu is Shift+F10's (and the Menu key's), for the record under the
// cursor; F10 alone is the action bar's.
TEST_F(Container, ShiftF10AsksForTheContextMenuWithTheCursoredRecord) {
  auto* first = fill(3);
  QTableView* v = rightPane();
  v->setFocus();
  v->selectionModel()->setCurrentIndex(v->model()->index(1, 2), QItemSelectionModel::NoUpdate);
  noted.clear();
  QTest::keyClick(v, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_EQ(noted.back().code, CN_CONTEXTMENU);
  EXPECT_EQ(noted.back().mp2, reinterpret_cast<PMINIRECORDCORE>(first)->preccNextRecord);
  noted.clear();
  QTest::keyClick(v, Qt::Key_F10);
  for (const auto& n : noted)
    EXPECT_NE(n.code, CN_CONTEXTMENU) << "F10 without Shift";
}

}  // namespace

namespace {

// Counts the pixels of a cell that differ from its background: the text drawn there.
int inkIn(const QImage& shot, const QRect& cell) {
  const QColor background = shot.pixelColor(cell.left() + 1, cell.top() + 1);
  int ink = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (shot.pixelColor(x, y) != background) ++ink;
  return ink;
}

TEST_F(Container, VisibleRowsPaintTheirTextsRightAligned) {
  auto* first = fill(3);
  static const char* const longer = "1,234,567.89";
  first->texts[2] = longer;
  QTableView* v = rightPane();
  v->setColumnWidth(2, 240);
  const QImage shot = v->viewport()->grab().toImage();
  const QRect cell = v->visualRect(v->model()->index(0, 2)).adjusted(1, 1, -2, -2);
  const QRect leftHalf(cell.left() + 3, cell.top(), cell.width() / 3, cell.height());
  const QRect rightHalf(cell.right() - cell.width() / 3, cell.top(), cell.width() / 3,
                        cell.height());
  EXPECT_GT(inkIn(shot, rightHalf), 0) << "a right-aligned amount ends at the right";
  EXPECT_EQ(inkIn(shot, leftHalf), 0) << "and leaves the left of a wide column empty";
}

}  // namespace

namespace {

// A column with CFA_SEPARATOR has a line down its right edge over the whole pane; one without
// has none, and rows are not ruled.
TEST_F(Container, SeparatorsFollowEachColumnsFlag) {
  fill(3);
  PFIELDINFO fourth = secondColumn->pNextFieldInfo->pNextFieldInfo;
  fourth->flData &= ~CFA_SEPARATOR;
  WinSendMsg(cnr, CM_INVALIDATEDETAILFIELDINFO, nullptr, nullptr);
  QTableView* v = rightPane();
  const QImage shot = v->viewport()->grab().toImage();
  const int belowRows = v->rowViewportPosition(2) + v->rowHeight(2) + 4;
  ASSERT_LT(belowRows, shot.height());
  const QColor background = shot.pixelColor(v->columnViewportPosition(2) + 5, belowRows);
  const auto rightEdge = [&](int column) {
    return v->columnViewportPosition(column) + v->columnWidth(column) - 1;
  };
  EXPECT_NE(shot.pixelColor(rightEdge(2), belowRows), background) << "third column: separator";
  EXPECT_NE(shot.pixelColor(rightEdge(2), 1), background) << "from the top of the pane";
  EXPECT_EQ(shot.pixelColor(rightEdge(3), belowRows), background) << "fourth column: none";
  const int betweenRows = v->rowViewportPosition(0) + v->rowHeight(0) - 1;
  EXPECT_EQ(shot.pixelColor(v->columnViewportPosition(2) + 2, betweenRows), background)
      << "rows are not ruled";
}

}  // namespace

namespace {

// While its owner rewrites or frees the texts its records point at, the container is disabled,
// and neither a paint nor a query nor a column measure reads them; enabled again, it shows the
// texts as they then stand.
TEST_F(Container, DisabledContainerReadsNoRecordText) {
  auto* first = fill(2);
  QTableView* v = rightPane();
  const QRect cell = v->visualRect(v->model()->index(0, 2)).adjusted(1, 1, -2, -2);
  ASSERT_GT(inkIn(v->viewport()->grab().toImage(), cell), 0) << "an enabled row shows its text";

  ASSERT_TRUE(WinEnableWindow(cnr, FALSE));
  // The text goes away behind the records' backs, as a truncated schedule's lines do.
  auto freed = std::make_unique<char[]>(16);
  std::strcpy(freed.get(), "gone");
  first->texts[2] = freed.get();
  freed.reset();
  EXPECT_EQ(shown(0, 2), "");
  EXPECT_EQ(inkIn(v->viewport()->grab().toImage(), cell), 0) << "nothing of the row is painted";
  CNRINFO info{};
  info.cb = sizeof info;
  info.xVertSplitbar = 150;
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_XVERTSPLITBAR))))
      << "laying out the columns again measures no text";

  static const char* const rebuilt = "300.00";
  first->texts[2] = rebuilt;
  ASSERT_TRUE(WinEnableWindow(cnr, TRUE));
  EXPECT_EQ(shown(0, 2), "300.00");
  EXPECT_GT(inkIn(v->viewport()->grab().toImage(), cell), 0);
}

}  // namespace

namespace {

// A column without a width of its own is as wide as the texts it shows: those of the records
// inserted into it, and those a rebuild wrote in place, not only its title.
TEST_F(Container, AutomaticColumnsFollowTheTextsTheyShow) {
  QTableView* v = rightPane();
  const int titleOnly = v->columnWidth(6);
  auto* first = fill(3);
  static const char* const wide = "1,234,567,890.12";
  first->texts[6] = wide;
  ASSERT_TRUE(LONGFROMMR(WinSendMsg(cnr, CM_INVALIDATERECORD, nullptr,
                                    MPFROM2SHORT(0, CMA_NOREPOSITION | CMA_TEXTCHANGED))));
  const QFontMetrics fm(v->font());
  EXPECT_GT(v->columnWidth(6), titleOnly);
  EXPECT_GE(v->columnWidth(6), fm.horizontalAdvance(QString::fromLatin1(wide)));
  EXPECT_EQ(pane("leftPane")->columnWidth(0), 80) << "a column with its own width keeps it";
}

// Widths measured once are remembered by text, for the font they were measured in: the same
// texts in a larger font make the column wider again.
TEST_F(Container, AutomaticColumnsMeasureAgainInANewFont) {
  QTableView* v = rightPane();
  auto* first = fill(3);
  static const char* const wide = "1,234,567,890.12";
  first->texts[6] = wide;
  const auto invalidate = [this] {
    return LONGFROMMR(WinSendMsg(cnr, CM_INVALIDATERECORD, nullptr,
                                 MPFROM2SHORT(0, CMA_NOREPOSITION | CMA_TEXTCHANGED)));
  };
  ASSERT_TRUE(invalidate());
  const int small = v->columnWidth(6);
  char font[] = "24.Helv";
  ASSERT_TRUE(WinSetPresParam(cnr, PP_FONTNAMESIZE, sizeof font, font));
  ASSERT_TRUE(invalidate());
  const QFontMetrics fm(test::widgetOf(cnr)->font());
  EXPECT_GE(v->columnWidth(6), fm.horizontalAdvance(QString::fromLatin1(wide)));
  EXPECT_GT(v->columnWidth(6), small);
}

// The detail view reads as one table of every column, the left pane's too: the columns' titles
// head it, every cell's text is read from its record, and the selected records are its selected
// rows.
TEST_F(Container, AssistiveTechnologyReadsTheDetailViewAsATable) {
  auto* first = fill(3);
  QAccessibleInterface* cnrAccessible = QAccessible::queryAccessibleInterface(test::widgetOf(cnr));
  ASSERT_NE(cnrAccessible, nullptr);
  std::vector<QAccessibleInterface*> tables;
  std::vector<QAccessible::Role> parts;
  for (int i = 0; i < cnrAccessible->childCount(); ++i) {
    QAccessibleInterface* part = cnrAccessible->child(i);
    parts.push_back(part->role());
    for (int j = 0; part->role() == QAccessible::Splitter && j < part->childCount(); ++j)
      tables.push_back(part->child(j));
  }
  EXPECT_EQ(parts, (std::vector<QAccessible::Role>{QAccessible::StaticText, QAccessible::Splitter}))
      << "the title and the split pane; the separator line is left out";
  ASSERT_EQ(tables.size(), 1u) << "one table with every column; no split-bar handles";
  QAccessibleInterface* right = tables[0];
  ASSERT_EQ(right->object(), rightPane());
  ASSERT_EQ(right->role(), QAccessible::Table);
  auto* table = right->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 3);
  ASSERT_EQ(table->columnCount(), 7);
  const auto header = table->cellAt(0, 5)->tableCellInterface()->columnHeaderCells();
  ASSERT_EQ(header.size(), 1);
  EXPECT_EQ(header.front()->text(QAccessible::Name).toStdString(), "Sum of Interest");
  EXPECT_EQ(table->cellAt(2, 6)->text(QAccessible::Name).toStdString(), "r2c6");

  WinSendMsg(cnr, CM_SETRECORDEMPHASIS, first, MPFROM2SHORT(TRUE, CRA_SELECTED));
  EXPECT_EQ(table->selectedRows(), QList<int>{0});
  EXPECT_TRUE(table->cellAt(0, 2)->state().selected);
  EXPECT_FALSE(table->cellAt(1, 2)->state().selected);

  // A rebuild's new texts are read in place.
  texts[1][2] = "1,234.56";
  reinterpret_cast<ScheduleRecord*>(first->core.preccNextRecord)->texts[2] = texts[1][2].c_str();
  WinSendMsg(cnr, CM_INVALIDATERECORD, nullptr, MPFROM2SHORT(0, CMA_TEXTCHANGED));
  EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name).toStdString(), "1,234.56");
}

// A column with CFA_INVISIBLE is no part of the view: neither pane nor assistive technology shows
// it. Changing the attribute and invalidating the columns shows it again where it stands, and the
// records keep their selection and the cursor through the change.
TEST_F(Container, InvisibleColumnsAreLeftOutAndComeBackWithTheirSelection) {
  auto* first = fill(3);
  const auto column = [&](int k) {
    PFIELDINFO f = static_cast<PFIELDINFO>(
        WinSendMsg(cnr, CM_QUERYDETAILFIELDINFO, nullptr, MPFROMSHORT(CMA_FIRST)));
    for (int i = 0; i < k && f; ++i)
      f = static_cast<PFIELDINFO>(
          WinSendMsg(cnr, CM_QUERYDETAILFIELDINFO, f, MPFROMSHORT(CMA_NEXT)));
    return f;
  };
  const auto setInvisible = [&](std::initializer_list<int> columns, bool invisible) {
    for (int k : columns) {
      PFIELDINFO f = column(k);
      f->flData = invisible ? (f->flData | CFA_INVISIBLE) : (f->flData & ~CFA_INVISIBLE);
    }
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(cnr, CM_INVALIDATEDETAILFIELDINFO, nullptr, nullptr)));
  };
  const auto titles = [&] {
    std::vector<std::string> out;
    auto* table = QAccessible::queryAccessibleInterface(rightPane())->tableInterface();
    for (int c = 0; c < table->columnCount(); ++c)
      out.push_back(table->cellAt(0, c)
                        ->tableCellInterface()
                        ->columnHeaderCells()
                        .front()
                        ->text(QAccessible::Name)
                        .toStdString());
    return out;
  };
  auto* second = reinterpret_cast<ScheduleRecord*>(first->core.preccNextRecord);
  WinSendMsg(cnr, CM_SETRECORDEMPHASIS, second, MPFROM2SHORT(TRUE, CRA_SELECTED));
  rightPane()->selectionModel()->setCurrentIndex(rightPane()->model()->index(1, 2),
                                                 QItemSelectionModel::NoUpdate);

  setInvisible({3, 4}, true);
  EXPECT_EQ(titles(),
            (std::vector<std::string>{"Date", "Pmt No", "Payment", "Sum of Interest", "Balance"}));
  EXPECT_EQ(shown(1, 3).toStdString(), "r1c5");
  EXPECT_FALSE(pane("leftPane")->isColumnHidden(1)) << "the left pane still ends with Pmt No";
  EXPECT_TRUE(rightPane()->isColumnHidden(1));
  EXPECT_FALSE(rightPane()->isColumnHidden(2));
  EXPECT_TRUE(rightPane()->selectionModel()->isRowSelected(1));

  setInvisible({3, 4}, false);
  EXPECT_EQ(titles().size(), 7u);
  EXPECT_EQ(shown(1, 4).toStdString(), "r1c4");
  EXPECT_TRUE(rightPane()->selectionModel()->isRowSelected(1)) << "the selection shows again";
  EXPECT_FALSE(rightPane()->selectionModel()->isRowSelected(0));
  EXPECT_EQ(rightPane()->selectionModel()->currentIndex().row(), 1) << "the cursor stays";
  EXPECT_EQ(
      WinSendMsg(cnr, CM_QUERYRECORDEMPHASIS, recordOrder(CMA_FIRST), MPFROMSHORT(CRA_SELECTED)),
      static_cast<MRESULT>(second));
}

}  // namespace

namespace {

// A long container whose right pane is narrower than its columns: wherever the user goes down to
// its end, the last record shows whole in both panes, in the same row.
class LongContainer : public Container {
 protected:
  void SetUp() override {
    Container::SetUp();
    fill(kRecords);
    CNRINFO info{};
    info.cb = sizeof info;
    info.xVertSplitbar = 200;
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(cnr, CM_SETCNRINFO, &info, MPFROMLONG(CMA_XVERTSPLITBAR))));
    for (int c = 2; c < 7; ++c)
      rightPane()->setColumnWidth(c, 200);
    QApplication::processEvents();
  }
  // Where the last record stands in a pane, or why it does not show there whole.
  static std::string lastRecordIn(QTableView* v) {
    const int last = v->model()->rowCount() - 1;
    const int top = v->rowViewportPosition(last);
    const int bottom = top + v->rowHeight(last);
    if (top < 0 || bottom > v->viewport()->height())
      return "rows " + std::to_string(top) + " to " + std::to_string(bottom) + " of a viewport " +
             std::to_string(v->viewport()->height()) + " high";
    return "whole at " + std::to_string(top);
  }
  static constexpr int kRecords = 400;
};

TEST_F(LongContainer, EveryWayToTheEndShowsTheLastRecordInBothPanes) {
  QTableView* right = rightPane();
  QTableView* left = pane("leftPane");
  ASSERT_TRUE(right->horizontalScrollBar()->maximum() > 0) << "the right pane scrolls across";
  const struct {
    const char* way;
    std::function<void()> go;
  } ways[] = {
      {"End", [&] { QTest::keyClick(right, Qt::Key_End); }},
      {"Ctrl+End", [&] { QTest::keyClick(right, Qt::Key_End, Qt::ControlModifier); }},
      {"End in the left pane", [&] { QTest::keyClick(left, Qt::Key_End); }},
      {"End with the cursor on the last record, scrolled away from it",
       [&] {
         right->setCurrentIndex(right->model()->index(kRecords - 1, 2));
         right->scrollToTop();
         QTest::keyClick(right, Qt::Key_End);
       }},
      {"PageDown until it stops",
       [&] {
         for (int i = 0; i < kRecords; ++i)
           QTest::keyClick(right, Qt::Key_PageDown);
       }},
      {"the scroll bar dragged to its end",
       [&] {
         QScrollBar* bar = right->verticalScrollBar();
         bar->setSliderDown(true);
         bar->setSliderPosition(bar->maximum());
         bar->setSliderDown(false);
       }},
  };
  for (const auto& w : ways) {
    right->setFocus();
    right->scrollToTop();
    right->setCurrentIndex(right->model()->index(0, 2));
    w.go();
    QApplication::processEvents();
    const std::string inRight = lastRecordIn(right);
    EXPECT_EQ(inRight.rfind("whole at ", 0), 0u) << w.way << ": right pane " << inRight;
    EXPECT_EQ(lastRecordIn(left), inRight) << w.way << ": the left pane beside it";
  }
  QTest::keyClick(right, Qt::Key_End);
  QTest::keyClick(right, Qt::Key_Home);
  EXPECT_EQ(right->rowViewportPosition(0), 0) << "Home goes back to the first record";
  EXPECT_EQ(right->currentIndex().row(), 0);
}

// The column titles keep their look, and so their widths, whatever is selected and wherever
// the focus is.
TEST_F(Container, ColumnTitlesLookTheSameWithARowSelectedAndTheFocusInside) {
  fill(3);
  QTableView* left = pane("leftPane");
  const QImage before = left->horizontalHeader()->grab().toImage();
  rightPane()->setFocus();
  const QRect row1 = rightPane()->visualRect(rightPane()->model()->index(1, 2));
  QTest::mouseClick(rightPane()->viewport(), Qt::LeftButton, {}, row1.center());
  ASSERT_TRUE(rightPane()->selectionModel()->isRowSelected(1, {}));
  EXPECT_EQ(left->horizontalHeader()->grab().toImage(), before);
}

}  // namespace

namespace {

// While the container has the focus its cursored record is outlined, and nothing else changes.
TEST_F(Container, TheCursoredRecordIsOutlinedWhileTheContainerHasTheFocus) {
  fill(5);
  QTableView* v = rightPane();
  v->setCurrentIndex(v->model()->index(2, 3));
  v->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(v->hasFocus());
  const QImage focused = v->viewport()->grab().toImage();
  v->clearFocus();
  QApplication::processEvents();
  const QImage unfocused = v->viewport()->grab().toImage();
  const QRect row(0, v->rowViewportPosition(2), focused.width(), v->rowHeight(2));
  int outline = 0;
  int elsewhere = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x)
      if (focused.pixelColor(x, y) != unfocused.pixelColor(x, y))
        ++(row.contains(x, y) ? outline : elsewhere);
  EXPECT_GT(outline, v->columnWidth(2)) << "a line along the cursored row";
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace

namespace {

// A CFA_FIGURE column shows its records' figures, written with the point and the comma, in the
// marks the container was given: to the eye, to assistive technology and in the width it
// measures, exactly as a column holding those texts would. The records' texts stay as they are,
// and a column without the flag, or a container given no marks, shows them unchanged.
class FigureColumn : public Container {
 protected:
  struct Look {
    QString amount;
    QString wide;
    QString plainColumn;
    QString accessible;
    int width;
    QImage cells;
  };
  void SetUp() override {
    Container::SetUp();
    first = fill(3);
    figure = secondColumn->pNextFieldInfo;
    figure->flData |= CFA_FIGURE;
    WinSendMsg(cnr, CM_INVALIDATEDETAILFIELDINFO, nullptr, nullptr);
    setTexts("1,776.98", "1,234,567,890.12", "Range Err");
  }
  void setTexts(const std::string& amount, const std::string& wide, const std::string& error) {
    texts[0][2] = amount;
    texts[1][2] = wide;
    texts[2][2] = error;
    texts[0][4] = "1,776.98";
    auto* r = first;
    for (int row = 0; row < 3;
         ++row, r = reinterpret_cast<ScheduleRecord*>(r->core.preccNextRecord))
      for (int c : {2, 4})
        r->texts[c] = texts[row][c].c_str();
    WinSendMsg(cnr, CM_INVALIDATERECORD, nullptr, MPFROM2SHORT(0, CMA_TEXTCHANGED));
  }
  Look look() {
    QTableView* v = rightPane();
    auto* table = QAccessible::queryAccessibleInterface(v)->tableInterface();
    const QRect cells = v->visualRect(v->model()->index(0, 2))
                            .united(v->visualRect(v->model()->index(2, 2)))
                            .adjusted(1, 1, -2, -2);
    return {shown(0, 2),       shown(1, 2),
            shown(0, 4),       table->cellAt(0, 2)->text(QAccessible::Name),
            v->columnWidth(2), v->viewport()->grab().toImage().copy(cells)};
  }

  ScheduleRecord* first = nullptr;
  PFIELDINFO figure = nullptr;
};

TEST_F(FigureColumn, ShowsTheFiguresInTheMarksGiven) {
  struct Case {
    const char* language;
    bool send;
    char decimal;
    char group;
    const char* amount;
    const char* wide;
  };
  const Case cases[] = {
      {"German", true, ',', '.', "1.776,98", "1.234.567.890,12"},
      {"French", true, ',', ' ', "1 776,98", "1 234 567 890,12"},
      {"English", true, '.', ',', "1,776.98", "1,234,567,890.12"},
      {"no marks", false, 0, 0, "1,776.98", "1,234,567,890.12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    setTexts("1,776.98", "1,234,567,890.12", "Range Err");
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(
        cnr, CM_SETFIGUREMARKS, c.send ? MPFROM2SHORT(c.decimal, c.group) : nullptr, nullptr)));
    const Look marked = look();
    EXPECT_EQ(marked.amount.toStdString(), c.amount);
    EXPECT_EQ(marked.wide.toStdString(), c.wide);
    EXPECT_EQ(marked.accessible.toStdString(), c.amount);
    EXPECT_EQ(shown(2, 2), "Range Err");
    EXPECT_EQ(marked.plainColumn, "1,776.98") << "a column without the flag";
    EXPECT_STREQ(first->texts[2], "1,776.98") << "the record's text is not touched";

    // The same texts written in those marks, shown as they are.
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(cnr, CM_SETFIGUREMARKS, nullptr, nullptr)));
    setTexts(c.amount, c.wide, "Range Err");
    const Look written = look();
    EXPECT_EQ(marked.width, written.width);
    EXPECT_EQ(marked.cells, written.cells) << "painted as the written texts are";
  }
}

TEST_F(FigureColumn, MarksThatCannotBeToldApartAreRefused) {
  ASSERT_TRUE(LONGFROMMR(WinSendMsg(cnr, CM_SETFIGUREMARKS, MPFROM2SHORT(',', '.'), nullptr)));
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(cnr, CM_SETFIGUREMARKS, MPFROM2SHORT(',', ','), nullptr)));
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(cnr, CM_SETFIGUREMARKS, MPFROM2SHORT(0xA0, ','), nullptr)));
  EXPECT_EQ(shown(0, 2), "1.776,98") << "a refused message keeps the marks given before";
}

}  // namespace
