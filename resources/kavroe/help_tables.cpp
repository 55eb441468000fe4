// Help table 4096 and its subtables 4097 to 4110, in their stored order. Each subtable of a main
// window page ends with the File-menu entries, so that menu help works while that page has the
// focus.
#include "resources/kavrod.h"
#include "resources/kavroe/module_contents.h"

namespace {

using Entries = std::vector<HelpSubtableEntry>;

// ids -> one panel, appended in the order given.
void add(Entries& entries, std::initializer_list<USHORT> ids, USHORT panel) {
  for (USHORT id : ids)
    entries.push_back({id, panel});
}

void addFileMenu(Entries& entries) {
  add(entries,
      {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_SAVE, IDM_FILE_SAVE_AS, IDM_FILE_PRINT,
       IDM_FILE_PRINT_ALL, IDM_FILE_RECENT1, IDM_FILE_EXIT},
      HELP_FILE_MENU);
}

// The file dialog's controls, as they stand in the pages that open it.
void addFileDialog(Entries& entries) {
  add(entries,
      {DLG_FILE, DID_FILENAME_ED, DID_FILTER_CB, DID_DRIVE_CB, DID_FILES_LB, DID_DIRECTORY_LB,
       DID_FILE_OK, DID_FILE_CANCEL},
      DLG_FILE);
}

Entries mainFrame() {
  Entries e;
  addFileMenu(e);
  add(e, {ID_WELCOME_COVER, ID_WORKSHEETS_COVER, ID_SETUP_COVER}, HELP_COVER_PAGES);
  return e;
}

Entries calculator() {
  Entries e;
  add(e, {DLG_CALCULATOR}, DLG_CALCULATOR);
  add(e, {IDC_DESCRIPTION,    IDC_LOAN_MONTH,     IDC_LOAN_DAY,      IDC_LOAN_YEAR,
          IDC_START_MONTH,    IDC_START_DAY,      IDC_START_YEAR,    IDC_PERIOD_YEARS,
          IDC_PERIOD_MONTHS,  IDC_AMOUNT,         IDC_RATE,          IDC_INTEREST,
          IDC_PAYMENT,        IDC_BALLOON,        IDC_AMOUNT_BUTTON, IDC_INTEREST_BUTTON,
          IDC_PAYMENT_BUTTON, IDC_BALLOON_BUTTON, DID_CLEAR,         IDC_RESET_DATES},
      DLG_CALCULATOR);
  // The rate and the term solves have panels of their own, under their buttons' ids.
  add(e, {IDC_RATE_BUTTON}, IDC_RATE_BUTTON);
  add(e, {IDC_TERM_BUTTON}, IDC_TERM_BUTTON);
  addFileDialog(e);
  addFileMenu(e);
  return e;
}

Entries settings() {
  Entries e;
  add(e,
      {DLG_SETTINGS, IDC_NAMED_SETTINGS, IDC_AMORTIZATION, IDC_COMPOUNDING, IDC_PAYMENT_METHOD,
       IDC_DAYS_PER_YEAR, IDC_ROUNDING, IDC_ODD_DAYS, IDC_DATE_FORMAT},
      DLG_SETTINGS);
  addFileMenu(e);
  return e;
}

Entries schedule() {
  Entries e;
  add(e, {ID_SCHEDULE_CONTAINER}, HELP_SCHEDULE_CONTAINER);
  add(e, {IDM_DESELECT, IDM_EDIT_ALL, IDM_EDIT, IDM_RESET}, HELP_SCHEDULE_POPUP);
  add(e, {IDC_VIEW_PLANNED, IDC_VIEW_ORIGINAL, IDC_VIEW_BOTH}, HELP_SCHEDULE_VIEWS);
  add(e, {IDC_SCHEDULE_SUMMARY}, HELP_SCHEDULE_SUMMARY);
  addFileMenu(e);
  return e;
}

Entries editPayments() {
  Entries e;
  add(e,
      {DLG_EDIT_PAYMENTS, IDC_PAYMENT_X1, IDC_PAYMENT_X2, IDC_PAYMENT_X3, IDC_ENTERED_VALUE,
       IDC_ENTERED_AMOUNT, IDC_LATE_CHARGES, DID_OK_BUTTON, DID_CANCEL_BUTTON},
      DLG_EDIT_PAYMENTS);
  // Extra payments have panels of their own, under their controls' ids.
  add(e, {IDC_EXTRA_AMOUNT}, IDC_EXTRA_AMOUNT);
  add(e, {IDC_EVERY_LATER_PAYMENT}, IDC_EVERY_LATER_PAYMENT);
  return e;
}

Entries qualify() {
  Entries e;
  add(e,
      {DLG_QUALIFY,
       IDC_HUSBAND_INCOME,
       IDC_WIFE_INCOME,
       IDC_INCOME_SUBTOTAL,
       IDC_HOUSING_RATIO,
       IDC_MAX_HOUSE_PAYMENT,
       IDC_GROSS_INCOME,
       IDC_DEBT_RATIO,
       IDC_MAX_DEBT_PAYMENTS,
       IDC_DEBT_TEXT1,
       IDC_DEBT_TEXT2,
       IDC_DEBT_TEXT3,
       IDC_DEBT_AMOUNT1,
       IDC_DEBT_AMOUNT2,
       IDC_DEBT_AMOUNT3,
       IDC_TOTAL_DEBT_PAYMENTS,
       IDC_QUALIFY_RATE,
       IDC_QUALIFY_YEARS,
       IDC_MAX_PAYMENT,
       IDC_MAX_AMOUNT,
       DID_CLEAR},
      DLG_QUALIFY);
  addFileDialog(e);
  addFileMenu(e);
  return e;
}

Entries vulnerability() {
  Entries e;
  add(e,
      {DLG_VULNERABILITY, IDC_BILL_PAYMENTS, IDC_DISPOSABLE_INCOME, IDC_PERCENT_COMMITTED,
       IDC_THRESHOLD1, IDC_SCORE1, IDC_REMAINING_BALANCES, IDC_PAID_MONTHLY, IDC_MONTHS_TO_PAY,
       IDC_THRESHOLD2, IDC_SCORE2, IDC_CASH, IDC_THRESHOLD3, IDC_SCORE3, IDC_RATING, DID_CLEAR},
      DLG_VULNERABILITY);
  addFileDialog(e);
  addFileMenu(e);
  return e;
}

Entries disclosure() {
  Entries e;
  add(e,
      {DLG_DISCLOSURE, IDC_DISCLOSURE_APR, IDC_FINANCE_CHARGE, IDC_AMOUNT_FINANCED,
       IDC_TOTAL_OF_PAYMENTS},
      DLG_DISCLOSURE);
  for (int row = 0; row < kDisclosureRows; ++row)
    add(e,
        {static_cast<USHORT>(IDC_RUN_COUNT_FIRST + row),
         static_cast<USHORT>(IDC_RUN_AMOUNT_FIRST + row),
         static_cast<USHORT>(IDC_RUN_DUE_FIRST + row)},
        DLG_DISCLOSURE);
  add(e, {IDC_PREPAID_CHARGES}, HELP_PREPAID_CHARGES);
  addFileMenu(e);
  return e;
}

Entries printer() {
  Entries e;
  add(e, {DLG_PRINTER, IDC_QUEUE_LIST, DID_SAVE, DID_UNDO, IDC_JOB_PROPERTIES}, DLG_PRINTER);
  addFileMenu(e);
  return e;
}

Entries printerSetup() {
  Entries e;
  add(e,
      {DLG_PRINTER_SETUP, IDC_USE_DRIVER, IDC_LPT_PORT, IDC_LINES_PER_PAGE, IDC_SHIFT_RIGHT,
       IDC_SETUP_STRING, DID_SAVE, DID_UNDO, IDC_DEFAULTS},
      DLG_PRINTER_SETUP);
  addFileMenu(e);
  return e;
}

Entries format() {
  Entries e;
  add(e,
      {DLG_FORMAT, IDC_FORMAT_REPAYMENT, IDC_FORMAT_ORIGINAL, IDC_FORMAT_BOTH, DID_SAVE, DID_UNDO},
      DLG_FORMAT);
  addFileMenu(e);
  return e;
}

Entries files() {
  Entries e;
  add(e, {DLG_FILES, IDC_FILES_PATH, DID_SAVE, DID_UNDO}, DLG_FILES);
  addFileMenu(e);
  return e;
}

Entries chart() {
  Entries e;
  add(e, {DLG_CHART, IDC_CHART}, HELP_CHART_PAGE);
  addFileMenu(e);
  return e;
}

Entries fileDialogControls() {
  Entries e;
  addFileDialog(e);
  return e;
}

HelpTableEntry window(USHORT windowId, USHORT subtable, USHORT extendedPanel) {
  return {windowId, HELP_SUBTABLE_REFERENCE | subtable, extendedPanel};
}

}  // namespace

