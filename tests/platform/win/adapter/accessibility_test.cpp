// What assistive technology reads of the layer's windows, asked in process through Qt
// Accessibility, the way the AT-SPI bridge asks.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/help/help_manager.h"
#include "platform/help/help_window.h"
#include "platform/resource/resource_access.h"
#include "platform/win/accessibility.h"
#include "platform/win/accessible_widgets.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/focus_ring.h"
#include "platform/win/frame_window.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_errors.h"
#include "platform/win/spin_button.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"
#include "platform/win/window.h"
#include "qt_fixture.h"

namespace {

constexpr USHORT kHelpTable = 4096;
const std::vector<USHORT> kTemplates = {100, 200, 400,  500,  600,  700,
                                        800, 900, 1000, 1100, 1200, 1300};

// What a reader hears of one control: role, name, description, text, the label that the
// "labelled by" relation points at, and states.
constexpr int kReadOnly = 1;
constexpr int kLeftOut = 2;  // not among the dialog's children (frames and rectangles)
struct Heard {
  USHORT dialog;
  std::size_t index;  // in the template
  QAccessible::Role role;
  const char* name;
  const char* description;
  const char* text;
  const char* labelledBy;
  int flags;
};

// Every control of every template. Fields are named by the text to their left, with the column
// heading above (month, day, year), else by the button whose field they are ("Amount"), else by
// their help panel's title ("Qualify page"); frames and empty group boxes are left out.
const Heard kHeard[] = {
    {100, 0, QAccessible::Graphic, "", "", "", "", kLeftOut},
    {100, 1, QAccessible::StaticText, "Description:", "", "", "", kReadOnly},
    {100, 2, QAccessible::EditableText, "Description:", "", "", "Description:", 0},
    {100, 3, QAccessible::StaticText, "Date of Loan:", "", "", "", kReadOnly},
    {100, 4, QAccessible::StaticText, "Date Pmts Starts:", "", "", "", kReadOnly},
    {100, 5, QAccessible::SpinBox, "Date of Loan: Month", "", "Jan", "Date of Loan:", 0},
    {100, 6, QAccessible::SpinBox, "Date of Loan: Day", "", "", "", 0},
    {100, 7, QAccessible::SpinBox, "Date of Loan: Year", "", "", "", 0},
    {100, 8, QAccessible::SpinBox, "Date Pmts Starts: Month", "", "Jan", "Date Pmts Starts:", 0},
    {100, 9, QAccessible::SpinBox, "Date Pmts Starts: Day", "", "", "", 0},
    {100, 10, QAccessible::SpinBox, "Date Pmts Starts: Year", "", "", "", 0},
    {100, 11, QAccessible::StaticText, "Month", "", "", "", kReadOnly},
    {100, 12, QAccessible::StaticText, "Day", "", "", "", kReadOnly},
    {100, 13, QAccessible::StaticText, "Year", "", "", "", kReadOnly},
    // The period's label is now its solve button: the spin buttons read as their headings.
    {100, 14, QAccessible::SpinBox, "Years", "", "", "Years", 0},
    {100, 15, QAccessible::SpinBox, "Months", "", "", "Months", 0},
    {100, 16, QAccessible::StaticText, "Months", "", "", "", kReadOnly},
    {100, 17, QAccessible::StaticText, "Years", "", "", "", kReadOnly},
    {100, 18, QAccessible::EditableText, "Amount", "", "", "", 0},
    {100, 19, QAccessible::EditableText, "Interest Rate", "", "", "", 0},
    {100, 20, QAccessible::StaticText, "Effective", "", "", "", kReadOnly},
    {100, 21, QAccessible::StaticText, "APR", "", "", "", kReadOnly},
    {100, 22, QAccessible::EditableText, "Interest", "", "", "", kReadOnly},
    {100, 23, QAccessible::EditableText, "Payment", "", "", "", 0},
    {100, 24, QAccessible::EditableText, "Balloon", "", "", "", 0},
    {100, 25, QAccessible::Button, "Clear", "", "", "", 0},
    {100, 26, QAccessible::Button, "Reset Dates", "", "", "", 0},
    {100, 27, QAccessible::Button, "Help", "", "", "", 0},
    {100, 28, QAccessible::Button, "Finance Period", "", "", "", 0},
    {100, 29, QAccessible::Button, "Amount", "", "", "", 0},
    {100, 30, QAccessible::Button, "Interest Rate", "", "", "", 0},
    {100, 31, QAccessible::Button, "Interest", "", "", "", 0},
    {100, 32, QAccessible::Button, "Payment", "", "", "", 0},
    {100, 33, QAccessible::Button, "Balloon", "", "", "", 0},
    {200, 0, QAccessible::Graphic, "", "", "", "", kLeftOut},
    {200, 1, QAccessible::Graphic, "", "", "", "", kLeftOut},
    {200, 2, QAccessible::Graphic, "", "", "", "", kLeftOut},
    {200, 3, QAccessible::StaticText, "Copyright (C) 2026 the Kavro developers", "", "", "",
     kReadOnly},
    {200, 4, QAccessible::StaticText, "Kavro, the loan calculator", "", "", "", kReadOnly},
    {200, 5, QAccessible::StaticText, "Version 1.0", "", "", "", kReadOnly},
    {200, 6, QAccessible::Button, "Ok", "", "", "", 0},
    {200, 7, QAccessible::StaticText, "All rights reserved.", "", "", "", kReadOnly},
    {200, 8, QAccessible::Graphic, "", "", "", "", kLeftOut},
    {400, 0, QAccessible::List, "Select the Printer (CUPS Queue)", "", "", "", 0},
    {400, 1, QAccessible::Button, "Save", "", "", "", 0},
    {400, 2, QAccessible::Button, "Undo", "", "", "", 0},
    {400, 3, QAccessible::Button, "Job properties...", "", "", "", 0},
    {400, 4, QAccessible::Button, "Help", "", "", "", 0},
    {400, 5, QAccessible::StaticText, "Select the Printer (CUPS Queue)", "", "", "", kReadOnly},
    {500, 0, QAccessible::StaticText, "Calculator Settings", "", "", "", kReadOnly},
    {500, 1, QAccessible::StaticText, "Named Settings:", "", "", "", kReadOnly},
    {500, 2, QAccessible::ComboBox, "Named Settings:", "", "", "Named Settings:", 0},
    {500, 3, QAccessible::StaticText, "Amortization Method:", "", "", "", kReadOnly},
    {500, 4, QAccessible::ComboBox, "Amortization Method:", "", "", "Amortization Method:", 0},
    {500, 5, QAccessible::StaticText, "Compounding Method:", "", "", "", kReadOnly},
    {500, 6, QAccessible::ComboBox, "Compounding Method:", "", "", "Compounding Method:", 0},
    {500, 7, QAccessible::StaticText, "Payment Method:", "", "", "", kReadOnly},
    {500, 8, QAccessible::ComboBox, "Payment Method:", "", "", "Payment Method:", 0},
    {500, 9, QAccessible::StaticText, "Days Per Year:", "", "", "", kReadOnly},
    {500, 10, QAccessible::ComboBox, "Days Per Year:", "", "", "Days Per Year:", 0},
    {500, 11, QAccessible::StaticText, "Rounding Method:", "", "", "", kReadOnly},
    {500, 12, QAccessible::ComboBox, "Rounding Method:", "", "", "Rounding Method:", 0},
    {500, 13, QAccessible::StaticText, "Odd Days Interest:", "", "", "", kReadOnly},
    {500, 14, QAccessible::ComboBox, "Odd Days Interest:", "", "", "Odd Days Interest:", 0},
    {500, 15, QAccessible::StaticText, "Date Format:", "", "", "", kReadOnly},
    {500, 16, QAccessible::ComboBox, "Date Format:", "", "", "Date Format:", 0},
    {500, 17, QAccessible::Button, "Help", "", "", "", 0},
    {600, 0, QAccessible::StaticText, "Payments", "", "", "", kReadOnly},
    {600, 1, QAccessible::Grouping, "Payment Computation", "", "", "", 0},
    {600, 2, QAccessible::RadioButton, "Payment X 1", "Payment Computation", "", "", 0},
    {600, 3, QAccessible::RadioButton, "Payment X 2", "Payment Computation", "", "", 0},
    {600, 4, QAccessible::RadioButton, "Payment X 3", "Payment Computation", "", "", 0},
    {600, 5, QAccessible::RadioButton, "Entered Value", "Payment Computation", "", "", 0},
    {600, 6, QAccessible::EditableText, "Entered Value", "Payment Computation", "", "", 0},
    {600, 7, QAccessible::StaticText, "Extra Amount", "", "", "", kReadOnly},
    {600, 8, QAccessible::EditableText, "Extra Amount", "", "", "Extra Amount", 0},
    {600, 9, QAccessible::StaticText, "Late Charges", "", "", "", kReadOnly},
    {600, 10, QAccessible::EditableText, "Late Charges", "", "", "Late Charges", 0},
    {600, 11, QAccessible::CheckBox, "This payment and every later one", "", "", "", 0},
    {600, 12, QAccessible::Button, "Ok", "", "", "", 0},
    {600, 13, QAccessible::Button, "Cancel", "", "", "", 0},
    {600, 14, QAccessible::Button, "Help", "", "", "", 0},
    {700, 0, QAccessible::StaticText, "Use this setup to print without the printer driver.", "", "",
     "", kReadOnly},
    {700, 1, QAccessible::Grouping, "Without the printer driver:", "", "", "", 0},
    {700, 2, QAccessible::StaticText, "Use the Printer Driver?", "", "", "", kReadOnly},
    {700, 3, QAccessible::CheckBox, "Yes", "Use the Printer Driver?", "", "", 0},
    {700, 4, QAccessible::StaticText, "Line Printer (LPTx)", "", "", "", kReadOnly},
    {700, 5, QAccessible::SpinBox, "Line Printer (LPTx)", "Without the printer driver:, (1,2,3)",
     "", "Line Printer (LPTx)", 0},
    {700, 6, QAccessible::StaticText, "Lines Per Page", "", "", "", kReadOnly},
    {700, 7, QAccessible::SpinBox, "Lines Per Page", "Without the printer driver:, (40-88)", "",
     "Lines Per Page", 0},
    {700, 8, QAccessible::StaticText, "Shift Right (Chars)", "", "", "", kReadOnly},
    {700, 9, QAccessible::SpinBox, "Shift Right (Chars)", "Without the printer driver:, (0-30)", "",
     "Shift Right (Chars)", 0},
    {700, 10, QAccessible::StaticText, "Printer Setup String:", "", "", "", kReadOnly},
    {700, 11, QAccessible::EditableText, "Printer Setup String:", "Without the printer driver:", "",
     "Printer Setup String:", 0},
    {700, 12, QAccessible::Button, "Save", "", "", "", 0},
    {700, 13, QAccessible::Button, "Undo", "", "", "", 0},
    {700, 14, QAccessible::Button, "Defaults", "", "", "", 0},
    {700, 15, QAccessible::Button, "Help", "", "", "", 0},
    {700, 16, QAccessible::StaticText, "(1,2,3)", "", "", "", kReadOnly},
    {700, 17, QAccessible::StaticText, "(40-88)", "", "", "", kReadOnly},
    {700, 18, QAccessible::StaticText, "(0-30)", "", "", "", kReadOnly},
    {800, 0, QAccessible::StaticText, "Specify Location To Store Files", "", "", "", kReadOnly},
    {800, 1, QAccessible::StaticText, "Enter Path Name:", "", "", "", kReadOnly},
    {800, 2, QAccessible::EditableText, "Enter Path Name:", "", "", "Enter Path Name:", 0},
    {800, 3, QAccessible::Button, "Save", "", "", "", 0},
    {800, 4, QAccessible::Button, "Undo", "", "", "", 0},
    {800, 5, QAccessible::Button, "Help", "", "", "", 0},
    {900, 0, QAccessible::StaticText, "Filename:", "", "", "", kReadOnly},
    {900, 1, QAccessible::EditableText, "Filename:", "", "", "Filename:", 0},
    {900, 2, QAccessible::StaticText, "Type of File:", "", "", "", kReadOnly},
    {900, 3, QAccessible::ComboBox, "Type of File:", "", "", "Type of File:", 0},
    {900, 4, QAccessible::StaticText, "Drive:", "", "", "", kReadOnly},
    {900, 5, QAccessible::ComboBox, "Drive:", "", "", "Drive:", 0},
    {900, 6, QAccessible::StaticText, "File:", "", "", "", kReadOnly},
    {900, 7, QAccessible::List, "File:", "", "", "", 0},
    {900, 8, QAccessible::StaticText, "Directory:", "", "", "", kReadOnly},
    {900, 9, QAccessible::List, "Directory:", "", "", "", 0},
    {900, 10, QAccessible::Button, "Ok", "", "", "", 0},
    {900, 11, QAccessible::Button, "Cancel", "", "", "", 0},
    {900, 12, QAccessible::Button, "Help", "", "", "", 0},
    {1000, 0, QAccessible::StaticText, "Name:", "", "", "", kReadOnly},
    {1000, 1, QAccessible::EditableText, "Name:", "", "", "Name:", 0},
    {1000, 2, QAccessible::Button, "Ok", "", "", "", 0},
    {1000, 3, QAccessible::Button, "Cancel", "", "", "", 0},
    {1100, 0, QAccessible::StaticText, "Specify How You Wish To Print Amortization Schedules", "",
     "", "", kReadOnly},
    {1100, 1, QAccessible::Grouping, "Print Amortization Format", "", "", "", 0},
    {1100, 2, QAccessible::RadioButton, "User Repayment Only", "Print Amortization Format", "", "",
     0},
    {1100, 3, QAccessible::RadioButton, "Original Loan Only", "Print Amortization Format", "", "",
     0},
    {1100, 4, QAccessible::RadioButton, "Both, side by side", "Print Amortization Format", "", "",
     0},
    {1100, 5, QAccessible::StaticText, "Font Size:", "", "", "", kReadOnly},
    {1100, 6, QAccessible::SpinBox, "Font Size:", "", "", "Font Size:", 0},
    {1100, 7, QAccessible::Button, "Save", "", "", "", 0},
    {1100, 8, QAccessible::Button, "Undo", "", "", "", 0},
    {1100, 9, QAccessible::Button, "Help", "", "", "", 0},
    {1200, 0, QAccessible::StaticText, "Mortgage Affordability Worksheet", "", "", "", kReadOnly},
    {1200, 1, QAccessible::Grouping, "Gross Monthly Income", "", "", "", 0},
    {1200, 2, QAccessible::StaticText, "Husband:", "", "", "", kReadOnly},
    {1200, 3, QAccessible::StaticText, "Wife:", "", "", "", kReadOnly},
    {1200, 4, QAccessible::EditableText, "Husband:", "Gross Monthly Income", "", "Husband:", 0},
    {1200, 5, QAccessible::EditableText, "Wife:", "Gross Monthly Income", "", "Wife:", 0},
    {1200, 6, QAccessible::EditableText, "Subtotal:", "Gross Monthly Income", "",
     "Subtotal:", kReadOnly},
    {1200, 7, QAccessible::StaticText, "Subtotal:", "", "", "", kReadOnly},
    {1200, 8, QAccessible::StaticText, "X", "", "", "", kReadOnly},
    {1200, 9, QAccessible::SpinBox, "Qualify page", "Gross Monthly Income", "", "", 0},
    {1200, 10, QAccessible::EditableText, "Qualify page", "Gross Monthly Income", "", "",
     kReadOnly},
    {1200, 11, QAccessible::StaticText, "=", "", "", "", kReadOnly},
    {1200, 12, QAccessible::Grouping, "Debt-to-Income Ratio", "", "", "", 0},
    {1200, 13, QAccessible::StaticText, "Gross Income:", "", "", "", kReadOnly},
    {1200, 14, QAccessible::EditableText, "Gross Income:", "Debt-to-Income Ratio", "",
     "Gross Income:", kReadOnly},
    {1200, 15, QAccessible::StaticText, "X", "", "", "", kReadOnly},
    {1200, 16, QAccessible::SpinBox, "Qualify page", "Debt-to-Income Ratio", "", "", 0},
    {1200, 17, QAccessible::StaticText, "=", "", "", "", kReadOnly},
    {1200, 18, QAccessible::EditableText, "Qualify page", "Debt-to-Income Ratio", "", "",
     kReadOnly},
    {1200, 19, QAccessible::StaticText, "Monthly payments except for housing:", "", "", "",
     kReadOnly},
    {1200, 20, QAccessible::ScrollBar, "Qualify page", "Debt-to-Income Ratio", "", "", 0},
    {1200, 21, QAccessible::EditableText, "Monthly payments except for housing:",
     "Debt-to-Income Ratio", "Car contract", "Monthly payments except for housing:", 0},
    {1200, 22, QAccessible::EditableText, "Qualify page", "Debt-to-Income Ratio", "", "", 0},
    {1200, 23, QAccessible::EditableText,
     "Monthly payments except for housing:", "Debt-to-Income Ratio", "Credit Cards", "", 0},
    {1200, 24, QAccessible::EditableText, "Qualify page", "Debt-to-Income Ratio", "", "", 0},
    {1200, 25, QAccessible::EditableText,
     "Monthly payments except for housing:", "Debt-to-Income Ratio", "Personal loan", "", 0},
    {1200, 26, QAccessible::EditableText, "Qualify page", "Debt-to-Income Ratio", "", "", 0},
    {1200, 27, QAccessible::EditableText, "Subtotal:", "Debt-to-Income Ratio", "",
     "Subtotal:", kReadOnly},
    {1200, 28, QAccessible::StaticText, "APR:", "", "", "", kReadOnly},
    {1200, 29, QAccessible::EditableText, "APR:", "", "", "APR:", 0},
    {1200, 30, QAccessible::StaticText, "Years:", "", "", "", kReadOnly},
    {1200, 31, QAccessible::EditableText, "Years:", "", "", "Years:", 0},
    {1200, 32, QAccessible::Button, "Clear", "", "", "", 0},
    {1200, 33, QAccessible::Button, "Help", "", "", "", 0},
    {1200, 34, QAccessible::StaticText, "Maximum pmt:", "", "", "", kReadOnly},
    {1200, 35, QAccessible::EditableText, "Maximum pmt:", "", "", "Maximum pmt:", kReadOnly},
    {1200, 36, QAccessible::StaticText, "Maximum Amount:", "", "", "", kReadOnly},
    {1200, 37, QAccessible::EditableText, "Maximum Amount:", "", "", "Maximum Amount:", kReadOnly},
    {1200, 38, QAccessible::StaticText, "Subtotal:", "", "", "", kReadOnly},
    {1300, 0, QAccessible::StaticText, "Financial Vulnerability Assessment", "", "", "", kReadOnly},
    {1300, 1, QAccessible::StaticText, "Test No. 1:", "", "", "", kReadOnly},
    {1300, 2, QAccessible::StaticText,
     "Percent of disposable Income committed to payments of Installments", "", "", "", kReadOnly},
    {1300, 3, QAccessible::StaticText, "Total monthly payments on bills", "", "", "", kReadOnly},
    {1300, 4, QAccessible::StaticText, "Disposable (after-tax) income", "", "", "", kReadOnly},
    {1300, 5, QAccessible::StaticText, "------------------------------", "", "", "", kReadOnly},
    {1300, 6, QAccessible::StaticText, "X 100 =", "", "", "", kReadOnly},
    {1300, 7, QAccessible::EditableText, "Total monthly payments on bills", "", "",
     "Total monthly payments on bills", 0},
    {1300, 8, QAccessible::EditableText, "Disposable (after-tax) income", "", "",
     "Disposable (after-tax) income", 0},
    {1300, 9, QAccessible::EditableText, "Vulnerability page", "", "", "", kReadOnly},
    {1300, 10, QAccessible::StaticText, "Score: Percent committed", "", "", "", kReadOnly},
    {1300, 11, QAccessible::StaticText, "Threshold", "", "", "", kReadOnly},
    {1300, 12, QAccessible::StaticText, "(-) more than threshold", "", "", "", kReadOnly},
    {1300, 13, QAccessible::StaticText, "(+) less than threshold", "", "", "", kReadOnly},
    {1300, 14, QAccessible::SpinBox, "Threshold", "", "", "Threshold", 0},
    {1300, 15, QAccessible::EditableText, "(-) more than threshold", "", "+",
     "(-) more than threshold", kReadOnly},
    {1300, 16, QAccessible::StaticText, "Test No. 2:", "", "", "", kReadOnly},
    {1300, 17, QAccessible::StaticText, "Time to pay off Installment debts", "", "", "", kReadOnly},
    {1300, 18, QAccessible::StaticText, "Remaining balances on debt", "", "", "", kReadOnly},
    {1300, 19, QAccessible::StaticText, "Amount paid each month", "", "", "", kReadOnly},
    {1300, 20, QAccessible::StaticText, "------------------------------", "", "", "", kReadOnly},
    {1300, 21, QAccessible::StaticText, "      =", "", "", "", kReadOnly},
    {1300, 22, QAccessible::EditableText, "Remaining balances on debt", "", "",
     "Remaining balances on debt", 0},
    {1300, 23, QAccessible::EditableText, "Amount paid each month", "", "",
     "Amount paid each month", 0},
    {1300, 24, QAccessible::EditableText, "Vulnerability page", "", "", "", kReadOnly},
    {1300, 25, QAccessible::StaticText, "Score: Number of months", "", "", "", kReadOnly},
    {1300, 26, QAccessible::StaticText, "(-) more than threshold", "", "", "", kReadOnly},
    {1300, 27, QAccessible::StaticText, "(+) less than threshold", "", "", "", kReadOnly},
    {1300, 28, QAccessible::StaticText, "Threshold", "", "", "", kReadOnly},
    {1300, 29, QAccessible::SpinBox, "Threshold", "", "", "Threshold", 0},
    {1300, 30, QAccessible::EditableText, "(-) more than threshold", "", "+",
     "(-) more than threshold", kReadOnly},
    {1300, 31, QAccessible::StaticText, "Test No. 3:", "", "", "", kReadOnly},
    {1300, 32, QAccessible::StaticText, "Quick cash availability", "", "", "", kReadOnly},
    {1300, 33, QAccessible::StaticText, "Score:", "", "", "", kReadOnly},
    {1300, 34, QAccessible::StaticText, "(-) less than threshold", "", "", "", kReadOnly},
    {1300, 35, QAccessible::StaticText, "(+) more than threshold", "", "", "", kReadOnly},
    {1300, 36, QAccessible::StaticText, "Amount of cash", "", "", "", kReadOnly},
    {1300, 37, QAccessible::StaticText, "Threshold", "", "", "", kReadOnly},
    {1300, 38, QAccessible::EditableText, "Amount of cash", "", "", "Amount of cash", 0},
    {1300, 39, QAccessible::EditableText, "(-) less than threshold", "", "+",
     "(-) less than threshold", kReadOnly},
    {1300, 40, QAccessible::SpinBox, "Threshold", "", "", "Threshold", 0},
    {1300, 41, QAccessible::StaticText, "Rating:", "", "", "", kReadOnly},
    {1300, 42, QAccessible::EditableText, "Rating:", "", "", "Rating:", kReadOnly},
    {1300, 43, QAccessible::Button, "Clear", "", "", "", 0},
    {1300, 44, QAccessible::Button, "Help", "", "", "", 0},
};

// A dialog's own name: its title, else its help panel's.
const std::pair<USHORT, const char*> kDialogNames[] = {
    {100, "Kavro"},         {200, "Kavro"},         {400, "Printing Options"},
    {500, "Kavro Options"}, {600, "Edit Payments"}, {700, "Printer Setup"},
    {800, "Files page"},    {900, "File Dialog"},   {1000, "Create Settings"},
    {1100, "Format page"},  {1200, "Qualify page"}, {1300, "Vulnerability page"},
};

QAccessibleInterface* accessibleOf(HWND hwnd) {
  return QAccessible::queryAccessibleInterface(test::widgetOf(hwnd));
}

std::string nameOf(QAccessibleInterface* a) {
  return a ? a->text(QAccessible::Name).toStdString() : "<none>";
}

std::string labelOf(QAccessibleInterface* a) {
  const auto relations = a->relations(QAccessible::Label);
  return relations.isEmpty() ? std::string() : nameOf(relations.front().first);
}

std::string textOf(QAccessibleInterface* a) {
  auto* t = a->textInterface();
  return t ? t->text(0, t->characterCount()).toStdString() : std::string();
}

class Accessibility : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    HELPINIT init{};
    init.cb = sizeof init;
    init.phtHelpTable = PMHELPTABLEFROMID(kHelpTable);
    init.hmodHelpTableModule = module();
    init.pszHelpLibraryName = const_cast<char*>("KAVROE.HLP");
    help = WinCreateHelpInstance(hab_, &init);
    ASSERT_NE(help, NULLHANDLE);
    ASSERT_EQ(init.ulReturnCode, NO_ERROR);
  }
  void TearDown() override {
    for (HWND w : made)
      WinDestroyWindow(w);
    WinDestroyHelpInstance(help);
    pm::setAnnouncementHook({});
    WindowFixture::TearDown();
  }
  // A dialog shown as the program shows it, its help instance serving it.
  HWND open(USHORT id) {
    const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, nullptr, module(), id, nullptr);
    EXPECT_NE(dlg, NULLHANDLE) << "dialog " << id;
    if (dlg) {
      WinAssociateHelpInstance(help, dlg);
      made.push_back(dlg);
    }
    return dlg;
  }
  HWND control(HWND dlg, std::size_t index) {
    const auto children = pm::findWindow(dlg)->children();
    return index < children.size() ? children[index] : NULLHANDLE;
  }

  HWND help = NULLHANDLE;
  std::vector<HWND> made;
};

