// The calculation methods by the names the command line uses for them, with the texts the
// settings page shows for the same codes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct MethodName {
  const char* name;  // on the command line: "semi-monthly"
  std::uint8_t code;
  const char* text;  // for people: "Semi Monthly"
};

using MethodNames = std::span<const MethodName>;

MethodNames compoundingNames();
MethodNames frequencyNames();
MethodNames roundingNames();
MethodNames oddDaysNames();
MethodNames ruleNames();

std::optional<std::uint8_t> findMethodCode(MethodNames names, std::string_view name);
// The text of a code, "?" for a code the table does not hold.
const char* methodText(MethodNames names, std::uint8_t code);
// "daily, weekly, ... or annually"
std::string listMethodNames(MethodNames names);
