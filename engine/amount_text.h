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
// Above 14 integer digits, and for a value that is not a finite number, "Range Err". Returns the
// end of the text (its terminating '\0'), for callers that copy it on.
char* amountTextEnd(char* buffer, double x, int decimals);
// The same, returning the text.
inline char* amountText(char* buffer, double x, int decimals) {
  amountTextEnd(buffer, x, decimals);
  return buffer;
}
std::string amountText(double x, int decimals);

// Amounts below this have their cents computed exactly in integer arithmetic (x * 100 < 2^51, so
// every whole number of cents and each half between them is a double).
inline constexpr double kExactCentsLimit = 0x1p51 / 100;
// x * 100 rounded to whole cents exactly as the fixed-point text of x's binary value rounds it,
// half to even: the text "%.2f" gives is cents / 100 with its two decimals. For 0 <= x <
// kExactCentsLimit; false for any other x (negative, larger, not a number).
bool exactCents(double x, unsigned long long& cents);

// n right-aligned in 3 places; wider numbers take the room they need. buffer: 12 bytes.
char* integerText(char* buffer, int n);

// The value of a typed amount: every blank, "$" and "," dropped, then read as a decimal number
// up to the first character that does not belong to one. Unreadable text, and text whose value
// is not a finite number, gives 0.
double parseAmount(const char* text);