TEST_F(Accessibility, EveryControlOfEveryTemplateReadsAsItsLabelsSay) {
  for (USHORT id : kTemplates) {
    const HWND dlg = open(id);
    ASSERT_NE(dlg, NULLHANDLE);
    QAccessibleInterface* frame = accessibleOf(dlg);
    ASSERT_NE(frame, nullptr);
    std::size_t rows = 0;
    for (const Heard& h : kHeard) {
      if (h.dialog != id) continue;
      ++rows;
      const std::string where =
          "dialog " + std::to_string(id) + " control " + std::to_string(h.index);
      QAccessibleInterface* a = accessibleOf(control(dlg, h.index));
      ASSERT_NE(a, nullptr) << where;
      EXPECT_EQ(a->role(), h.role) << where;
      EXPECT_EQ(nameOf(a), h.name) << where;
      EXPECT_EQ(a->text(QAccessible::Description).toStdString(), h.description) << where;
      EXPECT_EQ(textOf(a), h.text) << where;
      EXPECT_EQ(labelOf(a), h.labelledBy) << where;
      EXPECT_EQ(a->state().readOnly, (h.flags & kReadOnly) != 0) << where;
      EXPECT_FALSE(a->state().disabled) << where;
      EXPECT_EQ(frame->indexOfChild(a) < 0, (h.flags & kLeftOut) != 0) << where;
    }
    EXPECT_EQ(rows, pm::findWindow(dlg)->children().size())
        << "dialog " << id << " has rows for all";
  }
}

