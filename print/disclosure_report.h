// The loan's disclosure as a Truth in Lending box states it: its figures as texts, shared by the
// disclosure page and the printed report, and the report with its print job.
//
// The figures are the engine's computeApr (engine/apr.h) for the loan and the prepaid finance
// charges, in the text kavro-cli apr writes them with: amountText with 2 decimals, the count of
// payments as a whole number, the date of each run's first payment.
#pragma once

#include <string>
#include <vector>

#include "engine/apr.h"
#include "print/print_result.h"
#include "print/printer_info.h"
#include "print/string_table.h"

class Loan;
class Profile;
class TextStream;

// One run of equal payments: how many, of what amount, when due ("Monthly from 02/01/2027",
// "On 01/01/2032").
struct DisclosureRunTexts {
  std::string count, amount, due;
};

struct DisclosureFigureTexts {
  std::string apr;  // the rate without its "%"
  std::string financeCharge, amountFinanced, totalOfPayments;
  std::vector<DisclosureRunTexts> runs;
};

// The loan's disclosure; kComputed fills `texts`.
AprOutcome discloseLoan(const Loan& loan, double prepaidCharges, AprDisclosure& disclosure);
DisclosureFigureTexts disclosureTexts(const AprDisclosure& disclosure,
                                      std::uint8_t paymentFrequency, const StringTable& strings);

// What says why a loan has no disclosure; 0 for kComputed. kBadPrepaid's text takes the prepaid
// charges and the amount.
ULONG disclosureProblemString(AprOutcome outcome);

// A format of the string table with its "%s" filled in order and "%%" made "%".
std::string filledText(const std::string& format, const std::vector<std::string>& values);

// The whole report for a line of reportWidth characters; a loan without a disclosure prints why.
void WriteDisclosureReport(const Loan& loan, double prepaidCharges, TextStream& stream,
                           const StringTable& strings, int reportWidth);

// Through the line printer at 80 columns, or the print driver, as the saved setup says: the
// worksheets' print job.
PrintResult PrintDisclosure(const Loan& loan, double prepaidCharges, const StringTable& strings,
                            const Profile& profile, const PrinterInfo& printer);
