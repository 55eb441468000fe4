// The chart page (dialog 1500): the loan over its term on the chart control, which fills the
// page. It draws the loan's schedules whenever the main window or a task's result tells it the
// loan may have changed (UM_RELOAD); until the schedules are current it says there is nothing to
// draw yet.
#pragma once

#include "platform/win/pm_types.h"

MRESULT ChartPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
