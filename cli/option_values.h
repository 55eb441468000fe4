// Typed values read from the texts of command-line options. Each reader accepts the whole text
// or nothing, so that a typing slip is reported instead of read as a partial number.
#pragma once

#include <optional>
#include <string_view>

#include "engine/date.h"

// A finite decimal number: optional sign, digits with an optional point, optional exponent.
std::optional<double> readNumber(std::string_view text);

// A whole number in [low, high], digits only with an optional leading "-".
std::optional<int> readWholeNumber(std::string_view text, int low, int high);

// A real calendar date written MM/DD/YYYY, from 1900 on.
std::optional<Date> readDate(std::string_view text);
