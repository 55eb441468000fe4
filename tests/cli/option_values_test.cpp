// Option texts read whole or not at all.
#include "cli/option_values.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct NumberCase {
  const char* name;
  const char* text;
  std::optional<double> value;
};

const NumberCase kNumberCases[] = {
    {"whole", "10000", 10000.0},
    {"decimals", "888.49", 888.49},
    {"leading plus", "+5", 5.0},
    {"negative", "-5.5", -5.5},
    {"exponent", "1e3", 1000.0},
    {"point first", ".5", 0.5},
    {"zero", "0", 0.0},
    {"empty", "", std::nullopt},
    {"trailing letters", "12abc", std::nullopt},
    {"grouping comma", "10,000", std::nullopt},
    {"leading blank", " 5", std::nullopt},
    {"trailing blank", "5 ", std::nullopt},
    {"two signs", "+-5", std::nullopt},
    {"infinity", "inf", std::nullopt},
    {"not a number", "nan", std::nullopt},
    {"beyond double range", "1e400", std::nullopt},
    {"hexadecimal", "0x10", std::nullopt},
};

TEST(ReadNumber, AcceptsOnlyWholeFiniteNumbers) {
  for (const NumberCase& c : kNumberCases)
    EXPECT_EQ(readNumber(c.text), c.value) << c.name;
}

struct WholeNumberCase {
  const char* name;
  const char* text;
  int low, high;
  std::optional<int> value;
};

const WholeNumberCase kWholeNumberCases[] = {
    {"low end", "0", 0, 99, 0},
    {"high end", "99", 0, 99, 99},
    {"leading zero", "05", 0, 99, 5},
    {"above", "100", 0, 99, std::nullopt},
    {"below", "-1", 0, 99, std::nullopt},
    {"fraction", "1.5", 0, 99, std::nullopt},
    {"empty", "", 0, 99, std::nullopt},
    {"sign plus", "+1", 0, 99, std::nullopt},
    {"overflow", "99999999999", 0, 99, std::nullopt},
};

TEST(ReadWholeNumber, AcceptsDigitsInRange) {
  for (const WholeNumberCase& c : kWholeNumberCases)
    EXPECT_EQ(readWholeNumber(c.text, c.low, c.high), c.value) << c.name;
}

struct DateCase {
  const char* name;
  const char* text;
  bool valid;
  int month, day, year;
};

const DateCase kDateCases[] = {
    {"ordinary", "03/05/1996", true, 3, 5, 1996},
    {"first accepted day", "01/01/1900", true, 1, 1, 1900},
    {"29 February 1900, a leap year here", "02/29/1900", true, 2, 29, 1900},
    {"29 February of a leap year", "02/29/1996", true, 2, 29, 1996},
    {"29 February of a common year", "02/29/1997", false, 0, 0, 0},
    {"31 April", "04/31/1996", false, 0, 0, 0},
    {"day 0", "03/00/1996", false, 0, 0, 0},
    {"month 0", "00/10/1996", false, 0, 0, 0},
    {"month 13", "13/10/1996", false, 0, 0, 0},
    {"before 1900", "12/31/1899", false, 0, 0, 0},
    {"no leading zeros", "1/1/1996", false, 0, 0, 0},
    {"dashes", "01-01-1996", false, 0, 0, 0},
    {"two-digit year", "01/01/96", false, 0, 0, 0},
    {"letters", "ab/cd/efgh", false, 0, 0, 0},
    {"signed field", "+1/01/1996", false, 0, 0, 0},
    {"trailing text", "01/01/19960", false, 0, 0, 0},
};

TEST(ReadDate, AcceptsRealDatesFrom1900) {
  for (const DateCase& c : kDateCases) {
    const std::optional<Date> date = readDate(c.text);
    ASSERT_EQ(date.has_value(), c.valid) << c.name;
    if (!date) continue;
    EXPECT_EQ(date->month(), c.month) << c.name;
    EXPECT_EQ(date->day(), c.day) << c.name;
    EXPECT_EQ(date->year(), c.year) << c.name;
  }
}

}  // namespace
