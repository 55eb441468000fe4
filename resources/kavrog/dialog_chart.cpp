// Dialog 1500, the chart page, in German.
#include "resources/layout/dialog_chart.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate chartDialog() {
  return chartLayout({.chartName = "Kreditdiagramm"});
}
