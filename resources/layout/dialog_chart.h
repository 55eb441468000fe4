// Dialog 1500, the chart page: the texts each language gives its layout.
#pragma once

#include "platform/resource/dialog_template.h"
#include "resources/layout/dialog_builder.h"

struct ChartTexts {
  // The chart's name, which assistive technology reads and the printed chart is headed with.
  Text chartName;
};

DialogTemplate chartLayout(const ChartTexts& texts);
