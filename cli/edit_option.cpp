#include "cli/edit_option.h"

#include <limits>
#include <optional>
#include <vector>

#include "cli/option_values.h"
#include "engine/payment_edit.h"
#include "engine/schedule.h"

namespace {

// The Edit Payments dialog's text limits: what its fields cannot take, the option refuses too.
constexpr std::size_t kEnteredValueLimit = 13;
constexpr std::size_t kLateChargeLimit = 8;

struct KindReading {
  std::optional<std::uint8_t> kind;
  double enteredValue = 0.0;
};

KindReading readKind(std::string_view text) {
  if (text == "none") return {kEditNone};
  if (text == "x1") return {kEditPaymentX1};
  if (text == "x2") return {kEditPaymentX2};
  if (text == "x3") return {kEditPaymentX3};
  if (!text.empty() && text.front() == '=') {
    if (const auto value = readFigure(text.substr(1), kEnteredValueLimit))
      return {kEditEnteredValue, *value};
  }
  return {};
}

std::vector<std::string_view> splitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
       colon = text.find(':', start)) {
    fields.push_back(text.substr(start, colon - start));
    start = colon + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

std::optional<double> readLateCharge(std::string_view field) {
  constexpr std::string_view kPrefix = "late=";
  if (!field.starts_with(kPrefix)) return std::nullopt;
  return readFigure(field.substr(kPrefix.size()), kLateChargeLimit);
}

EditOptionReading refused(std::string problem) {
  return {EditOption{}, std::move(problem)};
}

}  // namespace

EditOptionReading readEditOption(std::string_view text) {
  const std::vector<std::string_view> fields = splitFields(text);
  if (fields.size() < 2 || fields.size() > 3) return refused("it is not N:KIND[:late=X]");
  const auto number = readWholeNumber(fields[0], 1, std::numeric_limits<std::int32_t>::max());
  if (!number) return refused("the payment number is not a whole number from 1");
  const KindReading kind = readKind(fields[1]);
  if (!kind.kind)
    return refused(
        "the kind is not none, x1, x2, x3 or =VALUE with an amount of at most 13 characters");
  EditOption edit{*number, *kind.kind, kind.enteredValue, 0.0};
  if (fields.size() == 3) {
    const auto charge = readLateCharge(fields[2]);
    if (!charge)
      return refused("the late charge is not late=X with an amount of at most 8 characters");
    edit.lateCharge = *charge;
  }
  return {edit, {}};
}

void applyEditOption(Loan& loan, const EditOption& edit) {
  PaymentEdit block;
  block.lateCharge = 0.0;
  block.kind = kEditPaymentX1;
  block.scheduledPayment = loan.payment;
  block.plannedPayment = loan.payment;
  setEditKind(block, edit.kind, edit.enteredValue);
  block.lateCharge = edit.lateCharge;
  if (PaymentEdit* existing = findEdit(loan, edit.paymentNumber)) {
    setEditKind(*existing, block.kind, block.plannedPayment);
    existing->lateCharge = block.lateCharge;
    return;
  }
  appendEditCopy(loan, block)->paymentNumber = edit.paymentNumber;
}
