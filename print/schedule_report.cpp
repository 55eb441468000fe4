#include "print/schedule_report.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/amount_text.h"
#include "print/page_fit.h"
#include "print/report_output.h"
#include "print/text_fields.h"
#include "print/text_stream.h"
#include "resources/kavrod.h"

namespace {

constexpr ULONG kLabelCapacity = 20;
constexpr ULONG kNameCapacity = 40;
constexpr ULONG kDisplayNameCapacity = 15;
constexpr ULONG kTitleCapacity = 256;
constexpr int kCentreWidth = 40;
constexpr int kPageFieldWidth = 8;
constexpr int kSummaryLabelWidth = 10;
constexpr int kAmountWidth = 12;
constexpr int kRateWidth = 13;
constexpr std::uint8_t kLastCompounding = 7;
constexpr std::uint8_t kLastFrequency = 6;
constexpr const char* kLineEnd = "\r\n";

int marginFor(ScheduleFormat format, int width) {
  const int used = format == kBothSideBySide ? 118 : 66;
  const int margin = (width - used) / 2;
  return margin < 0 ? 0 : margin;
}

int dashCount(ScheduleFormat format) {
  return format == kBothSideBySide ? 118 : 69;
}

constexpr int kMaxStoredBlanks = 16;
constexpr char kBlanks[kMaxStoredBlanks + 1] = "                ";

// As writeBlank and writeRight write them, into a buffer with room: a blank field of width w is
// w blanks, but one when w is below 1; a text stands right-aligned in its width, or whole when
// longer. One pass over a text finds both its length and its continuation bytes.
char* putBlank(char* out, int width) {
  const std::size_t n = static_cast<std::size_t>(width < 1 ? 1 : width);
  std::memset(out, ' ', n);
  return out + n;
}

constexpr std::uint64_t kLowBits = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// A line's field, its text and its zero in at most N bytes, is read eight bytes at a time: the
// lowest zero byte ends the text, and a byte 10xxxxxx before it is a continuation byte. The
// blanks and the field are stored whole; the row's room takes what lies past the text.
template <std::size_t N>
char* putRight(char* out, const char (&field)[N], int width) {
  static_assert(N <= kColumnTextSize);
  constexpr std::size_t kWords = (N + 7) / 8;
  std::uint64_t words[kWords] = {};
  std::memcpy(words, field, N);
  std::size_t length = N;
  int continuation = 0;
  for (std::size_t w = 0; w < kWords; ++w) {
    const std::uint64_t v = words[w];
    const std::uint64_t zero = (v - kLowBits) & ~v & kHighBits;
    std::uint64_t following = v & kHighBits & ~(v << 1);
    if (zero != 0) {
      const int at = std::countr_zero(zero) / 8;
      following &= (std::uint64_t{1} << (8 * at)) - 1;
      if (following != 0) continuation += std::popcount(following);
      length = w * 8 + static_cast<std::size_t>(at);
      break;
    }
    if (following != 0) continuation += std::popcount(following);
  }
  const int blanks = width - (static_cast<int>(length) - continuation);
  if (blanks > 0) {
    if (blanks <= kMaxStoredBlanks)
      std::memcpy(out, kBlanks, kMaxStoredBlanks);
    else
      std::memset(out, ' ', static_cast<std::size_t>(blanks));
    out += blanks;
  }
  std::memcpy(out, field, N);
  return out + length;
}

char* putLineEnd(char* out) {
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

void writeAmountLine(TextStream& s, int margin, const ResString& label, double amount) {
  char text[kAmountTextSize];
  writeBlank(s, margin);
  writeLeft(s, label, kSummaryLabelWidth);
  s << ": ";
  writeRight(s, amountText(text, amount, 2), kAmountWidth);
  s << kLineEnd;
}

}  // namespace

int linePrinterWidth(ScheduleFormat format) {
  return format == kBothSideBySide ? 128 : 80;
}

ScheduleReport::ScheduleReport(const Loan& loan, ScheduleFormat format, int reportWidth,
                               const StringTable& strings)
    : loan_(loan),
      format_(format),
      reportWidth_(reportWidth),
      reportMargin_(marginFor(format, reportWidth)),
      strings_(strings),
      displayName_(strings.load(IDS_REPORT_DISPLAY_NAME, kDisplayNameCapacity)),
      scheduleTitle_(strings.load(IDS_REPORT_SCHEDULE_TITLE, kTitleCapacity)),
      pageLabel_(strings.load(IDS_REPORT_PAGE, kLabelCapacity)) {
  const bool both = format == kBothSideBySide;
  const bool planned = format == kUserRepaymentOnly;
  addColumn(3, IDS_REPORT_PMT, IDS_REPORT_NO, kNumberText);
  addColumn(10, 0, IDS_COLUMN_DATE, kDateText);
  if (both) {
    addColumn(8, 0, IDS_COLUMN_PAYMENT, kOriginalPayment);
    addColumn(10, 0, IDS_COLUMN_INTEREST, kOriginalInterest);
    addColumn(12, IDS_REPORT_SUM_OF, IDS_COLUMN_INTEREST, kOriginalInterestSum);
    addColumn(12, 0, IDS_COLUMN_BALANCE, kOriginalBalance);
  }
  addColumn(8, 0, IDS_COLUMN_PAYMENT, both || planned ? kPlannedPayment : kOriginalPayment);
  addColumn(8, IDS_REPORT_LATE, IDS_REPORT_CHARGES,
            both || planned ? int{kPlannedLateCharge} : kEmptyText);
  addColumn(10, 0, IDS_COLUMN_INTEREST, both || planned ? kPlannedInterest : kOriginalInterest);
  addColumn(12, IDS_REPORT_SUM_OF, IDS_COLUMN_INTEREST,
            both || planned ? kPlannedInterestSum : kOriginalInterestSum);
  addColumn(12, 0, IDS_COLUMN_BALANCE, both || planned ? kPlannedBalance : kOriginalBalance);
}

void ScheduleReport::addColumn(int width, ULONG heading1, ULONG heading2, int text) {
  columns_.push_back({width, strings_.load(heading1, kLabelCapacity),
                      strings_.load(heading2, kLabelCapacity), text});
}

void ScheduleReport::WriteTitleBlock(TextStream& s, LONG pageNumber) const {
  const std::size_t lineStart = s.count();
  const ResString& name = displayName_;
  s << std::left << name;
  const int half = (reportWidth_ - kCentreWidth) / 2;
  writeBlank(s, half - static_cast<int>(name.length()));
  const ResString centre =
      loan_.description[0] != '\0' ? ResString(loan_.description) : scheduleTitle_;
  const int length = static_cast<int>(centre.length());
  if (length < kCentreWidth) {
    const int gap = (kCentreWidth - length) / 2;
    writeBlank(s, gap);
    s << centre;
    writeBlank(s, gap);
  } else {
    s << centre;
  }
  const int written = static_cast<int>(s.count() - lineStart);
  writeBlank(s, reportWidth_ - written - kPageFieldWidth);
  s << pageLabel_ << ' ' << pageNumber;
  s << kLineEnd << kLineEnd << kLineEnd;
  if (pageNumber == 1) writeSummary(s);
}

void ScheduleReport::writeSummary(TextStream& s) const {
  char date[Date::kTextSize];
  writeBlank(s, reportMargin_);
  writeLeft(s, strings_.load(IDS_COLUMN_DATE, kLabelCapacity), kSummaryLabelWidth);
  s << ": "
    << "  " << loan_.loanDate.text(date) << kLineEnd;
  writeAmountLine(s, reportMargin_, strings_.load(IDS_REPORT_AMOUNT, kLabelCapacity), loan_.amount);

  writeBlank(s, reportMargin_);
  writeLeft(s, strings_.load(IDS_REPORT_APR, kLabelCapacity), kSummaryLabelWidth);
  s << ": " << std::fixed << std::setprecision(3);
  writeRight(s, loan_.annualRate, kRateWidth);
  s << "    " << strings_.load(IDS_REPORT_YEARS, kLabelCapacity) << ": ";
  writeLeft(s, loan_.years, 3);
  s << "  " << strings_.load(IDS_REPORT_MONTHS, kLabelCapacity) << ": ";
  writeRight(s, loan_.months, 3);
  s << kLineEnd;

  writeAmountLine(s, reportMargin_, strings_.load(IDS_COLUMN_PAYMENT, kLabelCapacity),
                  loan_.payment);
  writeAmountLine(s, reportMargin_, strings_.load(IDS_REPORT_BALLOON, kLabelCapacity),
                  loan_.balloon);
  writeMethods(s);
}

void ScheduleReport::writeMethods(TextStream& s) const {
  writeBlank(s, reportMargin_);
  if (loan_.compounding <= kLastCompounding) {
    s << strings_.load(IDS_REPORT_COMPOUND, kNameCapacity) << ' '
      << strings_.load(IDS_COMPOUNDING_FIRST + loan_.compounding, kNameCapacity) << ", ";
  }
  if (loan_.paymentFrequency <= kLastFrequency) {
    s << strings_.load(IDS_REPORT_PAY, kNameCapacity) << ' '
      << strings_.load(IDS_COMPOUNDING_FIRST + 1 + loan_.paymentFrequency, kNameCapacity) << ". ";
  }
  s << ' ' << '.' << kLineEnd;
}

void ScheduleReport::WriteHeadingBlock(TextStream& s, LONG pageNumber) const {
  s.rewind();
  WriteTitleBlock(s, pageNumber);
  s << std::right;
  writeDashLine(s);
  writeHeadingLine(s, false);
  writeHeadingLine(s, true);
  writeDashLine(s);
}

void ScheduleReport::writeDashLine(TextStream& s) const {
  writeBlank(s, reportMargin_);
  s << std::string(static_cast<std::size_t>(dashCount(format_)), '-') << kLineEnd;
}

void ScheduleReport::writeHeadingLine(TextStream& s, bool second) const {
  writeBlank(s, reportMargin_);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const Column& column = columns_[i];
    if (i > 0) s << ' ';
    const ResString& heading = second ? column.heading2 : column.heading1;
    if (heading.length() == 0)
      writeBlank(s, column.width);
    else if (second && column.text == kDateText)
      writeLeft(s, heading, column.width);
    else
      writeRight(s, heading, column.width);
  }
  s << kLineEnd;
}

