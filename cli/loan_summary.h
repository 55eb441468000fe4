// The solved loan as a person reads it: one labelled line per figure, method and date.
#pragma once

#include <iosfwd>

class Loan;

void writeLoanSummary(std::ostream& out, const Loan& loan);
