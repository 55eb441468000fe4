// Dialog, control, menu and resource ids of the Kavro resource modules. The program and every
// language module share this header; a module carries its resources under these ids.
#pragma once

#include <cstdint>

// A control that nobody addresses carries this id.
inline constexpr std::uint16_t ID_NONE = 65535;

// Frame, cover-page and schedule window ids; also the ids of the icon, the bitmaps, the action
// bar and the accelerator table.
inline constexpr std::uint16_t ID_MAIN_FRAME = 1;  // frame, icon 1, menu 1, accelerators 1
inline constexpr std::uint16_t ID_MESSAGE_LINE = 2;
inline constexpr std::uint16_t ID_NOTEBOOK = 3;
inline constexpr std::uint16_t ID_SCHEDULE_PAGE = 4;
inline constexpr std::uint16_t ID_SCHEDULE_CONTAINER = 5;  // also popup menu 5
inline constexpr std::uint16_t ID_WELCOME_COVER = 6;       // also bitmap 6
inline constexpr std::uint16_t ID_WORKSHEETS_COVER = 7;    // also bitmap 7
inline constexpr std::uint16_t ID_SETUP_COVER = 8;         // also bitmap 8
// A cover page's scroll bars, children of the page.
inline constexpr std::uint16_t IDC_COVER_VERTICAL_SCROLL = 8;
inline constexpr std::uint16_t IDC_COVER_HORIZONTAL_SCROLL = 7;
inline constexpr std::uint16_t BMP_LOGO = 1;  // lettering of the About dialog

inline constexpr std::uint16_t MENU_ACTION_BAR = 1;
inline constexpr std::uint16_t MENU_SCHEDULE_POPUP = 5;
inline constexpr std::uint16_t ACCEL_MAIN = 1;
inline constexpr std::uint16_t ICON_MAIN = 1;
inline constexpr std::uint16_t DLGINCLUDE_KAVROD = 1;

// Help table of the help instance and one subtable per window.
inline constexpr std::uint16_t HELPTABLE_MAIN = 4096;
inline constexpr std::uint16_t HELPSUB_MAIN_FRAME = 4097;
inline constexpr std::uint16_t HELPSUB_CALCULATOR = 4098;
inline constexpr std::uint16_t HELPSUB_SETTINGS = 4099;
inline constexpr std::uint16_t HELPSUB_SCHEDULE = 4100;
inline constexpr std::uint16_t HELPSUB_EDIT_PAYMENTS = 4101;
inline constexpr std::uint16_t HELPSUB_QUALIFY = 4102;
inline constexpr std::uint16_t HELPSUB_VULNERABILITY = 4103;
inline constexpr std::uint16_t HELPSUB_PRINTER = 4104;
inline constexpr std::uint16_t HELPSUB_PRINTER_SETUP = 4105;
inline constexpr std::uint16_t HELPSUB_FORMAT = 4106;
inline constexpr std::uint16_t HELPSUB_FILES = 4107;
inline constexpr std::uint16_t HELPSUB_FILE_DIALOG = 4108;

// Help panels besides the dialog ids.
inline constexpr std::uint16_t HELP_FOR_HELP = 0;
inline constexpr std::uint16_t HELP_FILE_MENU = 1;
inline constexpr std::uint16_t HELP_SCHEDULE_PAGE = 4;
inline constexpr std::uint16_t HELP_SCHEDULE_CONTAINER = 5;
inline constexpr std::uint16_t HELP_COVER_PAGES = 6;
inline constexpr std::uint16_t HELP_SCHEDULE_POPUP = 50;
inline constexpr std::uint16_t HELP_GENERAL = 9991;
inline constexpr std::uint16_t HELP_KEYS = 9999;

// Action bar (menu 1) and schedule popup (menu 5) items.
inline constexpr std::uint16_t IDM_FILE = 10;
inline constexpr std::uint16_t IDM_FILE_NEW = 11;
inline constexpr std::uint16_t IDM_FILE_OPEN = 12;
inline constexpr std::uint16_t IDM_FILE_SAVE = 13;
inline constexpr std::uint16_t IDM_FILE_SAVE_AS = 14;
inline constexpr std::uint16_t IDM_FILE_PRINT = 15;
inline constexpr std::uint16_t IDM_FILE_PRINT_ALL = 16;
inline constexpr std::uint16_t IDM_FILE_RECENT1 = 17;
inline constexpr std::uint16_t IDM_FILE_RECENT2 = 18;
inline constexpr std::uint16_t IDM_FILE_RECENT3 = 19;
inline constexpr std::uint16_t IDM_FILE_EXIT = 20;
inline constexpr std::uint16_t IDM_FILE_EXPORT = 21;
inline constexpr std::uint16_t IDM_HELP = 40;
inline constexpr std::uint16_t IDM_HELP_USING = 41;
inline constexpr std::uint16_t IDM_HELP_CONTENTS = 42;
inline constexpr std::uint16_t IDM_HELP_ABOUT = 43;
inline constexpr std::uint16_t IDM_HELP_KEYS = 44;
inline constexpr std::uint16_t IDM_HELP_EXTENDED = 32788;  // SC_HELPEXTENDED
inline constexpr std::uint16_t IDM_HELP_INDEX = 32787;     // SC_HELPINDEX
inline constexpr std::uint16_t IDM_DESELECT = 52;
inline constexpr std::uint16_t IDM_EDIT = 53;
inline constexpr std::uint16_t IDM_EDIT_ALL = 54;
inline constexpr std::uint16_t IDM_RESET = 56;

// Accelerator commands of accelerator table 1.
inline constexpr std::uint16_t IDA_FIRST_PAGE = 31;     // Ctrl+Home
inline constexpr std::uint16_t IDA_NEXT_PAGE = 32;      // Ctrl+PageDown
inline constexpr std::uint16_t IDA_PREVIOUS_PAGE = 33;  // Ctrl+PageUp
inline constexpr std::uint16_t IDA_LAST_PAGE = 34;      // Ctrl+End
inline constexpr std::uint16_t IDA_TO_NOTEBOOK = 35;    // Ctrl+Up
inline constexpr std::uint16_t IDA_TO_PAGE = 36;        // Ctrl+Down

