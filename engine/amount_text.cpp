#include "engine/amount_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kSeparator = ',';
// What the caller's text keeps for conversion: the rest of a longer text is not read.
constexpr int kParseBufferSize = 20;

}  // namespace

char* amountText(char* buffer, double x, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxAmountDecimals) decimals = kMaxAmountDecimals;
  if (!std::isfinite(x)) {
    std::strcpy(buffer, kRangeErrorText);
    return buffer;
  }
  const bool negative = x < 0;
  // Fixed-point text, correctly rounded from the binary value and independent of the locale.
  char work[50];
  const auto [end, error] = std::to_chars(work, work + sizeof work - 1, negative ? -x : x,
                                          std::chars_format::fixed, decimals);
  const char* point = std::find(work, end, '.');
  const long digits = point - work;
  if (error != std::errc{} || digits > kMaxAmountDigits) {
    std::strcpy(buffer, kRangeErrorText);
    return buffer;
  }
  char* out = buffer;
  if (negative) *out++ = '-';
  for (long i = 0; i < digits; ++i) {
    if (i > 0 && (digits - i) % 3 == 0) *out++ = kSeparator;
    *out++ = work[i];
  }
  for (const char* p = point; p < end; ++p)
    *out++ = *p;
  *out = '\0';
  return buffer;
}

std::string amountText(double x, int decimals) {
  char buffer[kAmountTextSize];
  return amountText(buffer, x, decimals);
}

char* integerText(char* buffer, int n) {
  std::snprintf(buffer, 12, "%3d", n);
  return buffer;
}

double parseAmount(const char* text) {
  char work[kParseBufferSize];
  int length = 0;
  for (const char* p = text; p != nullptr && *p != '\0' && length < kParseBufferSize - 1; ++p) {
    if (*p != ' ' && *p != '$' && *p != ',') work[length++] = *p;
  }
  work[length] = '\0';
  // The standard conversion takes a leading sign and skips other white space; from_chars, which
  // does not depend on the locale, takes neither, so both are handled here.
  const char* p = work;
  while (*p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
    ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (*p == '+' || *p == '-') return 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(p, work + length, value, std::chars_format::general);
  if (end == p || error != std::errc{} || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}
