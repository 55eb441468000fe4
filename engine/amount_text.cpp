#include "engine/amount_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace {

constexpr char kSeparator = ',';
// What the caller's text keeps for conversion: the rest of a longer text is not read.
constexpr int kParseBufferSize = 20;

// Digits with "," between groups of three, then the point and the cents: written from the last
// digit back, a group of three at a time.
char* groupedCentsText(char* out, unsigned long long cents) {
  char work[32];
  char* p = work + sizeof work;
  const auto fraction = static_cast<unsigned>(cents % 100);
  *--p = static_cast<char>('0' + fraction % 10);
  *--p = static_cast<char>('0' + fraction / 10);
  *--p = '.';
  unsigned long long whole = cents / 100;
  for (; whole >= 1000; whole /= 1000) {
    const auto group = static_cast<unsigned>(whole % 1000);
    *--p = static_cast<char>('0' + group % 10);
    *--p = static_cast<char>('0' + group / 10 % 10);
    *--p = static_cast<char>('0' + group / 100);
    *--p = kSeparator;
  }
  auto lead = static_cast<unsigned>(whole);
  do {
    *--p = static_cast<char>('0' + lead % 10);
    lead /= 10;
  } while (lead != 0);
  const long length = work + sizeof work - p;
  std::memcpy(out, p, static_cast<std::size_t>(length));
  out[length] = '\0';
  return out + length;
}

}  // namespace

// x is m * 2^-s with a 53-bit m, so x * 100 is m * 100 (below 2^60) shifted right by s: the
// whole cents and the remainder come out of integer arithmetic, exactly. Below the limit s is
// at least 8; from s = 64 on x * 100 is below 2^-4, which rounds to 0.
bool exactCents(double x, unsigned long long& cents) {
  if (!(x >= 0 && x < kExactCentsLimit)) return false;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  // -0.0 passes the test above with its sign bit set: the exponent leaves the sign out.
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = exponent == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int s = exponent == 0 ? 1074 : 1075 - exponent;
  if (s >= 64) {
    cents = 0;
    return true;
  }
  const std::uint64_t scaled = m * 100;
  cents = scaled >> s;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << s) - 1);
  const std::uint64_t half = std::uint64_t{1} << (s - 1);
  if (rest > half || (rest == half && cents % 2 != 0)) ++cents;
  return true;
}

char* amountTextEnd(char* buffer, double x, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxAmountDecimals) decimals = kMaxAmountDecimals;
  if (!std::isfinite(x)) {
    std::strcpy(buffer, kRangeErrorText);
    return buffer + std::strlen(buffer);
  }
  const bool negative = x < 0;
  // Schedules show hundreds of thousands of amounts; whole cents in integers are the quick way.
  unsigned long long cents = 0;
  if (decimals == 2 && exactCents(negative ? -x : x, cents)) {
    char* out = buffer;
    if (negative) *out++ = '-';
    return groupedCentsText(out, cents);
  }
  // Fixed-point text, correctly rounded from the binary value and independent of the locale.
  char work[50];
  const auto [end, error] = std::to_chars(work, work + sizeof work - 1, negative ? -x : x,
                                          std::chars_format::fixed, decimals);
  const char* point = std::find(work, end, '.');
  const long digits = point - work;
  if (error != std::errc{} || digits > kMaxAmountDigits) {
    std::strcpy(buffer, kRangeErrorText);
    return buffer + std::strlen(buffer);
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
  return out;
}

std::string amountText(double x, int decimals) {
  char buffer[kAmountTextSize];
  return amountText(buffer, x, decimals);
}

char* integerText(char* buffer, int n) {
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const long length = end - digits;
  char* out = buffer;
  for (long pad = 3 - length; pad > 0; --pad)
    *out++ = ' ';
  std::memcpy(out, digits, static_cast<std::size_t>(length));
  out[length] = '\0';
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
