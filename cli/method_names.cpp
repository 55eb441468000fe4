#include "cli/method_names.h"

#include "engine/loan.h"

namespace {

constexpr MethodName kCompounding[] = {
    {"daily", kCompoundDaily, "Daily"},
    {"weekly", kCompoundWeekly, "Weekly"},
    {"bi-weekly", kCompoundBiWeekly, "Bi-Weekly"},
    {"semi-monthly", kCompoundSemiMonthly, "Semi Monthly"},
    {"monthly", kCompoundMonthly, "Monthly"},
    {"quarterly", kCompoundQuarterly, "Quarterly"},
    {"semi-annually", kCompoundSemiAnnually, "Semi Annually"},
    {"annually", kCompoundAnnually, "Annually"},
};

constexpr MethodName kFrequency[] = {
    {"weekly", kPayWeekly, "Weekly"},
    {"bi-weekly", kPayBiWeekly, "Bi-Weekly"},
    {"semi-monthly", kPaySemiMonthly, "Semi Monthly"},
    {"monthly", kPayMonthly, "Monthly"},
    {"quarterly", kPayQuarterly, "Quarterly"},
    {"semi-annually", kPaySemiAnnually, "Semi Annually"},
    {"annually", kPayAnnually, "Annually"},
};

constexpr MethodName kRounding[] = {
    {"none", kRoundNone, "None"},
    {"last-payment", kRoundInLastPayment, "In last payment"},
};

constexpr MethodName kOddDays[] = {
    {"in-payment", kOddDaysInPayment, "In payment"},
    {"in-last-payment", kOddDaysInLastPayment, "In last payment"},
};

constexpr MethodName kRule[] = {
    {"normal", kNormalRule, "Normal Rule"},
    {"us", kUsRule, "US Rule"},
};

}  // namespace

MethodNames compoundingNames() {
  return kCompounding;
}
MethodNames frequencyNames() {
  return kFrequency;
}
MethodNames roundingNames() {
  return kRounding;
}
MethodNames oddDaysNames() {
  return kOddDays;
}
MethodNames ruleNames() {
  return kRule;
}

std::optional<std::uint8_t> findMethodCode(MethodNames names, std::string_view name) {
  for (const MethodName& entry : names)
    if (name == entry.name) return entry.code;
  return std::nullopt;
}

const char* methodText(MethodNames names, std::uint8_t code) {
  for (const MethodName& entry : names)
    if (entry.code == code) return entry.text;
  return "?";
}

std::string listMethodNames(MethodNames names) {
  std::string list;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) list += k + 1 == names.size() ? " or " : ", ";
    list += names[k].name;
  }
  return list;
}