void ScheduleReport::WriteScheduleRow(TextStream& s, const ScheduleLine& line) const {
  s.rewind();
  const std::string_view row = composeRow(line);
  s.write(row.data(), static_cast<std::streamsize>(row.size()));
}

namespace {

// The report's Total row stays as it was printed: the total of payments is too wide for the
// payment columns.
bool isPaymentTotal(const ScheduleLine& line, int column) {
  return line.kind == kTotalLine && (column == kOriginalPayment || column == kPlannedPayment);
}

}  // namespace

std::string_view ScheduleReport::composeRow(const ScheduleLine& line) const {
  // Room for the margin and every column at its width or its longest text, and two line ends.
  std::size_t room = static_cast<std::size_t>(reportMargin_) + 5;
  for (const Column& column : columns_)
    room += static_cast<std::size_t>(std::max(column.width, 1)) + kMaxStoredBlanks +
            kColumnTextSize + 1;
  if (row_.size() < room) row_.resize(room);
  char* const start = row_.data();
  char* out = putBlank(start, reportMargin_);
  for (const Column& column : columns_) {
    switch (column.text) {
      case kEmptyText:
        out = putBlank(out, column.width);
        break;
      case kNumberText:
        out = putRight(out, line.paymentNumberText, column.width);
        break;
      case kDateText:
        out = putRight(out, line.dateText, column.width);
        break;
      default:
        out = isPaymentTotal(line, column.text)
                  ? putBlank(out, column.width)
                  : putRight(out, line.columnText[column.text], column.width);
    }
    *out++ = ' ';
  }
  out = putLineEnd(out);
  if (line.kind == kYearLine) out = putLineEnd(out);
  return {start, static_cast<std::size_t>(out - start)};
}

