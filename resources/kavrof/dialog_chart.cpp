// Dialog 1500, the chart page, in French.
#include "resources/layout/dialog_chart.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate chartDialog() {
  return chartLayout({.chartName = "Graphique du prêt"});
}
