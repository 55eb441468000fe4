// Amounts as the text that pages, schedule lines and reports show, and typed amounts read back.
#pragma once

#include <string>

// Room for the longest amount text with up to kMaxAmountDecimals decimals.
inline constexpr int kAmountTextSize = 32;
inline constexpr int kMaxAmountDecimals = 8;
// More integer digits than this give the overflow text.
inline constexpr int kMaxAmountDigits = 14;
inline constexpr const char* kRangeErrorText = "Range Err";

// x with `decimals` places (0..kMaxAmountDecimals), "," between groups of three integer digits,
// "-" in front of a negative value (also one that rounds to zero): 1234567.891 -> 1,234,567.89.
// Above 14 integer digits, and for a value that is not a finite number, "Range Err".
char* amountText(char* buffer, double x, int decimals);
std::string amountText(double x, int decimals);

// n right-aligned in 3 places; wider numbers take the room they need. buffer: 12 bytes.
char* integerText(char* buffer, int n);

// The value of a typed amount: every blank, "$" and "," dropped, then read as a decimal number
// up to the first character that does not belong to one. Unreadable text, and text whose value
// is not a finite number, gives 0.
double parseAmount(const char* text);
