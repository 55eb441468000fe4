// The margins of the worksheet reports: b, the base margin, centres the 80-column layout on a
// wider page; the title is centred on the whole width.
#pragma once

inline int baseMargin(int reportWidth) {
  const int b = (reportWidth - 80) / 2;
  return b < 0 ? 0 : b;
}

inline int titleIndent(int reportWidth, int titleLength) {
  return (reportWidth - titleLength) / 2;
}
