// The fields report lines are made of. A text longer than its field is written whole; a blank
// field (an indent, a gap) of width w is w spaces, but one space when w is below 1.
#pragma once

#include <iomanip>
#include <ostream>

inline void writeBlank(std::ostream& out, int width) {
  out << std::setw(width < 1 ? 1 : width) << ' ';
}

template <typename T>
void writeLeft(std::ostream& out, const T& value, int width) {
  out << std::left << std::setw(width) << value;
}

template <typename T>
void writeRight(std::ostream& out, const T& value, int width) {
  out << std::right << std::setw(width) << value;
}
