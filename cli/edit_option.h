// A payment edit as the command line writes it, N:KIND[:late=X], and its making on the loan.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Loan;

struct EditOption {
  std::int32_t paymentNumber = 0;
  std::uint8_t kind = 0;      // the edit kind codes: 0 none, 1..3 payment x 1..3, 4 entered
  double enteredValue = 0.0;  // the planned payment of kind 4
  double lateCharge = 0.0;
};

struct EditOptionReading {
  EditOption edit;
  std::string problem;  // empty when the text was read
};

// N a payment number from 1; KIND none, x1, x2, x3 or =VALUE; X a number.
EditOptionReading readEditOption(std::string_view text);

// As the schedule page and the worker make an edit: a parameter block with the loan's payment,
// the kind and the late charge, added for payment N, or given to the existing edit of N.
void applyEditOption(Loan& loan, const EditOption& edit);
