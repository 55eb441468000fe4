// Dialog 1500, the chart page: the chart fills the page, which places it again as the page grows.
// x, y, cx, cy in dialog units. Written once for every language: each language module gives the
// chart's name.
#include "resources/layout/dialog_chart.h"

#include "resources/layout/dialog_builder.h"

DialogTemplate chartLayout(const ChartTexts& t) {
  return dialog(DLG_CHART, "", kPageFrame, 0, 42, 41, 304, 178,
                {
                    control(ControlClass::Chart, IDC_CHART, t.chartName,
                            WS_VISIBLE | WS_GROUP | WS_TABSTOP, 4, 4, 296, 170),
                });
}