int ScheduleReport::printedWidth() const {
  TextStream block;
  WriteHeadingBlock(block, 1);
  int widest = widestLine(block.text());
  if (const ScheduleLine* line = loan_.lines.first; line != nullptr && line->kind != kBlankLine) {
    WriteScheduleRow(block, *line);
    widest = std::max(widest, widestLine(block.text()));
  }
  return widest;
}

// The same bytes as one block per row with the page number watched after each: rows go out
// together while their line feeds fit the page, the row that breaks it last, and each row keeps
// what its block would (blockSize - 1 characters).
void ScheduleReport::write(ReportOutput& output, std::size_t blockSize) const {
  TextStream block(blockSize);
  const std::size_t rowRoom = blockSize > 1 ? blockSize - 1 : 0;
  LONG page = output.pageNumber();
  WriteHeadingBlock(block, page);
  output.WriteStream(block);
  const ScheduleLine* line = loan_.lines.first;
  while (line != nullptr && line->kind != kBlankLine) {
    if (output.pageNumber() != page) {
      page = output.pageNumber();
      WriteHeadingBlock(block, page);
      output.WriteStream(block);
    }
    // A heading block longer than the page has broken it already: its next row goes alone, and
    // the heading follows it.
    const LONG room = output.pageNumber() == page ? output.linesLeftOnPage() : 0;
    LONG fed = 0;
    rows_.clear();
    do {
      const std::string_view row = composeRow(*line);
      rows_.append(row.data(), std::min(row.size(), rowRoom));
      fed += line->kind == kYearLine ? 2 : 1;
      line = line->next;
    } while (fed < room && line != nullptr && line->kind != kBlankLine);
    if (!rows_.empty()) output.WriteText(rows_.c_str(), static_cast<LONG>(rows_.size()));
  }
}
