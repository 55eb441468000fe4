#include "engine/schedule.h"

#include <optional>
#include <vector>

#include "engine/amortization_step.h"
#include "engine/edit_index.h"
#include "engine/solver.h"

ScheduleLine* appendLine(Loan& loan) {
  return loan.lines.append(new ScheduleLine);
}

ScheduleLine* appendLineCopy(Loan& loan, const ScheduleLine& line) {
  return loan.lines.append(new ScheduleLine(line));
}

void truncateLines(Loan& loan) {
  loan.lines.truncateAtCursor();
}

void clearLines(Loan& loan) {
  loan.lines.clear();
}

PaymentEdit* appendEdit(Loan& loan) {
  return loan.edits.append(new PaymentEdit);
}

PaymentEdit* appendEditCopy(Loan& loan, const PaymentEdit& edit) {
  return loan.edits.append(new PaymentEdit(edit));
}

PaymentEdit* findEdit(Loan& loan, std::int32_t n) {
  PaymentEdit* edit = loan.edits.first;
  while (edit != nullptr && edit->paymentNumber != n)
    edit = edit->next;
  loan.edits.cursor = edit;
  return edit;
}

void clearEdits(Loan& loan) {
  loan.edits.clear();
}

namespace {

// Hands out the loan's existing lines in order, appending when they run out.
class LineWriter {
 public:
  explicit LineWriter(Loan& loan) : loan_(loan) { loan.lines.cursor = loan.lines.first; }

  ScheduleLine& next(std::uint8_t kind) {
    ScheduleLine& line = nextLine();
    setKind(line, kind);
    return line;
  }

  // The same as next(kind) and then setDate(line, date), with the date's text made once.
  ScheduleLine& next(std::uint8_t kind, const Date& date) {
    ScheduleLine& line = nextLine();
    line.date = date;
    setKind(line, kind);
    return line;
  }

  const ScheduleLine* last() const { return last_; }

  // Lines left over from a longer earlier schedule go.
  void finish() { truncateLines(loan_); }

 private:
  Loan& loan_;
  // A new line is dated today, as a line made on its own is; today is asked once per build.
  ScheduleLine& nextLine() {
    ScheduleLine* line = loan_.lines.cursor;
    if (line == nullptr) {
      if (!today_) today_ = Date();
      line = loan_.lines.append(new ScheduleLine{.date = *today_});
    }
    loan_.lines.cursor = line->next;
    last_ = line;
    return *line;
  }

  const ScheduleLine* last_ = nullptr;
  std::optional<Date> today_;
};

// The planned payment of a payment with its edit: the edit, applied to the regular payment P,
// says it; without an edit it is P.
double plannedPaymentOf(PaymentEdit* edit, double P) {
  if (edit == nullptr) return P;
  applyEdit(*edit, P);
  return edit->plannedPayment;
}

double lateChargeOf(const PaymentEdit* edit) {
  return edit != nullptr ? edit->lateCharge : 0;
}

void writeYearLine(LineWriter& writer, int year, RunningTotals& original, RunningTotals& planned) {
  ScheduleLine& line = writer.next(kYearLine, Date(12, 31, year));
  setColumn(line, kOriginalInterest, original.yearInterest);
  setColumn(line, kPlannedInterest, planned.yearInterest);
  original.yearInterest = planned.yearInterest = 0;
}

void writeLoanLine(LineWriter& writer, const Loan& loan) {
  ScheduleLine& line = writer.next(kLoanLine, loan.loanDate);
  setColumn(line, kOriginalBalance, loan.amount);
  setColumn(line, kPlannedBalance, loan.amount);
}

void writeOddDaysLine(LineWriter& writer, const RunningTotals& original,
                      const RunningTotals& planned, double interest) {
  ScheduleLine& line = writer.next(kOddDaysLine);
  setColumn(line, kOriginalInterest, interest);
  setColumn(line, kOriginalInterestSum, original.interestSum);
  setColumn(line, kOriginalBalance, original.balance);
  setColumn(line, kPlannedLateCharge, 0);
  setColumn(line, kPlannedInterest, interest);
  setColumn(line, kPlannedInterestSum, planned.interestSum);
  setColumn(line, kPlannedBalance, planned.balance);
}

void writePaymentLine(LineWriter& writer, const Date& date, long k, const PeriodAmounts& o,
                      const RunningTotals& original, const PeriodAmounts& p, double lateCharge,
                      const RunningTotals& planned) {
  ScheduleLine& line = writer.next(kPaymentLine, date);
  setPaymentNumber(line, static_cast<std::int32_t>(k));
  const double columns[kScheduleColumns] = {
      o.paid,     o.interest, original.interestSum, original.balance, p.paid,
      lateCharge, p.interest, planned.interestSum,  planned.balance};
  for (int c = 0; c < kScheduleColumns; ++c)
    setColumn(line, c, columns[c]);
}

// The lines end with the payoff, which may come before payment m: the last payment line is the
// one that only a year line and the total line follow.
bool isLastPaymentLine(const ScheduleLine& line) {
  const ScheduleLine* after = line.next;
  while (after != nullptr && after->kind == kYearLine)
    after = after->next;
  return after == nullptr || after->kind == kTotalLine;
}

void writePlannedColumns(ScheduleLine& line, const PeriodAmounts& p, double lateCharge,
                         const RunningTotals& planned) {
  setColumn(line, kPlannedLateCharge, lateCharge);
  setColumn(line, kPlannedPayment, p.paid);
  setColumn(line, kPlannedInterest, p.interest);
  setColumn(line, kPlannedInterestSum, planned.interestSum);
  setColumn(line, kPlannedBalance, planned.balance);
}

}  // namespace