// Buttons that keep one id across the dialogs.
inline constexpr std::uint16_t DID_CLEAR = 102;
inline constexpr std::uint16_t DID_HELP_BUTTON = 111;
inline constexpr std::uint16_t DID_OK_BUTTON = 205;
inline constexpr std::uint16_t DID_CANCEL_BUTTON = 302;
inline constexpr std::uint16_t DID_SAVE = 707;
inline constexpr std::uint16_t DID_UNDO = 708;

// Dialog 100, calculator page.
inline constexpr std::uint16_t DLG_CALCULATOR = 100;
inline constexpr std::uint16_t IDC_CALC_GROUP = 101;
inline constexpr std::uint16_t IDC_LOAN_MONTH = 103;
inline constexpr std::uint16_t IDC_LOAN_DAY = 104;
inline constexpr std::uint16_t IDC_LOAN_YEAR = 105;
inline constexpr std::uint16_t IDC_BALLOON_BUTTON = 106;
inline constexpr std::uint16_t IDC_AMOUNT = 107;
inline constexpr std::uint16_t IDC_BALLOON = 108;
inline constexpr std::uint16_t IDC_PERIOD_YEARS = 109;
inline constexpr std::uint16_t IDC_RESET_DATES = 110;
inline constexpr std::uint16_t IDC_PAYMENT_BUTTON = 112;
inline constexpr std::uint16_t IDC_LOAN_DATE_LABEL = 113;
inline constexpr std::uint16_t IDC_PERIOD_MONTHS = 114;
inline constexpr std::uint16_t IDC_START_DATE_LABEL = 115;
inline constexpr std::uint16_t IDC_RATE = 117;
inline constexpr std::uint16_t IDC_AMOUNT_BUTTON = 118;
inline constexpr std::uint16_t IDC_INTEREST = 119;
inline constexpr std::uint16_t IDC_PAYMENT = 120;
inline constexpr std::uint16_t IDC_INTEREST_BUTTON = 121;
inline constexpr std::uint16_t IDC_START_MONTH = 122;
inline constexpr std::uint16_t IDC_DESCRIPTION_LABEL = 124;
inline constexpr std::uint16_t IDC_START_DAY = 125;
inline constexpr std::uint16_t IDC_DESCRIPTION = 128;
inline constexpr std::uint16_t IDC_START_YEAR = 129;
// The rate and the term solves, and the rates every solve shows beside the nominal one.
inline constexpr std::uint16_t IDC_RATE_BUTTON = 130;
inline constexpr std::uint16_t IDC_TERM_BUTTON = 131;
inline constexpr std::uint16_t IDC_EFFECTIVE_RATE = 132;
inline constexpr std::uint16_t IDC_APR = 133;

// Dialog 200, About.
inline constexpr std::uint16_t DLG_ABOUT = 200;
inline constexpr std::uint16_t IDC_ABOUT_BITMAP_FRAME = 201;
inline constexpr std::uint16_t IDC_ABOUT_NOTICE1 = 202;
inline constexpr std::uint16_t IDC_ABOUT_NOTICE2 = 203;
inline constexpr std::uint16_t IDC_ABOUT_VERSION = 206;
inline constexpr std::uint16_t IDC_ABOUT_NOTICE3 = 208;

// Dialog 400, printer page.
inline constexpr std::uint16_t DLG_PRINTER = 400;
inline constexpr std::uint16_t IDC_QUEUE_LIST = 202;
inline constexpr std::uint16_t IDC_JOB_PROPERTIES = 204;

// Dialog 500, settings page.
inline constexpr std::uint16_t DLG_SETTINGS = 500;
inline constexpr std::uint16_t IDC_ROUNDING = 501;
inline constexpr std::uint16_t IDC_COMPOUNDING = 502;
inline constexpr std::uint16_t IDC_ODD_DAYS = 503;
inline constexpr std::uint16_t IDC_PAYMENT_METHOD = 504;
inline constexpr std::uint16_t IDC_DAYS_PER_YEAR = 505;
inline constexpr std::uint16_t IDC_AMORTIZATION = 506;
inline constexpr std::uint16_t IDC_DATE_FORMAT = 507;
inline constexpr std::uint16_t IDC_NAMED_SETTINGS = 510;

// Dialog 600, Edit Payments.
inline constexpr std::uint16_t DLG_EDIT_PAYMENTS = 600;
inline constexpr std::uint16_t IDC_PAYMENT_X1 = 601;
inline constexpr std::uint16_t IDC_PAYMENT_X2 = 602;
inline constexpr std::uint16_t IDC_PAYMENT_X3 = 603;
inline constexpr std::uint16_t IDC_ENTERED_VALUE = 604;
inline constexpr std::uint16_t IDC_ENTERED_AMOUNT = 605;
inline constexpr std::uint16_t IDC_LATE_CHARGES = 606;

// Dialog 700, printer setup page.
inline constexpr std::uint16_t DLG_PRINTER_SETUP = 700;
inline constexpr std::uint16_t IDC_USE_DRIVER = 701;
inline constexpr std::uint16_t IDC_LPT_PORT = 702;
inline constexpr std::uint16_t IDC_SETUP_STRING = 703;
inline constexpr std::uint16_t IDC_SHIFT_RIGHT = 704;
inline constexpr std::uint16_t IDC_DEFAULTS = 705;
inline constexpr std::uint16_t IDC_LINES_PER_PAGE = 706;

// Dialog 800, files page.
inline constexpr std::uint16_t DLG_FILES = 800;
inline constexpr std::uint16_t IDC_FILES_PATH = 801;