// Whatever a template holds: the dialog is named, and no child it lists is unnamed or a bare
// filler (a "client" without a role of its own).
TEST_F(Accessibility, NoTemplateShowsAnUnnamedControlOrAFiller) {
  for (const auto& [id, name] : kDialogNames) {
    const HWND dlg = open(id);
    ASSERT_NE(dlg, NULLHANDLE);
    QAccessibleInterface* frame = accessibleOf(dlg);
    EXPECT_EQ(frame->role(), QAccessible::Dialog) << "dialog " << id;
    EXPECT_EQ(nameOf(frame), name) << "dialog " << id;
    for (int i = 0; i < frame->childCount(); ++i) {
      QAccessibleInterface* c = frame->child(i);
      ASSERT_NE(c, nullptr);
      const std::string where = "dialog " + std::to_string(id) + " child " + std::to_string(i);
      EXPECT_NE(c->role(), QAccessible::Client) << where;
      EXPECT_FALSE(c->text(QAccessible::Name).trimmed().isEmpty()) << where;
      EXPECT_EQ(c->parent()->object(), frame->object()) << where;
      const bool hasParts = c->role() == QAccessible::ComboBox || c->role() == QAccessible::List ||
                            c->role() == QAccessible::ScrollBar;
      if (!hasParts) {
        EXPECT_EQ(c->childCount(), 0) << where << ": only lists and scroll bars have parts";
      }
    }
  }
}

