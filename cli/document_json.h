// The documents of a loan file as JSON: the loan with its stored state and method codes, and
// both worksheets.
#pragma once

#include "cli/loan_json.h"

class AffordabilityWorksheet;
class Loan;
class VulnerabilityWorksheet;

// loanJson, then description, the method codes, figureStates, termStates and solvedFigure.
Json storedLoanJson(const Loan& loan);
Json affordabilityJson(const AffordabilityWorksheet& worksheet);
Json vulnerabilityJson(const VulnerabilityWorksheet& worksheet);
