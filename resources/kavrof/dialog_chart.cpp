// Dialog 1500, the chart page, in French.
#include "resources/kavroe/module_contents.h"
#include "resources/layout/dialog_chart.h"

DialogTemplate chartDialog() {
  return chartLayout({.chartName = "Graphique du prêt"});
}