// Dialog 900, file dialog (the standard file dialog's control ids).
inline constexpr std::uint16_t DLG_FILE = 900;
inline constexpr std::uint16_t DID_FILE_OK = 1;
inline constexpr std::uint16_t DID_FILE_CANCEL = 2;
inline constexpr std::uint16_t DID_FILENAME_TXT = 257;
inline constexpr std::uint16_t DID_FILENAME_ED = 258;
inline constexpr std::uint16_t DID_DRIVE_TXT = 259;
inline constexpr std::uint16_t DID_DRIVE_CB = 260;
inline constexpr std::uint16_t DID_FILTER_TXT = 261;
inline constexpr std::uint16_t DID_FILTER_CB = 262;
inline constexpr std::uint16_t DID_DIRECTORY_TXT = 263;
inline constexpr std::uint16_t DID_DIRECTORY_LB = 264;
inline constexpr std::uint16_t DID_FILES_TXT = 265;
inline constexpr std::uint16_t DID_FILES_LB = 266;
inline constexpr std::uint16_t DID_FILE_HELP = 267;

// Dialog 1000, Create Settings.
inline constexpr std::uint16_t DLG_CREATE_SETTINGS = 1000;
inline constexpr std::uint16_t IDC_SETTINGS_NAME = 1001;

// Dialog 1100, format page.
inline constexpr std::uint16_t DLG_FORMAT = 1100;
inline constexpr std::uint16_t IDC_FORMAT_REPAYMENT = 1101;
inline constexpr std::uint16_t IDC_FORMAT_ORIGINAL = 1102;
inline constexpr std::uint16_t IDC_FORMAT_BOTH = 1103;
inline constexpr std::uint16_t IDC_FONT_SIZE = 1105;

// Dialog 1200, qualify page (mortgage affordability).
inline constexpr std::uint16_t DLG_QUALIFY = 1200;
inline constexpr std::uint16_t IDC_HUSBAND_INCOME = 1201;
inline constexpr std::uint16_t IDC_WIFE_INCOME = 1202;
inline constexpr std::uint16_t IDC_INCOME_SUBTOTAL = 1203;
inline constexpr std::uint16_t IDC_GROSS_INCOME = 1204;
inline constexpr std::uint16_t IDC_HOUSING_RATIO = 1205;
inline constexpr std::uint16_t IDC_MAX_HOUSE_PAYMENT = 1206;  // A
inline constexpr std::uint16_t IDC_DEBT_RATIO = 1207;
inline constexpr std::uint16_t IDC_MAX_DEBT_PAYMENTS = 1208;  // B
inline constexpr std::uint16_t IDC_QUALIFY_RATE = 1209;
inline constexpr std::uint16_t IDC_DEBT_AMOUNT1 = 1210;
inline constexpr std::uint16_t IDC_DEBT_TEXT1 = 1211;
inline constexpr std::uint16_t IDC_DEBT_TEXT2 = 1212;
inline constexpr std::uint16_t IDC_DEBT_AMOUNT2 = 1213;
inline constexpr std::uint16_t IDC_DEBT_TEXT3 = 1214;
inline constexpr std::uint16_t IDC_DEBT_AMOUNT3 = 1215;
inline constexpr std::uint16_t IDC_TOTAL_DEBT_PAYMENTS = 1216;  // C
inline constexpr std::uint16_t IDC_MAX_PAYMENT = 1217;
inline constexpr std::uint16_t IDC_QUALIFY_YEARS = 1218;
inline constexpr std::uint16_t IDC_MAX_AMOUNT = 1219;
inline constexpr std::uint16_t IDC_DEBT_SCROLL = 1220;

// Dialog 1300, vulnerability page.
inline constexpr std::uint16_t DLG_VULNERABILITY = 1300;
inline constexpr std::uint16_t IDC_BILL_PAYMENTS = 1301;
inline constexpr std::uint16_t IDC_DISPOSABLE_INCOME = 1302;
inline constexpr std::uint16_t IDC_PERCENT_COMMITTED = 1303;
inline constexpr std::uint16_t IDC_REMAINING_BALANCES = 1304;
inline constexpr std::uint16_t IDC_PAID_MONTHLY = 1305;
inline constexpr std::uint16_t IDC_MONTHS_TO_PAY = 1306;
inline constexpr std::uint16_t IDC_SCORE1 = 1307;
inline constexpr std::uint16_t IDC_SCORE2 = 1308;
inline constexpr std::uint16_t IDC_SCORE3 = 1309;
inline constexpr std::uint16_t IDC_CASH = 1310;
inline constexpr std::uint16_t IDC_RATING = 1311;
inline constexpr std::uint16_t IDC_THRESHOLD1 = 1312;
inline constexpr std::uint16_t IDC_THRESHOLD2 = 1313;
inline constexpr std::uint16_t IDC_THRESHOLD3 = 1314;

// Strings the program and kavro-cli both show: a loan's status, and the calculation methods by
// code (the first id plus the method's code).
inline constexpr std::uint16_t IDS_MISSING_VALUES = 216;       // "Missing period, rate, ..."
inline constexpr std::uint16_t IDS_NEEDS_RECALCULATION = 217;  // "Needs to be recalculated."
inline constexpr std::uint16_t IDS_ALL_VALUES_VALID = 218;     // "All values are valid."
inline constexpr std::uint16_t IDS_SELECT_METHODS = 219;
// A loan that cannot be amortized: "Rate and term too large to amortize.", "Payments would run
// past 12/31/9999."
inline constexpr std::uint16_t IDS_RATE_AND_TERM_TOO_LARGE = 372;
inline constexpr std::uint16_t IDS_PAYMENTS_PAST_LAST_DATE = 373;
inline constexpr std::uint16_t IDS_COMPOUNDING_FIRST = 320;   // Daily .. Annually, codes 0..7
inline constexpr std::uint16_t IDS_FREQUENCY_FIRST = 328;     // Weekly .. Annually, codes 0..6
inline constexpr std::uint16_t IDS_ROUNDING_FIRST = 337;      // None, In last payment
inline constexpr std::uint16_t IDS_AMORTIZATION_FIRST = 339;  // Normal Rule, US Rule
inline constexpr std::uint16_t IDS_ODD_DAYS_FIRST = 341;      // In payment, In last payment
// Why a resource module cannot be loaded, in the order of ModuleFailure: missing, unreadable,
// a folder, damaged.
inline constexpr std::uint16_t IDS_MODULE_FAILURE_FIRST = 400;

