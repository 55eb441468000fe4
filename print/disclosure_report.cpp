#include "print/disclosure_report.h"

#include <string>

#include "engine/amount_text.h"
#include "engine/loan.h"
#include "print/text_fields.h"
#include "print/text_stream.h"
#include "print/worksheet_margins.h"
#include "print/worksheet_print_job.h"
#include "resources/kavrod.h"

namespace {

constexpr ULONG kTextCapacity = 256;
constexpr int kFigureDecimals = 2;
constexpr const char* kLineEnd = "\r\n";
// The four boxes as lines: the title, the figure right-aligned in its field, the note below.
constexpr int kTitleWidth = 40;
constexpr int kFigureWidth = 20;
// The payment schedule's columns.
constexpr int kCountWidth = 20;
constexpr int kAmountWidth = 22;

std::string text(const StringTable& strings, ULONG id) {
  return strings.load(id, kTextCapacity).text();
}

std::string figure(double x) {
  return amountText(x, kFigureDecimals);
}

class ReportWriter {
 public:
  ReportWriter(TextStream& s, const StringTable& strings, int reportWidth)
      : s_(s), strings_(strings), width_(reportWidth), b_(baseMargin(reportWidth)) {}

  void title(const std::string& title) {
    writeBlank(s_, titleIndent(width_, static_cast<int>(title.size())));
    s_ << title;
    end(2);
  }

  void line(int indent, const std::string& text, int blankLines = 0) {
    writeBlank(s_, b_ + indent);
    s_ << text;
    end(blankLines);
  }

  void box(ULONG titleId, const std::string& value, ULONG noteId) {
    writeBlank(s_, b_);
    writeLeft(s_, text(strings_, titleId), kTitleWidth);
    writeRight(s_, value, kFigureWidth);
    end(0);
    line(2, text(strings_, noteId), 1);
  }

  void columns(const std::string& count, const std::string& amount, const std::string& due) {
    writeBlank(s_, b_ + 2);
    writeLeft(s_, count, kCountWidth);
    writeLeft(s_, amount, kAmountWidth);
    s_ << due;
    end(0);
  }

  void end(int blankLines) {
    s_ << kLineEnd;
    for (int i = 0; i < blankLines; ++i)
      s_ << kLineEnd;
  }

 private:
  TextStream& s_;
  const StringTable& strings_;
  int width_, b_;
};

// The payment schedule: a heading, the column heads, a line per run of equal payments.
void writeRuns(ReportWriter& w, const DisclosureFigureTexts& t, const StringTable& strings) {
  w.line(0, text(strings, IDS_REPORT_PAYMENT_SCHEDULE), 1);
  w.columns(text(strings, IDS_REPORT_RUN_COUNT), text(strings, IDS_REPORT_RUN_AMOUNT),
            text(strings, IDS_REPORT_RUN_DUE));
  for (const DisclosureRunTexts& run : t.runs)
    w.columns(run.count, run.amount, run.due);
}

}  // namespace

AprOutcome discloseLoan(const Loan& loan, double prepaidCharges, AprDisclosure& disclosure) {
  // kavro-cli apr counts from the loan's date, as the loan holds it after a file is read.
  return computeApr(loan, loan.loanDate, prepaidCharges, disclosure);
}

std::string filledText(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
      if (next < values.size()) out += values[next++];
      ++i;
    } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

DisclosureFigureTexts disclosureTexts(const AprDisclosure& d, std::uint8_t paymentFrequency,
                                      const StringTable& strings) {
  DisclosureFigureTexts t;
  t.apr = figure(d.apr);
  t.financeCharge = figure(d.financeCharge);
  t.amountFinanced = figure(d.amountFinanced);
  t.totalOfPayments = figure(d.totalOfPayments);
  const std::string frequency = text(strings, IDS_FREQUENCY_FIRST + paymentFrequency);
  const std::string from = text(strings, IDS_DISCLOSURE_DUE_FROM);
  const std::string on = text(strings, IDS_DISCLOSURE_DUE_ON);
  for (const PaymentRun& run : d.payments) {
    const std::string date = run.first.text();
    t.runs.push_back(
        {std::to_string(run.count), figure(run.amount),
         run.count == 1 ? filledText(on, {date}) : filledText(from, {frequency, date})});
  }
  return t;
}

ULONG disclosureProblemString(AprOutcome outcome) {
  switch (outcome) {
    case AprOutcome::kComputed:
      return 0;
    case AprOutcome::kBadPrepaid:
      return IDS_PREPAID_NOT_BELOW;
    case AprOutcome::kBadAdvance:
      return IDS_DISCLOSURE_BAD_ADVANCE;
    case AprOutcome::kNoPayments:
      return IDS_DISCLOSURE_NO_PAYMENTS;
    case AprOutcome::kNoRate:
      return IDS_DISCLOSURE_NO_RATE;
    case AprOutcome::kNotSolved:
      break;
  }
  return IDS_DISCLOSURE_UNSOLVED;
}

void WriteDisclosureReport(const Loan& loan, double prepaidCharges, TextStream& s,
                           const StringTable& strings, int reportWidth) {
  ReportWriter w(s, strings, reportWidth);
  w.title(text(strings, IDS_REPORT_DISCLOSURE_TITLE));
  if (loan.description[0] != '\0') w.line(0, loan.description, 1);
  AprDisclosure d;
  const AprOutcome outcome = discloseLoan(loan, prepaidCharges, d);
  if (outcome != AprOutcome::kComputed) {
    w.line(0, filledText(text(strings, disclosureProblemString(outcome)),
                         {figure(prepaidCharges), figure(loan.amount)}));
    return;
  }
  const DisclosureFigureTexts t = disclosureTexts(d, loan.paymentFrequency, strings);
  w.box(IDS_REPORT_DISCLOSURE_APR, filledText(text(strings, IDS_DISCLOSURE_PERCENT), {t.apr}),
        IDS_REPORT_DISCLOSURE_APR_NOTE);
  w.box(IDS_REPORT_FINANCE_CHARGE, t.financeCharge, IDS_REPORT_FINANCE_CHARGE_NOTE);
  w.box(IDS_REPORT_AMOUNT_FINANCED, t.amountFinanced, IDS_REPORT_AMOUNT_FINANCED_NOTE);
  w.box(IDS_REPORT_TOTAL_OF_PAYMENTS, t.totalOfPayments, IDS_REPORT_TOTAL_OF_PAYMENTS_NOTE);
  writeRuns(w, t, strings);
  w.end(0);
  w.line(0, text(strings, IDS_REPORT_PREPAID) + " " + figure(prepaidCharges));
  w.line(0, filledText(text(strings, IDS_REPORT_COUNTED_FROM), {d.advanceDate.text()}));
}

PrintResult PrintDisclosure(const Loan& loan, double prepaidCharges, const StringTable& strings,
                            const Profile& profile, const PrinterInfo& printer) {
  return runWorksheetJob(strings, profile, printer, [&](TextStream& stream, int reportWidth) {
    WriteDisclosureReport(loan, prepaidCharges, stream, strings, reportWidth);
  });
}