// At start-up the pages are made before the help instance serves the frame: the fields no text
// labels get their names when it starts to.
TEST_F(Accessibility, FieldsWithoutLabelsAreNamedOnceHelpServesTheirWindow) {
  const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, nullptr, module(), 1200, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  made.push_back(dlg);
  const HWND ratio = WinWindowFromID(dlg, 1205);
  const HWND husband = WinWindowFromID(dlg, 1201);
  EXPECT_EQ(nameOf(accessibleOf(ratio)), "");
  EXPECT_EQ(nameOf(accessibleOf(husband)), "Husband:");
  ASSERT_TRUE(WinAssociateHelpInstance(help, dlg));
  EXPECT_EQ(nameOf(accessibleOf(ratio)), "Qualify page");
  EXPECT_EQ(nameOf(accessibleOf(husband)), "Husband:") << "a label still names its field";
}

TEST_F(Accessibility, ALabelGivenANewTextNamesItsFieldAnew) {
  const HWND dlg = open(100);
  ASSERT_NE(dlg, NULLHANDLE);
  WinSetWindowText(WinWindowFromID(dlg, 113), "Date of ~Contract:");
  EXPECT_EQ(nameOf(accessibleOf(WinWindowFromID(dlg, 103))), "Date of Contract: Month");
  EXPECT_EQ(nameOf(accessibleOf(WinWindowFromID(dlg, 105))), "Date of Contract: Year");
  EXPECT_EQ(nameOf(accessibleOf(WinWindowFromID(dlg, 122))), "Date Pmts Starts: Month");
}

