// File Print with the chart page on top: the chart, headed with its name, on one page through
// the print driver of the loan's queue. The chart's picture is drawn by its control, which lives
// on the window thread, so this job runs there rather than on the worker. The line printer takes
// only text and cannot draw it: the user is told so, and the schedule prints the same figures.
#pragma once

#include "platform/win/pm_types.h"

struct AppContext;

// Nothing is printed while the loan's schedules are not current, as for the schedule. Where it
// went is shown in the message line, a failure in a box.
void PrintChart(AppContext& ctx, HWND chart);
