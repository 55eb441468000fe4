// The pages' keyboard use in the running program: F1 on any field shows the page's help panel,
// and the buttons' mnemonics reach them from inside the number fields.
#include <QApplication>
#include <QTest>

#include "page_fixture.h"
#include "platform/help/help_window.h"
#include "ui/page_index.h"

namespace {

using PageKeyboard = test::PageTest;

pm::HelpWindow* shownHelp() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = dynamic_cast<pm::HelpWindow*>(w); h && h->isVisible()) return h;
  return nullptr;
}

struct HelpCase {
  ULONG page;
  USHORT field;
  USHORT panel;
};

const HelpCase kHelpCases[] = {
    {PAGE_CALCULATOR, IDC_AMOUNT, DLG_CALCULATOR},
    {PAGE_CALCULATOR, IDC_RATE, DLG_CALCULATOR},
    {PAGE_CALCULATOR, IDC_LOAN_DAY, DLG_CALCULATOR},
    {PAGE_CALCULATOR, IDC_DESCRIPTION, DLG_CALCULATOR},
    {PAGE_SETTINGS, IDC_COMPOUNDING, DLG_SETTINGS},
    {PAGE_SETTINGS, IDC_NAMED_SETTINGS, DLG_SETTINGS},
    {PAGE_QUALIFY, IDC_HUSBAND_INCOME, DLG_QUALIFY},
    {PAGE_QUALIFY, IDC_HOUSING_RATIO, DLG_QUALIFY},
    {PAGE_QUALIFY, IDC_QUALIFY_YEARS, DLG_QUALIFY},
    {PAGE_VULNERABILITY, IDC_CASH, DLG_VULNERABILITY},
    {PAGE_VULNERABILITY, IDC_THRESHOLD3, DLG_VULNERABILITY},
};

TEST_F(PageKeyboard, F1OnAnyFieldShowsThePagesHelp) {
  ASSERT_TRUE(startReady());
  if (!program->helpInstance()) GTEST_SKIP() << "no help library installed";
  for (const auto& c : kHelpCases) {
    turnTo(c.page);
    dlg = page(c.page);
    WinSetFocus(HWND_DESKTOP, item(c.field));
    QTest::keyClick(test::inputWidgetOf(item(c.field)), Qt::Key_F1);
    dispatchPosted();
    pm::HelpWindow* help = shownHelp();
    ASSERT_NE(help, nullptr) << c.field;
    EXPECT_EQ(help->currentPanel(), c.panel) << c.field;
    help->hide();
  }
}

TEST_F(PageKeyboard, MnemonicsReachTheButtonsFromTheNumberFields) {
  open(PAGE_QUALIFY);
  typeInto(IDC_HUSBAND_INCOME, "4000");
  WinSetFocus(HWND_DESKTOP, item(IDC_WIFE_INCOME));
  QTest::keyClick(test::inputWidgetOf(item(IDC_WIFE_INCOME)), Qt::Key_C, Qt::AltModifier);
  dispatchPosted();
  EXPECT_EQ(text(IDC_HUSBAND_INCOME), "0.00") << "Alt+C is \"~Clear\"";
  EXPECT_TRUE(alarms.empty()) << "and no typing";
}

}  // namespace