TEST_F(Accessibility, DisabledControlsAreInsensitiveAndReadOnlyFieldsReadOnly) {
  const HWND dlg = open(100);
  ASSERT_NE(dlg, NULLHANDLE);
  const HWND amount = WinWindowFromID(dlg, 107);
  const HWND month = WinWindowFromID(dlg, 103);
  const HWND clear = WinWindowFromID(dlg, 102);
  for (HWND h : {amount, month, clear}) {
    EXPECT_FALSE(accessibleOf(h)->state().disabled) << nameOf(accessibleOf(h));
    WinEnableWindow(h, FALSE);
    EXPECT_TRUE(accessibleOf(h)->state().disabled) << nameOf(accessibleOf(h));
    WinEnableWindow(h, TRUE);
  }
  WinSendMsg(amount, EM_SETREADONLY, MPFROMSHORT(TRUE), nullptr);
  EXPECT_TRUE(accessibleOf(amount)->state().readOnly);
  WinSendMsg(amount, EM_SETREADONLY, MPFROMSHORT(FALSE), nullptr);
  EXPECT_FALSE(accessibleOf(amount)->state().readOnly);
}

// A screen reader or a voice-control tool sets a field's text for the user: the page must commit
// it as the user's entry, while a text the program sets is not an edit.
TEST_F(Accessibility, TextSetThroughAssistiveTechnologyIsTheUsersEdit) {
  const HWND dlg = open(100);
  ASSERT_NE(dlg, NULLHANDLE);
  const HWND amount = WinWindowFromID(dlg, 107);
  QAccessibleInterface* field = accessibleOf(amount);
  auto changed = [&] { return LONGFROMMR(WinSendMsg(amount, EM_QUERYCHANGED, nullptr, nullptr)); };
  EXPECT_FALSE(changed());
  field->setText(QAccessible::Value, "10000");
  EXPECT_EQ(textOf(field), "10000");
  EXPECT_TRUE(changed());
  EXPECT_FALSE(changed()) << "the query takes the change";
  ASSERT_NE(field->editableTextInterface(), nullptr);
  field->editableTextInterface()->replaceText(0, 5, "12500");
  EXPECT_TRUE(changed());
  WinSetWindowText(amount, "12,500.00");
  EXPECT_FALSE(changed()) << "the program's own text";
  WinSendMsg(amount, EM_SETTEXTLIMIT, MPFROMSHORT(4), nullptr);
  EXPECT_FALSE(changed()) << "a text cut to a new limit by the program";
}

