#include <set>
#include <string>

#include "kavroe_module.h"
#include "platform/resource/resource_access.h"

namespace {

struct StringCase {
  ULONG id;
  const char* text;
};

// Every text of the string table, exactly as users see it.
const StringCase kStrings[] = {
    {1, "Kavro"},
    {100, "Version 2.0c"},
    {101, "~Welcome"},
    {102, "~Calculator"},
    {103, "S~ettings"},
    {104, "~Schedule"},
    {105, "Set~up"},
    {106, "~Files"},
    {107, "~Printer"},
    {108, "~Format"},
    {109, "Works~heets"},
    {110, "~Qualify"},
    {111, "~Vulner."},
    {200, "Date"},
    {201, "Pmt No"},
    {202, "Payment"},
    {203, "Interest"},
    {204, "Sum of Interest"},
    {205, "Balance"},
    {206, "Planned Repayment Schedule"},
    {207, "Original Loan Schedule"},
    {208, "Computing Payment..."},
    {209, "Computing Amount..."},
    {210, "Computing Interest..."},
    {211, "Computing Balloon..."},
    {212, "Computing Schedule..."},
    {213, "Computing Repayment..."},
    {214, "Refreshing Repayment Container..."},
    {215, "Printing Worksheet..."},
    {216, "Missing period, rate, or an amount."},
    {217, "Needs to be recalculated."},
    {218, "All values are valid."},
    {219, "Select method(s), then tab to calculator."},
    {220, "Clearing calculator..."},
    {221, "No payment items were selected."},
    {222, "Missing or invalid value entered."},
    {223, "Invalid file directory."},
    {224, "Setting payments..."},
    {225, "Removing selection..."},
    {226, "Filtering objects..."},
    {227, "File Open"},
    {228, "File Save"},
    {229, "File Save As"},
    {230, "~Ok"},
    {231, "~Cancel"},
    {232, "~Help"},
    {233, "File already exists. Press OK to replace."},
    {234, "Loan has changed. Do you wish to save first?"},
    {235, "Worksheet has changed. Do you wish to save first?"},
    {236, "Profile was saved."},
    {237, "<Save>"},
    {238, "<Save As>"},
    {239, "<Delete>"},
    {240, "Invalid or missing name."},
    {241, "Already exists. Replace?"},
    {242, "Delete Settings?"},
    {243, "Makes changes then press SAVE. UNDO to restore profile."},
    {244, "Printing ..."},
    {245, "Kavro"},
    {246, "Amount"},
    {247, "APR"},
    {248, "Balloon"},
    {249, "Years"},
    {250, "Months"},
    {251, "Compound"},
    {252, "Pay"},
    {253, "Pmt"},
    {254, "No"},
    {255, " Sum Of "},
    {256, "Page"},
    {257, "A M O R T I Z A T I O N   S C H E D U L E"},
    {258, "mm/dd/yy"},
    {259, "mm-dd-yy"},
    {260, "mm/dd/yyyy"},
    {261, "mm-dd-yyyy"},
    {262, "Car contract"},
    {263, "Credit card"},
    {264, "Personal loan"},
    {265, "Worksheet will automatically recalculate."},
    {266, "Mortgage Affordability Worksheet"},
    {267, "Housing Expense-to-Income Ratio:"},
    {268, "Gross monthly Income:"},
    {269, "Husband:"},
    {270, "Wife:"},
    {271, "Multiply by "},
    {272, "Maximum house payment:"},
    {273, "Total Debt-to-Income Ratio:"},
    {274, "Subtotal:"},
    {275, "Monthly payments except for housing:"},
    {276, "Total monthly debt payments:"},
    {277, "Payment is minimum of (A) and (D):"},
    {278, "(*) The lower of A or D is amount available for monthly house"},
    {279, "    payments (including taxes and insurance)."},
    {280, " "},
    {281, "Amount you could borrow @ "},
    {282, "Kavro"},
    {283, "Financial Vulnerability Assessment"},
    {284, "Test No. 1-Percent of disposable Income committed to payment of"},
    {285, "           Installments"},
    {286, "Total monthly payments on bills"},
    {287, "Disposable (after-tax) income"},
    {288, "Score: Percent committed -more than "},
    {289, "                         -less than "},
    {290, "Test No. 2-Time to pay off Installment debts"},
    {291, "Total of remaining balances on debt"},
    {292, "Amount paid each month"},
    {293, "# months"},
    {294, "Score: Number of months  -more than "},
    {295, "                         -less than "},
    {296, "Test No. 3-Quick cash availability"},
    {297, "Amount of cash"},
    {298, "Score: less than "},
    {299, "       more than "},
    {300, "Financial vulnerability rating"},
    {301, "This person is rated "},
    {302, "Legend:"},
    {303, "3 (-)         Very poor, vulnerable to reverses"},
    {304, "2 (-) & 1 (+) Poor, somewhat vulnerable to reverses"},
    {305, "1 (-) & 2 (+) Good"},
    {306, "3 (+)         Excellent"},
    {307, "January"},
    {308, "February"},
    {309, "March"},
    {310, "April"},
    {311, "May"},
    {312, "June"},
    {313, "July"},
    {314, "August"},
    {315, "September"},
    {316, "October"},
    {317, "November"},
    {318, "December"},
    {319, "Amount was pressed!"},
    {320, "Daily"},
    {321, "Weekly"},
    {322, "Bi-Weekly"},
    {323, "Semi Monthly"},
    {324, "Monthly"},
    {325, "Quarterly"},
    {326, "Semi Annually"},
    {327, "Annually"},
    {328, "Weekly"},
    {329, "Bi-Weekly"},
    {330, "Semi Monthly"},
    {331, "Monthly"},
    {332, "Quarterly"},
    {333, "Semi Annually"},
    {334, "Annually"},
    {335, "360"},
    {336, "365"},
    {337, "None"},
    {338, "In last payment"},
    {339, "Normal Rule"},
    {340, "US Rule"},
    {341, "In payment"},
    {342, "In last payment"},
    {343, "~Ok"},
    {344, "~Cancel"},
    {345, "~Help"},
    {346, "Filename:"},
    {347, "File Type:"},
    {348, "Drive:"},
    {349, "File:"},
    {350, "Directory:"},
    {351, "Odd Int"},
    {352, "Nothing selected!"},
    {353, "Saving ..."},
    {354, "Loading ..."},
    {355, "Very poor, vulnerable to reverses"},
    {356, "Poor, somewhat vulnerable to reverses"},
    {357, "Good"},
    {358, "Excellent"},
    {359, "Please stand by..."},
    {360, "Task complete."},
    {361, "Work may be incomplete due to error!"},
    {362, "Kavro Help"},
    {363, "Total"},
    {364, "Late Chgs"},
    {365, "Late "},
    {366, "Charges"},
    {367, "Page %d of %d"},
    {368, "Selected %d records..."},
    {369, "Deselected %d records..."},
    {370, "Processed %d records..."},
    {371, "Open error %s"},
    {372, "Rate and term too large to amortize."},
    {373, "Payments would run past 12/31/9999."},
    {400, "The resource module is not in the program's folder."},
    {401, "The resource module cannot be read."},
    {402, "The resource module is a folder, not a file."},
    {403, "The resource module is damaged or is not a resource module of this program."},
    {420, "The settings file %s cannot be created. Settings you change last until Kavro ends."},
    {421, "%s is a folder, not a settings file. Settings you change last until Kavro ends."},
    {422, "The settings file %s is damaged. Settings you change last until Kavro ends."},
    {423, "%s belongs to another program. Settings you change last until Kavro ends."},
    {424,
     "The settings file %s is read-only. Its settings are used; those you change last until Kavro "
     "ends."},
    {425,
     "The settings file %s is in use by another program. Settings you change may not be saved."},
    {426,
     "The settings were not saved in %s: the file is in use by another program or cannot be "
     "written."},
    {427,
     "The list of recent files was not saved in %s: the file is in use by another program or "
     "cannot be written."},
    {440, "Printed on the print queue %s."},
    {441, "Printed into the file %s."},
    {442, "Printed on the line printer %s."},
    {443, "The disk is full."},
    {444, "Access is denied: the folder or the file is read-only, or it is no regular file."},
    {445, "The folder does not exist."},
    {446, "The file could not be written."},
    {447, "The print system did not accept the job."},
    {470, "The interest rate is at most 100."},
    {471, "At most %d digits before the point."},
    {472, "Amounts have no sign."},
    {473, "Use the point for decimals."},
    {474, "Rates have no sign."},
    {475, "Commas separate groups of three digits."},
    {476, "A figure has one point."},
    {477, "The $ stands once, in front."},
    {478, "An amount takes digits, commas and one point."},
    {479, "A rate takes digits and one point."},
    {480, "Type digits only."},
    {481, "Type a number from %d to %d."},
    {482, "Type the first letters of a month."},
    {483, "At most %d decimals."},
    {484, ".,"},
    {500, "Payment %s"},
    {501, "Payments %s"},
    {502, "%d to %d"},
    {503, " and "},
    {504, ", "},
    {505, "%d payments"},
    {506, "..."},
    {507, "Untitled"},
    {508, "%s - %s"},
    {509, "*%s - %s"},
    {530, "Printed landscape to fit the page."},
    {531, "Printed at %d points to fit the page."},
    {660, "Rate solved."},
    {661, "Term solved."},
    {662, "Missing period, payment, or amount."},
    {663, "Missing rate, payment, or amount."},
    {664, "No rate repays the amount with this payment."},
    {665, "This payment takes over 99 years, 11 months to repay."},
    {666, "The rate would be %s %%, not 0 to 100: nothing changed."},
    {667, "Effective %s %%"},
    {668, "APR %s %%"},
    {669, "Effective"},
    {670, "APR"},
    {640, "Help Not Available"},
    {641, "Help Terminated Due to Error"},
    {642, "Help Creation Error"},
    {643, "Help Error"},
    {644, "Help Error RC:%d"},
    {680, "Exported to %s."},
    {681, "Export"},
    {682, "Exporting..."},
    {112, "~Disclosure"},
    {720, "Solve the loan on the calculator page to see its disclosure."},
    {721, "The disclosure of the solved loan, by the actuarial method."},
    {722, "The prepaid charges %s are not below the amount %s."},
    {723, "The loan has no payments, so it has no annual percentage rate."},
    {724, "No rate makes the payments repay the amount financed."},
    {725, "The date of the loan comes after the first payment."},
    {726, "%s %%"},
    {727, "%s from %s"},
    {728, "On %s"},
    {729, "The payments fall into %d groups; File Print lists them all."},
    {730, "Truth in Lending Disclosure"},
    {731, "ANNUAL PERCENTAGE RATE"},
    {732, "The cost of your credit as a yearly rate."},
    {733, "FINANCE CHARGE"},
    {734, "The dollar amount the credit will cost you."},
    {735, "Amount Financed"},
    {736, "The amount of credit provided to you or on your behalf."},
    {737, "Total of Payments"},
    {738, "The amount you will have paid after you have made all payments as scheduled."},
    {739, "Prepaid finance charges:"},
    {740, "Your payment schedule will be:"},
    {741, "Number of Payments"},
    {742, "Amount of Payments"},
    {743, "When Payments Are Due"},
    {744, "Counted from %s, the date of the loan."},
    {746, "Printing disclosure..."},
    // the schedule page's views and the summary under its table
    {760, "Planned ~Repayment"},
    {761, "~Original Loan"},
    {762, "~Both"},
    {763, "Planned Repayment and Original Loan Schedules"},
    {764, "Orig. Payment"},
    {765, "Orig. Interest"},
    {766, "Orig. Sum of Int."},
    {767, "Orig. Balance"},
    {768, "The original loan is not edited: use Planned or Both."},
    {769, "No payment is edited: the planned repayment is the original loan."},
    {770, "Paid off 1 payment earlier, on %s"},
    {771, "Paid off %s payments earlier, on %s"},
    {772, "Paid off 1 payment later, on %s"},
    {773, "Paid off %s payments later, on %s"},
    {774, "Paid off with as many payments, on %s"},
    {775, "%s; %s less interest."},
    {776, "%s; %s more interest."},
    {777, "%s; the same interest."},
    // the chart page
    {113, "Ch~art"},
    {810, "Original loan"},
    {811, "Planned repayment"},
    {812, "Interest"},
    {813, "Principal"},
    {814, "Year"},
    {815, "Balance"},
    {816, "Paid per year"},
    {817,
     "The balance of the original loan and of the planned repayment after each of the %s payments "
     "from %s to %s, and the interest and principal of the planned repayment in each calendar year "
     "from %s to %s."},
    {818,
     "No chart yet: the loan on the Calculator page is not complete and solved, so it has no "
     "schedule to draw."},
    {819,
     "The line printer prints text only and cannot draw the chart. To print the chart, answer Yes "
     "to \"Use the Printer Driver?\" on the printer Setup page; the schedule prints the same "
     "figures on the line printer."},
    {820, "The Schedule page shows the same figures as a table."},
    {790, "The payment with the extra amount has more than 13 digits before the point."},
};

constexpr ULONG kTableEnd = 1024;  // ids 0 to 1023 in 64 bundles of 16

using KavroeStrings = KavroeModule;

TEST_F(KavroeStrings, EveryIdHasItsText) {
  for (const StringCase& c : kStrings) {
    char buffer[512];
    const LONG length = WinLoadString(0, module(), c.id, sizeof buffer, buffer);
    EXPECT_STREQ(buffer, c.text) << "string " << c.id;
    EXPECT_EQ(length, static_cast<LONG>(std::string(c.text).size())) << "string " << c.id;
  }
}

TEST_F(KavroeStrings, IdsWithoutTextAreEmpty) {
  std::set<ULONG> defined;
  for (const StringCase& c : kStrings)
    defined.insert(c.id);
  for (ULONG id = 0; id < kTableEnd; ++id) {
    if (defined.count(id)) continue;
    char buffer[64] = "stale";
    EXPECT_EQ(WinLoadString(0, module(), id, sizeof buffer, buffer), 0) << "string " << id;
    EXPECT_STREQ(buffer, "") << "string " << id;
  }
}

struct CutCase {
  const char* name;
  ULONG id;
  LONG capacity;
  const char* text;
};

const CutCase kCuts[] = {
    {"cut to capacity - 1", 257, 5, "A M "},
    {"exact fit", 1, 6, "Kavro"},
    {"one short", 1, 5, "Kavr"},
    {"capacity 1 leaves only the terminator", 218, 1, ""},
    {"single blank string", 280, 2, " "},
    {"blanks on both sides kept", 255, 16, " Sum Of "},
    {"id 0 is empty", 0, 16, ""},
    {"id past the table", 512, 16, ""},
    {"id far out of range", 70000, 16, ""},
};

TEST_F(KavroeStrings, CutsToCapacity) {
  for (const CutCase& c : kCuts) {
    char buffer[32];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    const LONG length = WinLoadString(0, module(), c.id, c.capacity, buffer);
    EXPECT_STREQ(buffer, c.text) << c.name;
    EXPECT_EQ(length, static_cast<LONG>(std::string(c.text).size())) << c.name;
    EXPECT_EQ(buffer[c.capacity], 'x') << c.name << ": wrote past the capacity";
  }
}

TEST_F(KavroeStrings, NothingWrittenWithoutRoom) {
  char buffer[4] = "abc";
  EXPECT_EQ(WinLoadString(0, module(), 1, 0, buffer), 0);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(WinLoadString(0, module(), 1, -5, buffer), 0);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(WinLoadString(0, module(), 1, 4, nullptr), 0);
}

TEST(WinLoadString, UnknownModuleGivesEmptyText) {
  char buffer[16] = "stale";
  EXPECT_EQ(WinLoadString(0, 0xDEAD, 1, sizeof buffer, buffer), 0);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
