// Figures in the language of the module: the French and German pages show and read amounts and
// rates with their own marks, typed with real keys, while the loan keeps the figure itself.
#include <QTest>
#include <string>
#include <vector>

#include "engine/loan.h"
#include "page_fixture.h"
#include "platform/win/alarm.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "ui/figure_marks.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "worksheets/affordability_worksheet.h"

namespace {

struct MarksCase {
  const char* english;
  FigureMarks marks;
  const char* local;
};

const MarksCase kMarksCases[] = {
    {"320,000.00", {'.', ','}, "320,000.00"}, {"320,000.00", {',', '.'}, "320.000,00"},
    {"320,000.00", {',', ' '}, "320 000,00"}, {"$1,234,567.8", {',', '.'}, "$1.234.567,8"},
    {"6.875", {',', ' '}, "6,875"},
};

TEST(FigureMarks, TextsGoBothWays) {
  for (const auto& c : kMarksCases) {
    EXPECT_EQ(LocalFigureText(c.english, c.marks), c.local) << c.local;
    EXPECT_EQ(EnglishFigureText(c.local, c.marks), c.english) << c.local;
  }
  // A point in French figures is no mark of theirs: it reads as no figure character.
  EXPECT_EQ(EnglishFigureText("6.875", {',', ' '}), "6?875");
}

// The program started in the module that the parameter's switch names, on its calculator page.
class ModuleFigures : public test::PageTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(startReady({GetParam()}));
    dispatchPosted();
    dlg = page(PAGE_CALCULATOR);
    ASSERT_NE(dlg, NULLHANDLE);
    turnTo(PAGE_CALCULATOR);
  }
  // The keys typed into the field; the focus stays there.
  void typeKeys(USHORT id, const char* keys) {
    WinSetFocus(HWND_DESKTOP, item(id));
    QTest::keyClicks(test::inputWidgetOf(item(id)), keys);
    dispatchPosted();
  }
  Loan& loan() { return *ctx().documents.loan; }
};

struct TypedFigureCase {
  const char* language;
  USHORT field;
  const char* typed;
  double stored;
  const char* shown;
};

const TypedFigureCase kTypedFigureCases[] = {
    {"/g", IDC_AMOUNT, "320.000,00", 320000, "320.000,00"},
    {"/g", IDC_AMOUNT, "1234,5", 1234.5, "1.234,50"},
    {"/g", IDC_RATE, "6,875", 6.875, "6,875"},
    {"/g", IDC_PAYMENT, "2.100,5", 2100.5, "2.100,50"},
    {"/f", IDC_AMOUNT, "320 000,00", 320000, "320 000,00"},
    {"/f", IDC_RATE, "6,875", 6.875, "6,875"},
    {"/e", IDC_AMOUNT, "320,000.00", 320000, "320,000.00"},
    {"/e", IDC_RATE, "6.875", 6.875, "6.875"},
};

TEST_P(ModuleFigures, ThePageReadsAndShowsFiguresInTheModulesWay) {
  for (const auto& c : kTypedFigureCases) {
    if (std::string(c.language) != GetParam()) continue;
    typeInto(c.field, c.typed);
    const double figure = c.field == IDC_AMOUNT ? loan().amount
                          : c.field == IDC_RATE ? loan().annualRate
                                                : loan().payment;
    EXPECT_DOUBLE_EQ(figure, c.stored) << c.language << " " << c.typed;
    EXPECT_EQ(text(c.field), c.shown) << c.language << " " << c.typed;
    EXPECT_TRUE(alarms.empty()) << c.language << " " << c.typed;
  }
}

TEST_P(ModuleFigures, TheOtherDecimalMarkIsRefusedWithItsReason) {
  struct Case {
    const char* language;
    USHORT field;
    const char* typed;
    const char* kept;
    const char* reason;
  };
  const Case cases[] = {
      {"/g", IDC_RATE, "6.", "6", "Dezimalstellen mit dem Komma trennen."},
      {"/f", IDC_RATE, "6.", "6",
       "Utilisez la virgule pour les d\xc3\xa9"
       "cimales."},
      {"/f", IDC_AMOUNT, "1.", "1",
       "Utilisez la virgule pour les d\xc3\xa9"
       "cimales."},
      {"/g", IDC_AMOUNT, "1,5,", "1,5", "Eine Zahl hat nur ein Komma."},
  };
  for (const auto& c : cases) {
    if (std::string(c.language) != GetParam()) continue;
    alarms.clear();
    WinSetWindowText(item(c.field), "");
    typeKeys(c.field, c.typed);
    EXPECT_EQ(text(c.field), c.kept) << c.language << " " << c.typed;
    EXPECT_EQ(pageStatus(), c.reason) << c.language << " " << c.typed;
    EXPECT_EQ(alarms, std::vector<ULONG>{WA_WARNING}) << c.language << " " << c.typed;
    QTest::keyClick(test::inputWidgetOf(item(c.field)), Qt::Key_Tab);
    dispatchPosted();
  }
}

TEST_P(ModuleFigures, TheQualifyPageReadsItsModulesFigures) {
  struct Case {
    const char* language;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"/e", "5,000.5", "5,000.50"}, {"/f", "5 000,5", "5 000,50"}, {"/g", "5.000,5", "5.000,50"}};
  dlg = page(PAGE_QUALIFY);
  ASSERT_NE(dlg, NULLHANDLE);
  turnTo(PAGE_QUALIFY);
  for (const auto& c : cases) {
    if (std::string(c.language) != GetParam()) continue;
    typeInto(IDC_HUSBAND_INCOME, c.typed);
    EXPECT_DOUBLE_EQ(affordability().record().husbandIncome, 5000.5) << c.typed;
    EXPECT_EQ(text(IDC_HUSBAND_INCOME), c.shown);
    EXPECT_TRUE(alarms.empty()) << c.typed;
  }
}

TEST_P(ModuleFigures, TheVulnerabilityPageReadsAndShowsItsModulesFigures) {
  struct Case {
    const char* language;
    const char* typed;
    const char* shown;
    const char* committed;
  };
  const Case cases[] = {{"/e", "1,000.5", "1,000.50", "30.00"},
                        {"/f", "1 000,5", "1 000,50", "30,00"},
                        {"/g", "1.000,5", "1.000,50", "30,00"}};
  dlg = page(PAGE_VULNERABILITY);
  ASSERT_NE(dlg, NULLHANDLE);
  turnTo(PAGE_VULNERABILITY);
  for (const auto& c : cases) {
    if (std::string(c.language) != GetParam()) continue;
    typeInto(IDC_CASH, c.typed);
    EXPECT_DOUBLE_EQ(vulnerability().record().cash, 1000.5) << c.typed;
    EXPECT_EQ(text(IDC_CASH), c.shown);
    typeInto(IDC_BILL_PAYMENTS, "600");
    typeInto(IDC_DISPOSABLE_INCOME, "2000");
    EXPECT_EQ(text(IDC_PERCENT_COMMITTED), c.committed);
    EXPECT_TRUE(alarms.empty()) << c.typed;
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleFigures, ::testing::Values("/e", "/f", "/g"),
                         [](const auto& info) { return std::string(1, info.param[1]); });

}  // namespace