std::vector<std::pair<USHORT, USHORT>> spinNotices;
MRESULT spinOwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL) spinNotices.emplace_back(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// One spin-button object: its value and limits, its text, the arrows as actions that the owner
// hears of as it hears of a click, and the same object whether the reader asks about the spin
// button or about the field inside it that has the focus.
TEST_F(Accessibility, SpinButtonIsOneObjectWithValueTextAndArrowActions) {
  const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, spinOwnerProc, module(), 1100, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  made.push_back(dlg);
  const HWND size = WinWindowFromID(dlg, 1105);
  WinSendMsg(size, SPBM_SETLIMITS, MPFROMLONG(14), MPFROMLONG(6));
  WinSendMsg(size, SPBM_SETCURRENTVALUE, MPFROMLONG(10), nullptr);
  QAccessibleInterface* spin = accessibleOf(size);
  ASSERT_EQ(spin->role(), QAccessible::SpinBox);
  EXPECT_EQ(spin->childCount(), 0);
  auto* value = spin->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 10);
  EXPECT_EQ(value->minimumValue().toInt(), 6);
  EXPECT_EQ(value->maximumValue().toInt(), 14);
  EXPECT_EQ(textOf(spin), "10");
  auto* actions = spin->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
  spinNotices.clear();
  actions->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(value->currentValue().toInt(), 11);
  EXPECT_EQ(spinNotices,
            (std::vector<std::pair<USHORT, USHORT>>{{1105, SPBN_UPARROW}, {1105, SPBN_ENDSPIN}}));
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(textOf(spin), "9");
  spinNotices.clear();
  value->setCurrentValue(13);
  EXPECT_EQ(textOf(spin), "13");
  EXPECT_EQ(spinNotices, (std::vector<std::pair<USHORT, USHORT>>{{1105, SPBN_CHANGE}}));
  value->setCurrentValue(40);
  EXPECT_EQ(value->currentValue().toInt(), 13) << "a value past the limits is refused";

  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(test::inputWidgetOf(size));
  EXPECT_EQ(field->role(), QAccessible::SpinBox);
  EXPECT_EQ(nameOf(field), "Font Size:");
  EXPECT_EQ(field->valueInterface()->currentValue().toInt(), 13);
  EXPECT_EQ(field->parent()->object(), test::widgetOf(dlg));
}

