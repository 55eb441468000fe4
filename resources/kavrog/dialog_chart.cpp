// Dialog 1500, the chart page, in German.
#include "resources/kavroe/module_contents.h"
#include "resources/layout/dialog_chart.h"

DialogTemplate chartDialog() {
  return chartLayout({.chartName = "Kreditdiagramm"});
}
