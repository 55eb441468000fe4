// Dialog 1500, the chart page, in English.
#include "resources/kavroe/module_contents.h"
#include "resources/layout/dialog_chart.h"

DialogTemplate chartDialog() {
  return chartLayout({.chartName = "Loan chart"});
}
