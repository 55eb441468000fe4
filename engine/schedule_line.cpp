#include "engine/schedule_line.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/amount_text.h"

namespace {

// Year and total lines show the month and year in the form that goes with the date format.
int monthYearCode(int code) {
  switch (code) {
    case kFormatMmDdYy:
      return kFormatMmYy;
    case kFormatMmDdYyDashed:
      return kFormatMmYyDashed;
    case kFormatMmDdYyyyDashed:
      return kFormatMmYyyyDashed;
    default:
      return kFormatMmYyyy;
  }
}

// Cut to the field; every text written here fits, so the cut only guards the field.
void copyText(char* field, std::size_t size, const char* text) {
  const std::size_t length = std::min(std::strlen(text), size - 1);
  std::memcpy(field, text, length);
  field[length] = '\0';
}

void setDateText(ScheduleLine& line, int code) {
  char text[Date::kTextSize];
  std::size_t length = std::strlen(line.date.text(text, code));
  // The long month-name forms do not fit the line's date field.
  if (length >= sizeof line.dateText) length = std::strlen(line.date.text(text, kFormatMmDdYyyy));
  // Every form fits then; the cut only guards the field, as copyText does.
  length = std::min(length, sizeof line.dateText - 1);
  std::memcpy(line.dateText, text, length);
  line.dateText[length] = '\0';
}

}  // namespace

void setKind(ScheduleLine& line, std::uint8_t kind) {
  line.kind = kind;
  line.paymentNumber = 0;
  std::memset(line.column, 0, sizeof line.column);
  std::memset(line.columnText, 0, sizeof line.columnText);
  line.dateText[0] = '\0';
  line.paymentNumberText[0] = '\0';
  setDate(line, line.date);
  switch (kind) {
    case kOddDaysLine:
      copyText(line.dateText, sizeof line.dateText, "Odd Int");
      copyText(line.paymentNumberText, sizeof line.paymentNumberText, "++");
      break;
    case kYearLine:
      copyText(line.paymentNumberText, sizeof line.paymentNumberText, "**");
      setColumn(line, kOriginalInterest, 0);
      setColumn(line, kPlannedInterest, 0);
      break;
    case kTotalLine:
      copyText(line.dateText, sizeof line.dateText, "Total");
      copyText(line.paymentNumberText, sizeof line.paymentNumberText, "***");
      setColumn(line, kOriginalInterestSum, 0);
      setColumn(line, kPlannedInterestSum, 0);
      break;
    default:
      break;
  }
}

void setDate(ScheduleLine& line, const Date& date) {
  line.date = date;
  switch (line.kind) {
    case kLoanLine:
    case kPaymentLine:
    case kUnusedLine4:
    case kUnusedLine5:
      setDateText(line, Date::format());
      break;
    case kYearLine:
    case kTotalLine:
      setDateText(line, monthYearCode(Date::format()));
      break;
    case kOddDaysLine:
      break;
    default:
      line.dateText[0] = '\0';
      break;
  }
}

void setPaymentNumber(ScheduleLine& line, std::int32_t n) {
  line.paymentNumber = n;
  char text[12];
  copyText(line.paymentNumberText, sizeof line.paymentNumberText, integerText(text, n));
}

// A rebuild writes most figures again unchanged, and the text of the same value is the same
// text: only a new value (bit for bit) or a cleared text is formatted.
void setColumn(ScheduleLine& line, int k, double value) {
  char* field = line.columnText[k];
  if (field[0] != '\0' &&
      std::bit_cast<std::uint64_t>(line.column[k]) == std::bit_cast<std::uint64_t>(value))
    return;
  line.column[k] = value;
  char text[kAmountTextSize];
  const auto length = static_cast<std::size_t>(amountTextEnd(text, value, 2) - text);
  if (length < kColumnTextSize)
    std::memcpy(field, text, length + 1);
  else
    copyText(field, kColumnTextSize, kRangeErrorText);
}