std::vector<HelpTableEntry> moduleHelpTable() {
  return {
      window(ID_MAIN_FRAME, HELPSUB_MAIN_FRAME, HELP_GENERAL),
      window(DLG_CALCULATOR, HELPSUB_CALCULATOR, HELP_GENERAL),
      window(DLG_SETTINGS, HELPSUB_SETTINGS, HELP_GENERAL),
      window(ID_SCHEDULE_CONTAINER, HELPSUB_SCHEDULE, HELP_GENERAL),
      window(ID_SCHEDULE_PAGE, HELPSUB_SCHEDULE, HELP_GENERAL),
      window(DLG_EDIT_PAYMENTS, HELPSUB_EDIT_PAYMENTS, HELP_GENERAL),
      window(DLG_QUALIFY, HELPSUB_QUALIFY, HELP_GENERAL),
      window(DLG_VULNERABILITY, HELPSUB_VULNERABILITY, HELP_GENERAL),
      window(DLG_PRINTER, HELPSUB_PRINTER, HELP_GENERAL),
      window(DLG_PRINTER_SETUP, HELPSUB_PRINTER_SETUP, HELP_GENERAL),
      window(DLG_FORMAT, HELPSUB_FORMAT, HELP_GENERAL),
      window(DLG_FILES, HELPSUB_FILES, HELP_GENERAL),
      window(DLG_FILE, HELPSUB_FILE_DIALOG, DLG_FILE),
      window(DLG_DISCLOSURE, HELPSUB_DISCLOSURE, HELP_GENERAL),
      window(DLG_CHART, HELPSUB_CHART, HELP_GENERAL),
  };
}

std::vector<HelpSubtableResource> moduleHelpSubtables() {
  return {
      {HELPSUB_MAIN_FRAME, mainFrame()},
      {HELPSUB_CALCULATOR, calculator()},
      {HELPSUB_SETTINGS, settings()},
      {HELPSUB_SCHEDULE, schedule()},
      {HELPSUB_EDIT_PAYMENTS, editPayments()},
      {HELPSUB_QUALIFY, qualify()},
      {HELPSUB_VULNERABILITY, vulnerability()},
      {HELPSUB_PRINTER, printer()},
      {HELPSUB_PRINTER_SETUP, printerSetup()},
      {HELPSUB_FORMAT, format()},
      {HELPSUB_FILES, files()},
      {HELPSUB_FILE_DIALOG, fileDialogControls()},
      {HELPSUB_DISCLOSURE, disclosure()},
      {HELPSUB_CHART, chart()},
  };
}