// The settings file KAVRO.INI, its name in place of %s: what is wrong with it, told once at
// start-up (the first id is fault code 1, then codes 2..6: cannot be created, a folder, damaged,
// another program's, read-only, locked), and the writes it refused.
inline constexpr std::uint16_t IDS_PROFILE_FAULT_FIRST = 420;
inline constexpr std::uint16_t IDS_PROFILE_SETTINGS_NOT_SAVED = 426;
inline constexpr std::uint16_t IDS_PROFILE_RECENT_FILES_NOT_SAVED = 427;

// What the worker shows on the message line while a task runs; the two record counts are
// formats that take the number of records.
inline constexpr std::uint16_t IDS_COMPUTING_SCHEDULE = 212;    // "Computing Schedule..."
inline constexpr std::uint16_t IDS_COMPUTING_REPAYMENT = 213;   // "Computing Repayment..."
inline constexpr std::uint16_t IDS_REFRESHING_REPAYMENT = 214;  // "Refreshing Repayment ..."
inline constexpr std::uint16_t IDS_PRINTING_WORKSHEET = 215;    // "Printing Worksheet..."
inline constexpr std::uint16_t IDS_CLEARING_CALCULATOR = 220;   // "Clearing calculator..."
inline constexpr std::uint16_t IDS_SETTING_PAYMENTS = 224;      // "Setting payments..."
inline constexpr std::uint16_t IDS_REMOVING_SELECTION = 225;    // "Removing selection..."
inline constexpr std::uint16_t IDS_FILTERING_OBJECTS = 226;     // "Filtering objects..."
inline constexpr std::uint16_t IDS_PRINTING = 244;              // "Printing ..."
inline constexpr std::uint16_t IDS_SAVING = 353;                // "Saving ..."
inline constexpr std::uint16_t IDS_EXPORTED = 680;              // "Exported to %s."
inline constexpr std::uint16_t IDS_EXPORT_TITLE = 681;          // the file dialog's title
inline constexpr std::uint16_t IDS_EXPORTING = 682;             // "Exporting..."
inline constexpr std::uint16_t IDS_LOADING = 354;               // "Loading ..."
inline constexpr std::uint16_t IDS_DESELECTED_RECORDS = 369;    // "Deselected %d records..."
inline constexpr std::uint16_t IDS_PROCESSED_RECORDS = 370;     // "Processed %d records..."

// Where a printed document went, on the message line once the task is done: the print queue's
// name, the PDF file's path or the line printer's device in place of "%s".
inline constexpr std::uint16_t IDS_PRINTED_ON_QUEUE = 440;
inline constexpr std::uint16_t IDS_PRINTED_INTO_FILE = 441;
inline constexpr std::uint16_t IDS_PRINTED_ON_PORT = 442;
// Why a document was not printed, below the message that names it.
inline constexpr std::uint16_t IDS_DISK_FULL = 443;
inline constexpr std::uint16_t IDS_WRITE_REFUSED = 444;
inline constexpr std::uint16_t IDS_FOLDER_MISSING = 445;
inline constexpr std::uint16_t IDS_WRITE_FAILED = 446;
inline constexpr std::uint16_t IDS_JOB_NOT_ACCEPTED = 447;
// Why a typed key or value was refused, on the page's status line. IDS_TOO_MANY_DIGITS takes the
// digit limit, IDS_TYPE_NUMBER_FROM_TO the lower and the upper limit.
inline constexpr std::uint16_t IDS_RATE_AT_MOST_100 = 470;    // "The interest rate is at most 100."
inline constexpr std::uint16_t IDS_TOO_MANY_DIGITS = 471;     // "At most %d digits before ..."
inline constexpr std::uint16_t IDS_AMOUNT_HAS_NO_SIGN = 472;  // "Amounts have no sign."
inline constexpr std::uint16_t IDS_POINT_FOR_DECIMALS = 473;  // "Use the point for decimals."
inline constexpr std::uint16_t IDS_RATE_HAS_NO_SIGN = 474;    // "Rates have no sign."
inline constexpr std::uint16_t IDS_COMMAS_GROUP_THREE = 475;  // "Commas separate groups ..."
inline constexpr std::uint16_t IDS_ONE_POINT = 476;           // "A figure has one point."
inline constexpr std::uint16_t IDS_DOLLAR_IN_FRONT = 477;     // "The $ stands once, in front."
inline constexpr std::uint16_t IDS_AMOUNT_CHARACTERS = 478;   // "An amount takes digits, ..."
inline constexpr std::uint16_t IDS_RATE_CHARACTERS = 479;     // "A rate takes digits and ..."
inline constexpr std::uint16_t IDS_DIGITS_ONLY = 480;         // "Type digits only."
inline constexpr std::uint16_t IDS_TYPE_NUMBER_FROM_TO = 481;  // "Type a number from %d to %d."
inline constexpr std::uint16_t IDS_TYPE_MONTH_NAME = 482;      // "Type the first letters of ..."
inline constexpr std::uint16_t IDS_TOO_MANY_DECIMALS = 483;    // "At most %d decimals."
// The figure marks of the module's language: the decimal mark, then the group mark (".,").
inline constexpr std::uint16_t IDS_FIGURE_MARKS = 484;
// Dialog 600: the payments the Edit Payments dialog changes, named above its choices.
inline constexpr std::uint16_t IDC_PAYMENTS_NAMED = 607;
// Strings 500 to 506: the payments named ("Payments 5 and 60", "Payments 12 to 48, 37 payments").
inline constexpr std::uint16_t IDS_ONE_PAYMENT = 500;     // "Payment %s"
inline constexpr std::uint16_t IDS_PAYMENTS = 501;        // "Payments %s"
inline constexpr std::uint16_t IDS_PAYMENT_RANGE = 502;   // "%d to %d"
inline constexpr std::uint16_t IDS_LAST_SEPARATOR = 503;  // " and "
inline constexpr std::uint16_t IDS_SEPARATOR = 504;       // ", "
inline constexpr std::uint16_t IDS_PAYMENT_COUNT = 505;   // "%d payments"
inline constexpr std::uint16_t IDS_MORE_PAYMENTS = 506;   // "..."
// Strings 507 to 509: the title bar names the open file.
inline constexpr std::uint16_t IDS_UNTITLED = 507;       // "Untitled"
inline constexpr std::uint16_t IDS_TITLE = 508;          // "%s - %s": file, display name
inline constexpr std::uint16_t IDS_TITLE_CHANGED = 509;  // "*%s - %s": with unsaved changes

