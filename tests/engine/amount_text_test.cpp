#include "engine/amount_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct AmountCase {
  const char* name;
  double x;
  int decimals;
  const char* expected;
};
const AmountCase kAmountCases[] = {
    {"grouping and rounding", 1234567.891, 2, "1,234,567.89"},
    {"negative", -1234.5, 2, "-1,234.50"},
    {"zero", 0, 2, "0.00"},
    {"no decimals", 12345, 0, "12,345"},
    {"rate, 3 decimals", 8.5, 3, "8.500"},
    {"negative that rounds to zero", -0.001, 2, "-0.00"},
    {"three digits", 100, 2, "100.00"},
    {"first separator", 1000, 2, "1,000.00"},
    {"no separator, no decimals", 123, 0, "123"},
    {"separator, no decimals", 1234, 0, "1,234"},
    {"fourteen digits", 99999999999999, 2, "99,999,999,999,999.00"},
    {"fifteen digits", 100000000000000, 2, "Range Err"},
    {"negative fifteen digits", -100000000000000, 2, "Range Err"},
    {"rounds up into a new group", 999.999, 2, "1,000.00"},
    {"infinity", std::numeric_limits<double>::infinity(), 2, "Range Err"},
    {"not a number", std::nan(""), 2, "Range Err"},
};

TEST(AmountText, MatchesWorkedCases) {
  for (const auto& c : kAmountCases)
    EXPECT_EQ(amountText(c.x, c.decimals), c.expected) << c.name;
}

TEST(IntegerText, RightAlignedInThreePlaces) {
  char buffer[12];
  EXPECT_STREQ(integerText(buffer, 1), "  1");
  EXPECT_STREQ(integerText(buffer, 123), "123");
  EXPECT_STREQ(integerText(buffer, 1234), "1234");
}

struct ParseCase {
  const char* name;
  const char* text;
  double expected;
};
const ParseCase kParseCases[] = {
    {"dollars and comma", "$1,234.50", 1234.5},
    {"blanks around and inside", " 12 000 ", 12000},
    {"percent sign stops", "8.5%", 8.5},
    {"letters", "abc", 0},
    {"empty", "", 0},
    {"negative", "-42.25", -42.25},
    {"plus sign", "+7", 7},
    {"exponent", "1e3", 1000},
    {"infinity is not an amount", "inf", 0},
    {"overflow is not an amount", "1e999", 0},
    {"not a number", "nan", 0},
    {"only nineteen characters are read", "1234567890123456789999", 1234567890123456789.0},
};

TEST(ParseAmount, ReadsTypedText) {
  for (const auto& c : kParseCases)
    EXPECT_DOUBLE_EQ(parseAmount(c.text), c.expected) << c.name;
}

TEST(ParseAmount, ReadsBackWhatAmountTextWrites) {
  for (double x : {0.0, 0.01, 1.5, 999.99, 1234567.89, -88.88}) {
    EXPECT_DOUBLE_EQ(parseAmount(amountText(x, 2).c_str()), x) << x;
  }
}

}  // namespace
