#include "engine/amount_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <random>
#include <string>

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

// The schedule's lines copy the text by the end this returns, not by its terminator.
TEST(AmountText, EndIsTheTextsTerminator) {
  for (const auto& c : kAmountCases) {
    char buffer[kAmountTextSize];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    const char* end = amountTextEnd(buffer, c.x, c.decimals);
    EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), c.expected) << c.name;
    EXPECT_EQ(*end, '\0') << c.name;
  }
}

std::string withoutGroups(std::string text) {
  std::erase(text, ',');
  return text;
}

std::string printfCents(double x) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.2f", x);
  return buffer;
}

// Ties the binary value holds exactly go to the even cent; a decimal half cent is rarely a tie.
TEST(AmountText, TwoDecimalsRoundAsTheBinaryValueDoes) {
  const double kValues[] = {0.125,
                            0.375,
                            2.675,
                            1.005,
                            0.005,
                            0.015,
                            1234567.895,
                            4503599627370.495,
                            1e-300,
                            kExactCentsLimit,
                            99999999999999.99};
  for (const double x : kValues) {
    EXPECT_EQ(withoutGroups(amountText(x, 2)), printfCents(x)) << x;
    EXPECT_EQ(withoutGroups(amountText(-x, 2)), printfCents(-x)) << -x;
  }
}

TEST(AmountText, TwoDecimalsAgreeWithPrintfOverScheduleFigures) {
  std::mt19937_64 random(19960101);
  std::uniform_int_distribution<long long> cents(0, 9'999'999'999'999'999LL);
  std::uniform_real_distribution<double> drift(-1e-9, 1e-9);
  for (int k = 0; k < 200'000; ++k) {
    const double cent = static_cast<double>(cents(random)) / 100.0;
    for (const double x : {cent, cent + 0.005, cent * (1.0 + drift(random)), -cent})
      ASSERT_EQ(withoutGroups(amountText(x, 2)), printfCents(x)) << x;
  }
}

TEST(ExactCents, RefusesWhatItCannotRoundExactly) {
  unsigned long long cents = 0;
  for (const double x :
       {-0.01, kExactCentsLimit, 1e300, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(exactCents(x, cents)) << x;
  const double largest = std::nextafter(kExactCentsLimit, 0.0);
  ASSERT_TRUE(exactCents(largest, cents));
  char text[40];
  std::snprintf(text, sizeof text, "%llu.%02llu", cents / 100, cents % 100);
  EXPECT_EQ(text, printfCents(largest));
}

// Negative zero is not below zero; its sign bit must not reach the exponent.
TEST(ExactCents, NegativeZeroIsNoCents) {
  unsigned long long cents = 1;
  ASSERT_TRUE(exactCents(-0.0, cents));
  EXPECT_EQ(cents, 0u);
  EXPECT_EQ(amountText(-0.0, 2), "0.00");
}

// Every binary exponent below the limit, subnormals included, with random fractions: the cents
// come from the value's bits, so each exponent is its own case.
TEST(ExactCents, AgreesWithPrintfOverEveryExponent) {
  std::mt19937_64 random(20270104);
  const auto limitBits = std::bit_cast<std::uint64_t>(kExactCentsLimit);
  for (std::uint64_t exponent = 0; exponent <= limitBits >> 52; ++exponent) {
    for (int k = 0; k < 1'000; ++k) {
      const std::uint64_t fraction = random() & ((std::uint64_t{1} << 52) - 1);
      const double x = std::bit_cast<double>(exponent << 52 | fraction);
      if (x >= kExactCentsLimit) continue;
      unsigned long long cents = 0;
      ASSERT_TRUE(exactCents(x, cents)) << x;
      char text[40];
      std::snprintf(text, sizeof text, "%llu.%02llu", cents / 100, cents % 100);
      ASSERT_EQ(text, printfCents(x)) << std::hexfloat << x;
    }
  }
}

TEST(IntegerText, RightAlignedInThreePlaces) {
  char buffer[12];
  EXPECT_STREQ(integerText(buffer, 1), "  1");
  EXPECT_STREQ(integerText(buffer, 123), "123");
  EXPECT_STREQ(integerText(buffer, 1234), "1234");
  EXPECT_STREQ(integerText(buffer, -5), " -5");
  EXPECT_STREQ(integerText(buffer, -123), "-123");
  EXPECT_STREQ(integerText(buffer, std::numeric_limits<int>::min()), "-2147483648");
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