// A report printed otherwise than chosen, so that it fits the paper; the second takes the size.
inline constexpr std::uint16_t IDS_PRINTED_LANDSCAPE = 530;  // "Printed landscape to fit the page."
inline constexpr std::uint16_t IDS_PRINTED_SMALLER = 531;    // "Printed at %d points to fit ..."

// The calculator's rate and term solves on its status line; the rates beside the nominal one
// take the rate in place of %s.
inline constexpr std::uint16_t IDS_RATE_SOLVED = 660;         // "Rate solved."
inline constexpr std::uint16_t IDS_TERM_SOLVED = 661;         // "Term solved."
inline constexpr std::uint16_t IDS_RATE_NEEDS_FIGURES = 662;  // "Missing period, payment, ..."
inline constexpr std::uint16_t IDS_TERM_NEEDS_FIGURES = 663;  // "Missing rate, payment, ..."
inline constexpr std::uint16_t IDS_NO_RATE = 664;             // "No rate repays the amount ..."
inline constexpr std::uint16_t IDS_NO_TERM = 665;             // "This payment takes over 99 ..."
inline constexpr std::uint16_t IDS_RATE_OUT_OF_FIELD = 666;   // "The rate would be %s %%, ..."
inline constexpr std::uint16_t IDS_EFFECTIVE_RATE = 667;      // "Effective %s %%"
inline constexpr std::uint16_t IDS_APR = 668;                 // "APR %s %%"
// What the two say while the figures are not solved.
inline constexpr std::uint16_t IDS_EFFECTIVE_RATE_UNSOLVED = 669;  // "Effective"
inline constexpr std::uint16_t IDS_APR_UNSOLVED = 670;             // "APR"
// The program's name: the title of its boxes and of the window list entry.
inline constexpr std::uint16_t IDS_APP_TITLE = 1;  // "Kavro"
inline constexpr std::uint16_t IDS_VERSION = 100;  // "Version 2.0c", in the About dialog

// Notebook tab texts, "~" before the mnemonic.
inline constexpr std::uint16_t IDS_TAB_WELCOME = 101;
inline constexpr std::uint16_t IDS_TAB_CALCULATOR = 102;
inline constexpr std::uint16_t IDS_TAB_SETTINGS = 103;
inline constexpr std::uint16_t IDS_TAB_SCHEDULE = 104;
inline constexpr std::uint16_t IDS_TAB_SETUP = 105;
inline constexpr std::uint16_t IDS_TAB_FILES = 106;
inline constexpr std::uint16_t IDS_TAB_PRINTER = 107;
inline constexpr std::uint16_t IDS_TAB_FORMAT = 108;
inline constexpr std::uint16_t IDS_TAB_WORKSHEETS = 109;
inline constexpr std::uint16_t IDS_TAB_QUALIFY = 110;
inline constexpr std::uint16_t IDS_TAB_VULNERABILITY = 111;

// Schedule columns, in the container and in the printed report, and the container's title.
inline constexpr std::uint16_t IDS_COLUMN_DATE = 200;
inline constexpr std::uint16_t IDS_COLUMN_PAYMENT_NUMBER = 201;  // "Pmt No"
inline constexpr std::uint16_t IDS_COLUMN_PAYMENT = 202;
inline constexpr std::uint16_t IDS_COLUMN_INTEREST = 203;
inline constexpr std::uint16_t IDS_COLUMN_SUM_OF_INTEREST = 204;
inline constexpr std::uint16_t IDS_COLUMN_BALANCE = 205;
inline constexpr std::uint16_t IDS_COLUMN_LATE_CHARGES = 364;  // "Late Chgs"
inline constexpr std::uint16_t IDS_SCHEDULE_TITLE = 206;       // "Planned Repayment Schedule"

// What a page or dialog says about what was typed or chosen.
inline constexpr std::uint16_t IDS_NO_PAYMENT_SELECTED = 221;  // "No payment items were ..."
inline constexpr std::uint16_t IDS_MISSING_VALUE = 222;        // "Missing or invalid value ..."
inline constexpr std::uint16_t IDS_INVALID_FOLDER = 223;       // "Invalid file directory."
inline constexpr std::uint16_t IDS_INVALID_NAME = 240;         // "Invalid or missing name."
inline constexpr std::uint16_t IDS_NOTHING_SELECTED = 352;     // "Nothing selected!"

// File dialogs and the questions before a file is replaced or a changed loan dropped.
inline constexpr std::uint16_t IDS_FILE_OPEN = 227;     // "File Open"
inline constexpr std::uint16_t IDS_FILE_SAVE_AS = 229;  // "File Save As"
inline constexpr std::uint16_t IDS_FILE_EXISTS = 233;   // "File already exists. Press OK ..."
inline constexpr std::uint16_t IDS_LOAN_CHANGED = 234;  // "Loan has changed. Do you wish ..."
inline constexpr std::uint16_t IDS_FILE_TYPE = 282;     // the type the files are marked with

