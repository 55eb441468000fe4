#include "cli/document_json.h"

#include <string>

#include "cli/worksheet_summary.h"
#include "engine/date.h"
#include "engine/loan.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

std::string sign(char c) {
  return std::string(1, c);
}

}  // namespace

Json storedLoanJson(const Loan& loan) {
  Json object = loanJson(loan);
  object["description"] = loan.description;
  object["rule"] = loan.amortization;
  object["compounding"] = loan.compounding;
  object["frequency"] = loan.paymentFrequency;
  object["daysPerYear"] = loan.daysPerYear;
  object["rounding"] = loan.rounding;
  object["oddDaysInterest"] = loan.oddDaysInterest;
  object["dateFormat"] = Date::format();
  object["figureStates"] = loan.figureStates;
  object["termStates"] = loan.termStates;
  object["solvedFigure"] = loan.solvedFigure;
  return object;
}

Json affordabilityJson(const AffordabilityWorksheet& worksheet) {
  const AffordabilityRecord& r = worksheet.record();
  Json debts = Json::array();
  for (int line = 0; line < AffordabilityRecord::kDebtLines; ++line)
    debts.push_back({{"description", worksheet.GetDebtText(line)},
                     {"payment", worksheet.GetDebtPayment(line)}});
  Json object;
  object["husbandIncome"] = r.husbandIncome;
  object["wifeIncome"] = r.wifeIncome;
  object["grossIncome"] = r.grossIncome;
  object["housingRatio"] = r.housingRatio;
  object["maxHousePayment"] = r.maxHousePayment;
  object["debtRatio"] = r.debtRatio;
  object["maxDebtPayments"] = r.maxDebtPayments;
  object["debts"] = std::move(debts);
  object["totalDebtPayments"] = r.totalDebtPayments;
  object["taxesInsuranceShare"] = r.taxesInsuranceShare;
  object["maximumPayment"] = r.maximumPayment;
  object["netPayment"] = r.netPayment;
  object["maximumAmount"] = r.maximumAmount;
  object["annualRate"] = r.annualRate;
  object["years"] = r.years;
  return object;
}

Json vulnerabilityJson(const VulnerabilityWorksheet& worksheet) {
  const VulnerabilityRecord& r = worksheet.record();
  Json object;
  object["billPayments"] = r.billPayments;
  object["disposableIncome"] = r.disposableIncome;
  object["shareCommitted"] = r.shareCommitted;
  object["test1Sign"] = sign(r.test1Sign);
  object["remainingBalances"] = r.remainingBalances;
  object["monthlyPaid"] = r.monthlyPaid;
  object["monthsToPayOff"] = r.monthsToPayOff;
  object["test2Sign"] = sign(r.test2Sign);
  object["cash"] = r.cash;
  object["test3Sign"] = sign(r.test3Sign);
  object["plusCount"] = r.plusCount;
  object["threshold1"] = r.threshold1;
  object["threshold2"] = r.threshold2;
  object["threshold3"] = r.threshold3;
  object["rating"] = ratingText(worksheet);
  return object;
}
