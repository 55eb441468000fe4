// The annual percentage rate of a solved loan by the actuarial method, with the figures a US
// disclosure states beside it: the finance charge, the amount financed and the total of
// payments.
//
// The unit-period is the loan's payment period, u of them in a year. From the loan date back to
// it, the first payment date lies t whole unit-periods and a fraction f of one: whole
// unit-periods are counted back from the first payment date (months measured back from that
// date for the month-based frequencies, the loan's own semi-monthly step, 7 or 14 days), and the
// days left over are divided by the days of a unit-period (30 a month: 30 monthly, 90
// quarterly, 180 semi-annually, 360 annually; 15 semi-monthly; 7 weekly; 14 bi-weekly).
// With P_k the payments of the original schedule (k = 1..m: the odd-days interest where it is
// paid, the last payment that settles the balance, a balloon in it) and AF the amount financed
// (the amount less the prepaid finance charges), the unit-period rate i solves
//   AF = sum over k of P_k / ((1 + f * i) * (1 + i)^(t + k - 1))
// (the fraction earns simple interest), found by Newton steps kept inside a bracket until they
// move i by no more than 1e-12. Then
//   APR = 100 * u * i,  total of payments = sum of P_k,  finance charge = that - AF.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/date.h"

class Loan;

// Payments of one amount in a row, as a disclosure lists them.
struct PaymentRun {
  long count;
  double amount;
  Date first;
};

struct AprDisclosure {
  double apr = 0;  // percent
  double financeCharge = 0, amountFinanced = 0, totalOfPayments = 0;
  long paymentCount = 0;
  std::vector<PaymentRun> payments;
  int unitPeriodsPerYear = 0;
  long wholeUnitPeriods = 0;      // t: from the loan date to the first payment
  double unitPeriodFraction = 0;  // f
};

enum class AprOutcome : std::uint8_t {
  kComputed,
  kNotSolved,   // the loan is incomplete, needs recalculation or cannot be amortized
  kBadPrepaid,  // prepaid charges below 0, or not below the amount
  kNoPayments,  // the term holds no payment
  kNoRate,      // the payments do not repay the amount financed at any rate
};

AprOutcome computeApr(const Loan& loan, double prepaidCharges, AprDisclosure& disclosure);

// The APR in percent of any payment stream by the equation above: `payments` are P_1..P_m, the
// first lying `wholeUnitPeriods` and `fraction` of a unit-period after the advance. `guess` is a
// unit-period rate to start from. NAN when no rate repays the amount financed.
double actuarialApr(double amountFinanced, const std::vector<double>& payments,
                    long wholeUnitPeriods, double fraction, int unitPeriodsPerYear,
                    double guess = 0);

// The payments of the loan's original schedule, as the schedule build makes them, without
// writing lines.
std::vector<double> originalPayments(const Loan& loan);