// The Settings page's list of saved profiles and what it asks.
inline constexpr std::uint16_t IDS_PROFILE_SAVED = 236;    // "Profile was saved."
inline constexpr std::uint16_t IDS_SAVE_ENTRY = 237;       // "<Save>"
inline constexpr std::uint16_t IDS_SAVE_AS_ENTRY = 238;    // "<Save As>"
inline constexpr std::uint16_t IDS_DELETE_ENTRY = 239;     // "<Delete>"
inline constexpr std::uint16_t IDS_REPLACE_PROFILE = 241;  // "Already exists. Replace?"
inline constexpr std::uint16_t IDS_DELETE_SETTINGS = 242;  // "Delete Settings?"

// Status lines of the pages that have no status of their own.
inline constexpr std::uint16_t IDS_SETUP_HINT = 243;      // "Makes changes then press SAVE. ..."
inline constexpr std::uint16_t IDS_WORKSHEET_HINT = 265;  // "Worksheet will automatically ..."
inline constexpr std::uint16_t IDS_PAGE_OF = 367;         // "Page %d of %d", on cover pages

// Choices of the drop-down lists, by code (the first id plus the code).
inline constexpr std::uint16_t IDS_DATE_FORMAT_FIRST = 258;    // "mm/dd/yy" .., codes 0..3
inline constexpr std::uint16_t IDS_DEFAULT_DEBT_FIRST = 262;   // "Car contract" .., Qualify page
inline constexpr std::uint16_t IDS_MONTH_FIRST = 307;          // "January" .. "December"
inline constexpr std::uint16_t IDS_DAYS_PER_YEAR_FIRST = 335;  // "360", "365"

// The vulnerability ratings for 0 to 3 pluses: "Very poor, ..." to "Excellent".
inline constexpr std::uint16_t IDS_RATING_FIRST = 355;

// How a task ended, on the message line; the open error takes the file's name.
inline constexpr std::uint16_t IDS_TASK_COMPLETE = 360;    // "Task complete."
inline constexpr std::uint16_t IDS_WORK_INCOMPLETE = 361;  // "Work may be incomplete due to error!"
inline constexpr std::uint16_t IDS_OPEN_ERROR = 371;       // "Open error %s"

// Boxes of a help instance that could not be made or that failed; the code takes its return code.
inline constexpr std::uint16_t IDS_HELP_NOT_AVAILABLE = 640;   // "Help Not Available"
inline constexpr std::uint16_t IDS_HELP_TERMINATED = 641;      // "Help Terminated Due to Error"
inline constexpr std::uint16_t IDS_HELP_CREATION_ERROR = 642;  // "Help Creation Error", a title
inline constexpr std::uint16_t IDS_HELP_ERROR = 643;           // "Help Error", a title
inline constexpr std::uint16_t IDS_HELP_ERROR_CODE = 644;      // "Help Error RC:%d"

// Texts of the printed reports and the print jobs (the schedule report's columns and its
// compounding names are above). Compounding code c is IDS_COMPOUNDING_FIRST + c; frequency code f
// is IDS_COMPOUNDING_FIRST + 1 + f.
inline constexpr std::uint16_t IDS_REPORT_DISPLAY_NAME = 245;
inline constexpr std::uint16_t IDS_REPORT_AMOUNT = 246;
inline constexpr std::uint16_t IDS_REPORT_APR = 247;
inline constexpr std::uint16_t IDS_REPORT_BALLOON = 248;
inline constexpr std::uint16_t IDS_REPORT_YEARS = 249;
inline constexpr std::uint16_t IDS_REPORT_MONTHS = 250;
inline constexpr std::uint16_t IDS_REPORT_COMPOUND = 251;
inline constexpr std::uint16_t IDS_REPORT_PAY = 252;
inline constexpr std::uint16_t IDS_REPORT_PMT = 253;
inline constexpr std::uint16_t IDS_REPORT_NO = 254;
inline constexpr std::uint16_t IDS_REPORT_SUM_OF = 255;
inline constexpr std::uint16_t IDS_REPORT_PAGE = 256;
inline constexpr std::uint16_t IDS_REPORT_SCHEDULE_TITLE = 257;
inline constexpr std::uint16_t IDS_REPORT_LATE = 365;
inline constexpr std::uint16_t IDS_REPORT_CHARGES = 366;

// The affordability report, lines 1 to 33.
inline constexpr std::uint16_t IDS_REPORT_AFFORDABILITY_TITLE = 266;
inline constexpr std::uint16_t IDS_REPORT_HOUSING_RATIO_HEADING = 267;
inline constexpr std::uint16_t IDS_REPORT_GROSS_INCOME = 268;
inline constexpr std::uint16_t IDS_REPORT_HUSBAND = 269;
inline constexpr std::uint16_t IDS_REPORT_WIFE = 270;
inline constexpr std::uint16_t IDS_REPORT_MULTIPLY_BY = 271;
inline constexpr std::uint16_t IDS_REPORT_MAXIMUM_HOUSE_PAYMENT = 272;
inline constexpr std::uint16_t IDS_REPORT_DEBT_RATIO_HEADING = 273;
inline constexpr std::uint16_t IDS_REPORT_SUBTOTAL = 274;
inline constexpr std::uint16_t IDS_REPORT_MONTHLY_PAYMENTS = 275;
inline constexpr std::uint16_t IDS_REPORT_TOTAL_DEBT_PAYMENTS = 276;
inline constexpr std::uint16_t IDS_REPORT_MINIMUM_PAYMENT = 277;
inline constexpr std::uint16_t IDS_REPORT_FOOTNOTE_1 = 278;
inline constexpr std::uint16_t IDS_REPORT_FOOTNOTE_2 = 279;
inline constexpr std::uint16_t IDS_REPORT_FOOTNOTE_3 = 280;
inline constexpr std::uint16_t IDS_REPORT_AMOUNT_TO_BORROW = 281;