TEST_F(Accessibility, SpinButtonOfTextsReadsItsText) {
  const HWND dlg = open(100);
  ASSERT_NE(dlg, NULLHANDLE);
  const HWND month = WinWindowFromID(dlg, 103);
  static const char* months[] = {"Jan", "Feb", "Mar"};
  WinSendMsg(month, SPBM_SETARRAY, MPFROMP(months), MPFROMLONG(3));
  QAccessibleInterface* spin = accessibleOf(month);
  EXPECT_EQ(textOf(spin), "Jan");
  spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(textOf(spin), "Feb");
  EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 1);
  EXPECT_EQ(spin->valueInterface()->maximumValue().toInt(), 2);
}

// The message line: a read-only entry field with id 2 in the client of a frame.
struct StatusCase {
  const char* name;
  bool inClient;
  USHORT id;
  ULONG style;
  bool statusBar;
};
const StatusCase kStatusCases[] = {
    {"the message line", true, 2, WS_VISIBLE | ES_CENTER | ES_READONLY, true},
    {"a field the user types into", true, 2, WS_VISIBLE | ES_CENTER, false},
    {"another id", true, 3, WS_VISIBLE | ES_CENTER | ES_READONLY, false},
    {"a dialog's field", false, 2, WS_VISIBLE | ES_CENTER | ES_READONLY, false},
};