ScheduleWork scheduleWork(const Loan& loan) {
  if (!loan.complete) return ScheduleWork::kNone;
  switch (loan.schedule) {
    case ScheduleState::kSolved:
      return ScheduleWork::kBuild;
    case ScheduleState::kOriginalBuilt:
      return ScheduleWork::kRebuildRepayment;
    case ScheduleState::kUnsolved:
    case ScheduleState::kRepaymentCurrent:
      break;
  }
  return ScheduleWork::kNone;
}

bool schedulesCurrent(const Loan& loan) {
  return loan.complete && loan.schedule == ScheduleState::kRepaymentCurrent;
}

bool buildSchedules(Loan& loan) {
  if (!loan.complete || loan.needsRecalculation()) return false;
  if (amortizationProblem(loan) != AmortizationProblem::kNone) return false;
  loan.clearComputedBalloon();
  const AmortizationTerms terms(loan);
  EditIndex edits(loan, terms.m);
  LineWriter writer(loan);

  writeLoanLine(writer, loan);
  RunningTotals original;
  original.balance = original.principal = loan.amount;
  const bool withOddDays = loan.oddDays >= 1;
  const OddDaysCharge odd = withOddDays ? oddDaysCharge(loan, terms) : OddDaysCharge{};
  if (withOddDays) {
    original.balance = odd.balance;
    original.interestSum = odd.interest;
  }
  RunningTotals planned = original;
  if (withOddDays) writeOddDaysLine(writer, original, planned, odd.interest);

  Date date = loan.firstPaymentDate, prev = loan.loanDate;
  double originalPaid = 0, plannedPaid = 0;
  for (long k = 1; k <= terms.m; ++k) {
    PaymentEdit* edit = edits.find(k);
    const double L = lateChargeOf(edit);
    // The last payment settles everything, balloon included; its edit is not applied. The
    // lines are the original's: where it is paid off early, its payoff is the last of both.
    bool last = k == terms.m;
    PeriodAmounts o = amortizePeriod(terms, original, terms.P, last);
    if (!last && paidOff(terms, original)) {
      settleRest(original, o);
      last = true;
    }
    const double plannedPayment = last ? 0 : plannedPaymentOf(edit, terms.P);
    const PeriodAmounts p = amortizePeriod(terms, planned, plannedPayment, last, L);
    writePaymentLine(writer, date, k, o, original, p, L, planned);
    originalPaid += o.paid;
    plannedPaid += p.paid;

    prev = date;
    date = loan.nextPaymentDate(date);
    if (prev.year() != date.year()) writeYearLine(writer, prev.year(), original, planned);
    if (last) break;
  }
  if (writer.last()->kind != kYearLine) writeYearLine(writer, prev.year(), original, planned);

  ScheduleLine& total = writer.next(kTotalLine);
  setColumn(total, kOriginalPayment, originalPaid);
  setColumn(total, kOriginalInterestSum, original.interestSum);
  setColumn(total, kPlannedPayment, plannedPaid);
  setColumn(total, kPlannedInterestSum, planned.interestSum);
  writer.finish();

  loan.schedule = ScheduleState::kRepaymentCurrent;
  return true;
}

bool rebuildRepayment(Loan& loan) {
  if (!loan.complete || loan.needsRecalculation()) return false;
  if (amortizationProblem(loan) != AmortizationProblem::kNone) return false;
  loan.clearComputedBalloon();
  const AmortizationTerms terms(loan);
  EditIndex edits(loan, terms.m);
  RunningTotals planned;
  double plannedPaid = 0;
  for (ScheduleLine* line = loan.lines.first; line != nullptr; line = line->next) {
    switch (line->kind) {
      case kLoanLine:
        planned.balance = line->column[kOriginalBalance];
        if (terms.usRule) planned.principal = planned.balance;
        break;
      case kOddDaysLine:
        // Unlike a fresh build, the recomputed first year counts the odd-days interest.
        planned.balance = line->column[kPlannedBalance];
        planned.interestSum = line->column[kPlannedInterestSum];
        planned.yearInterest = planned.interestSum;
        break;
      case kPaymentLine: {
        PaymentEdit* edit = edits.find(line->paymentNumber);
        const double L = lateChargeOf(edit);
        // Here the last payment's edit is applied, though the payment settles the balance.
        const double plannedPayment = plannedPaymentOf(edit, terms.P);
        const PeriodAmounts p =
            amortizePeriod(terms, planned, plannedPayment, isLastPaymentLine(*line), L);
        writePlannedColumns(*line, p, L, planned);
        plannedPaid += p.paid;
        break;
      }
      case kYearLine:
        setColumn(*line, kPlannedInterest, planned.yearInterest);
        planned.yearInterest = 0;
        break;
      case kTotalLine:
        setColumn(*line, kPlannedPayment, plannedPaid);
        setColumn(*line, kPlannedInterestSum, planned.interestSum);
        loan.markRepaymentRebuilt();
        return true;
      default:
        break;
    }
  }
  loan.markRepaymentRebuilt();
  return true;
}