// The vulnerability report.
inline constexpr std::uint16_t IDS_REPORT_VULNERABILITY_TITLE = 283;
inline constexpr std::uint16_t IDS_REPORT_TEST_1_HEADING = 284;
inline constexpr std::uint16_t IDS_REPORT_TEST_1_INSTALLMENTS = 285;
inline constexpr std::uint16_t IDS_REPORT_BILL_PAYMENTS = 286;
inline constexpr std::uint16_t IDS_REPORT_DISPOSABLE_INCOME = 287;
inline constexpr std::uint16_t IDS_REPORT_TEST_1_MORE = 288;
inline constexpr std::uint16_t IDS_REPORT_TEST_1_LESS = 289;
inline constexpr std::uint16_t IDS_REPORT_TEST_2_HEADING = 290;
inline constexpr std::uint16_t IDS_REPORT_REMAINING_BALANCES = 291;
inline constexpr std::uint16_t IDS_REPORT_MONTHLY_PAID = 292;
inline constexpr std::uint16_t IDS_REPORT_NUMBER_OF_MONTHS = 293;
inline constexpr std::uint16_t IDS_REPORT_TEST_2_MORE = 294;
inline constexpr std::uint16_t IDS_REPORT_TEST_2_LESS = 295;
inline constexpr std::uint16_t IDS_REPORT_TEST_3_HEADING = 296;
inline constexpr std::uint16_t IDS_REPORT_CASH = 297;
inline constexpr std::uint16_t IDS_REPORT_TEST_3_LESS = 298;
inline constexpr std::uint16_t IDS_REPORT_TEST_3_MORE = 299;
inline constexpr std::uint16_t IDS_REPORT_RATING_HEADING = 300;
inline constexpr std::uint16_t IDS_REPORT_RATED_AS = 301;
inline constexpr std::uint16_t IDS_REPORT_LEGEND = 302;
inline constexpr std::uint16_t IDS_REPORT_LEGEND_3_MINUS = 303;
inline constexpr std::uint16_t IDS_REPORT_LEGEND_2_MINUS = 304;
inline constexpr std::uint16_t IDS_REPORT_LEGEND_1_MINUS = 305;
inline constexpr std::uint16_t IDS_REPORT_LEGEND_3_PLUS = 306;

// The disclosure page (dialog 1400): the loan as a Truth in Lending box states it. The payment
// schedule shows its first kDisclosureRows runs of equal payments, a row of three fields each.
inline constexpr std::uint16_t HELPSUB_DISCLOSURE = 4109;
inline constexpr std::uint16_t DLG_DISCLOSURE = 1400;
inline constexpr std::uint16_t IDC_PREPAID_CHARGES = 1401;
inline constexpr std::uint16_t IDC_DISCLOSURE_APR = 1402;
inline constexpr std::uint16_t IDC_FINANCE_CHARGE = 1403;
inline constexpr std::uint16_t IDC_AMOUNT_FINANCED = 1404;
inline constexpr std::uint16_t IDC_TOTAL_OF_PAYMENTS = 1405;
inline constexpr int kDisclosureRows = 4;
inline constexpr std::uint16_t IDC_RUN_COUNT_FIRST = 1406;   // 1406 .. 1409
inline constexpr std::uint16_t IDC_RUN_AMOUNT_FIRST = 1410;  // 1410 .. 1413
inline constexpr std::uint16_t IDC_RUN_DUE_FIRST = 1414;     // 1414 .. 1417
inline constexpr std::uint16_t IDC_PREPAID_NOT_STORED = 1418;
// Help panels: the page's is its dialog id.
inline constexpr std::uint16_t HELP_PREPAID_CHARGES = 1401;
inline constexpr std::uint16_t IDS_TAB_DISCLOSURE = 112;
// The page's status line; the figures of %s in the program's marks.
inline constexpr std::uint16_t IDS_DISCLOSURE_UNSOLVED = 720;     // "Solve the loan on ..."
inline constexpr std::uint16_t IDS_DISCLOSURE_SHOWN = 721;        // "The disclosure of ..."
inline constexpr std::uint16_t IDS_PREPAID_NOT_BELOW = 722;       // "The prepaid charges %s ..."
inline constexpr std::uint16_t IDS_DISCLOSURE_NO_PAYMENTS = 723;  // "The loan has no payments..."
inline constexpr std::uint16_t IDS_DISCLOSURE_NO_RATE = 724;      // "No rate makes the payments..."
inline constexpr std::uint16_t IDS_DISCLOSURE_BAD_ADVANCE = 725;  // "The date of the loan comes..."
inline constexpr std::uint16_t IDS_DISCLOSURE_PERCENT = 726;      // "%s %%"
inline constexpr std::uint16_t IDS_DISCLOSURE_DUE_FROM = 727;     // "%s from %s": frequency, date
inline constexpr std::uint16_t IDS_DISCLOSURE_DUE_ON = 728;       // "On %s"
inline constexpr std::uint16_t IDS_DISCLOSURE_MORE_RUNS = 729;    // "... %d groups; File Print ..."
// The printed disclosure.
inline constexpr std::uint16_t IDS_REPORT_DISCLOSURE_TITLE = 730;
inline constexpr std::uint16_t IDS_REPORT_DISCLOSURE_APR = 731;
inline constexpr std::uint16_t IDS_REPORT_DISCLOSURE_APR_NOTE = 732;
inline constexpr std::uint16_t IDS_REPORT_FINANCE_CHARGE = 733;
inline constexpr std::uint16_t IDS_REPORT_FINANCE_CHARGE_NOTE = 734;
inline constexpr std::uint16_t IDS_REPORT_AMOUNT_FINANCED = 735;
inline constexpr std::uint16_t IDS_REPORT_AMOUNT_FINANCED_NOTE = 736;
inline constexpr std::uint16_t IDS_REPORT_TOTAL_OF_PAYMENTS = 737;
inline constexpr std::uint16_t IDS_REPORT_TOTAL_OF_PAYMENTS_NOTE = 738;
inline constexpr std::uint16_t IDS_REPORT_PREPAID = 739;
inline constexpr std::uint16_t IDS_REPORT_PAYMENT_SCHEDULE = 740;
inline constexpr std::uint16_t IDS_REPORT_RUN_COUNT = 741;
inline constexpr std::uint16_t IDS_REPORT_RUN_AMOUNT = 742;
inline constexpr std::uint16_t IDS_REPORT_RUN_DUE = 743;
inline constexpr std::uint16_t IDS_REPORT_COUNTED_FROM = 744;  // "Counted from %s, ..."
inline constexpr std::uint16_t IDS_PRINTING_DISCLOSURE = 746;  // "Printing disclosure..."
// The schedule page's choice of view (radio buttons, children of the page) and the summary under
// its table; the view and summary help panels take the ids of their first controls.
inline constexpr std::uint16_t IDC_VIEW_PLANNED = 1601;
inline constexpr std::uint16_t IDC_VIEW_ORIGINAL = 1602;
inline constexpr std::uint16_t IDC_VIEW_BOTH = 1603;
inline constexpr std::uint16_t IDC_SCHEDULE_SUMMARY = 1604;
inline constexpr std::uint16_t HELP_SCHEDULE_VIEWS = 1601;
inline constexpr std::uint16_t HELP_SCHEDULE_SUMMARY = 1604;
inline constexpr std::uint16_t IDS_VIEW_PLANNED = 760;   // "Planned ~Repayment"
inline constexpr std::uint16_t IDS_VIEW_ORIGINAL = 761;  // "~Original Loan"
inline constexpr std::uint16_t IDS_VIEW_BOTH = 762;      // "~Both"
// The container's title in the original loan's view and in the side-by-side view.
inline constexpr std::uint16_t IDS_ORIGINAL_TITLE = 207;  // "Original Loan Schedule"
inline constexpr std::uint16_t IDS_SCHEDULE_BOTH_TITLE = 763;
// The original loan's column titles beside the planned ones.
inline constexpr std::uint16_t IDS_COLUMN_ORIGINAL_PAYMENT = 764;       // "Orig. Payment"
inline constexpr std::uint16_t IDS_COLUMN_ORIGINAL_INTEREST = 765;      // "Orig. Interest"
inline constexpr std::uint16_t IDS_COLUMN_ORIGINAL_INTEREST_SUM = 766;  // "Orig. Sum of Int."
inline constexpr std::uint16_t IDS_COLUMN_ORIGINAL_BALANCE = 767;       // "Orig. Balance"
// Why the original loan's view edits nothing.
inline constexpr std::uint16_t IDS_ORIGINAL_NOT_EDITED = 768;
// The summary: the payoff part, with the count of payments and the date as texts ...
inline constexpr std::uint16_t IDS_SUMMARY_UNEDITED = 769;  // "No payment is edited: ..."
inline constexpr std::uint16_t IDS_SUMMARY_EARLIER_ONE =
    770;                                                   // "Paid off 1 payment earlier, on %s"