TEST_F(Accessibility, TheMessageLineIsAStatusBarWhoseNewTextsAreAnnounced) {
  WinRegisterClass(hab_, "TESTCLIENT", WinDefWindowProc, 0, 4);
  ULONG flags = 0;
  HWND client = NULLHANDLE;
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "TESTCLIENT", "Kavro", 0,
                                        NULLHANDLE, 0, &client);
  ASSERT_NE(frame, NULLHANDLE);
  made.push_back(frame);
  const HWND dlg = open(1000);
  for (const StatusCase& c : kStatusCases) {
    const HWND parent = c.inClient ? client : dlg;
    const HWND line = WinCreateWindow(parent, WC_ENTRYFIELD, "Please stand by...", c.style, 0, 0,
                                      300, 20, parent, HWND_TOP, c.id, nullptr, nullptr);
    ASSERT_NE(line, NULLHANDLE) << c.name;
    EXPECT_EQ(pm::isStatusLine(line), c.statusBar) << c.name;
    QAccessibleInterface* a = accessibleOf(line);
    EXPECT_EQ(a->role() == QAccessible::StatusBar, c.statusBar) << c.name;
    if (c.statusBar) {
      EXPECT_EQ(nameOf(a), "Please stand by...") << c.name;
      EXPECT_TRUE(a->state().readOnly) << c.name;
      static std::vector<std::pair<QObject*, QAccessible::Event>> events;
      events.clear();
      pm::setAnnouncementHook(
          [](QObject* o, QAccessible::Event what) { events.emplace_back(o, what); });
      WinSetWindowText(line, "Task complete.");
      pm::setAnnouncementHook({});
      EXPECT_EQ(nameOf(a), "Task complete.") << c.name;
      EXPECT_EQ(textOf(a), "Task complete.") << c.name;
      EXPECT_NE(std::find(events.begin(), events.end(),
                          std::make_pair(static_cast<QObject*>(test::widgetOf(line)),
                                         QAccessible::NameChanged)),
                events.end())
          << c.name << ": the new text is announced";
    }
    WinDestroyWindow(line);
  }
}

TEST_F(Accessibility, MessageBoxIsAnAlertWithItsText) {
  std::string role, name, text;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    role = a->role() == QAccessible::AlertMessage ? "alert" : "other";
    name = nameOf(a);
    text = a->text(QAccessible::Description).toStdString();
    static_cast<QMessageBox*>(box)->reject();
  });
  WinMessageBox(HWND_DESKTOP, NULLHANDLE, "Loan has changed. Do you wish to save first?", "Kavro",
                0, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(role, "alert");
  EXPECT_EQ(name, "Kavro");
  EXPECT_EQ(text, "Loan has changed. Do you wish to save first?");
}

TEST_F(Accessibility, HelpPanelIsADocumentNamedByItsTitle) {
  ASSERT_EQ(WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(100), MPFROMSHORT(HM_RESOURCEID)),
            nullptr);
  QTextBrowser* text = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = dynamic_cast<pm::HelpWindow*>(w); h && h->isVisible())
      text = h->findChild<QTextBrowser*>();
  ASSERT_NE(text, nullptr);
  QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(text);
  EXPECT_EQ(doc->role(), QAccessible::Document);
  EXPECT_EQ(nameOf(doc), "Calculator page");
  EXPECT_TRUE(doc->state().readOnly);
  EXPECT_EQ(textOf(doc), text->toPlainText().toStdString());
  EXPECT_NE(textOf(doc).find("Calculator page"), std::string::npos);
}

// Whichever control has the focus, a focus rectangle stands around it.
TEST_F(Accessibility, FocusRectangleShowsOnEveryControlThatTakesTheFocus) {
  for (USHORT id : kTemplates) {
    const HWND dlg = open(id);
    ASSERT_NE(dlg, NULLHANDLE);
    test::showAndActivate(dlg);
    for (HWND h : pm::findWindow(dlg)->children()) {
      auto w = pm::findWindow(h);
      if (!(w->style() & WS_TABSTOP)) continue;
      const std::string where =
          "dialog " + std::to_string(id) + " control " + std::to_string(w->id());
      ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, h)) << where;
      QWidget* target = pm::focusRingTarget();
      ASSERT_EQ(target, test::widgetOf(h)) << where;
      QWidget* ring = nullptr;
      for (QObject* o : target->parentWidget()->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && c->isVisible() && c != target &&
                                                 c->geometry().contains(target->geometry()) &&
                                                 c->geometry() != test::widgetOf(dlg)->rect() &&
                                                 c->testAttribute(Qt::WA_TransparentForMouseEvents))
          ring = c;
      EXPECT_NE(ring, nullptr) << where << ": a visible rectangle around the control";
    }
    WinSetFocus(HWND_DESKTOP, NULLHANDLE);
  }
}

}  // namespace