inline constexpr std::uint16_t IDS_SUMMARY_EARLIER = 771;  // "Paid off %s payments earlier, on %s"
inline constexpr std::uint16_t IDS_SUMMARY_LATER_ONE = 772;  // "Paid off 1 payment later, on %s"
inline constexpr std::uint16_t IDS_SUMMARY_LATER = 773;      // "Paid off %s payments later, on %s"
inline constexpr std::uint16_t IDS_SUMMARY_SAME_PAYOFF =
    774;  // "Paid off with as many payments, on %s"
// ... then the interest part after it: the payoff part, and the amount.
inline constexpr std::uint16_t IDS_SUMMARY_LESS_INTEREST = 775;  // "%s; %s less interest."
inline constexpr std::uint16_t IDS_SUMMARY_MORE_INTEREST = 776;  // "%s; %s more interest."
inline constexpr std::uint16_t IDS_SUMMARY_SAME_INTEREST = 777;  // "%s; the same interest."

// The chart page: dialog 1500, its help subtable and panel, its tab and texts.
inline constexpr std::uint16_t DLG_CHART = 1500;
inline constexpr std::uint16_t IDC_CHART = 1501;  // the chart control; its text names it
inline constexpr std::uint16_t HELPSUB_CHART = 4110;
inline constexpr std::uint16_t HELP_CHART_PAGE = 1500;
inline constexpr std::uint16_t IDS_TAB_CHART = 113;
// The legend's series and the axes' titles.
inline constexpr std::uint16_t IDS_CHART_ORIGINAL = 810;
inline constexpr std::uint16_t IDS_CHART_PLANNED = 811;
inline constexpr std::uint16_t IDS_CHART_INTEREST = 812;
inline constexpr std::uint16_t IDS_CHART_PRINCIPAL = 813;
inline constexpr std::uint16_t IDS_CHART_DATE_TITLE = 814;
inline constexpr std::uint16_t IDS_CHART_BALANCE_TITLE = 815;
inline constexpr std::uint16_t IDS_CHART_YEAR_TITLE = 816;
// What the chart shows, in words: the count of payments, the first and last payment dates, the
// first and last years, each in place of a "%s" in that order.
inline constexpr std::uint16_t IDS_CHART_DESCRIPTION = 817;
inline constexpr std::uint16_t IDS_CHART_NO_SCHEDULE = 818;  // ... when there is nothing to draw
inline constexpr std::uint16_t IDS_CHART_NO_LINE_PRINTER = 819;
// Follows the description: the schedule page is the chart's table.
inline constexpr std::uint16_t IDS_CHART_TABLE_NOTE = 820;

// Dialog 600, extra payments: an amount paid on top of each chosen payment, and the edit given to
// every later payment as well. Help panels 608 and 609 under the controls' ids.
inline constexpr std::uint16_t IDC_EXTRA_AMOUNT = 608;
inline constexpr std::uint16_t IDC_EVERY_LATER_PAYMENT = 609;
// "The payment with the extra amount has more than 13 digits before the point."
inline constexpr std::uint16_t IDS_EXTRA_TOO_LARGE = 790;
