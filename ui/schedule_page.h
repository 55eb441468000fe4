// The schedule page: the schedule as a detail-view container, one record per schedule line
// (filled by the worker, see schedule_view.h), with the date and payment number columns in a left
// pane of their own; above it the choice of view, below it what the planned repayment changes
// against the original loan.
#pragma once

#include "platform/win/pm_types.h"

struct AppContext;

inline constexpr PCSZ kSchedulePageClass = "SCHEDULE";
// The container's font, and the character width used when its metrics cannot be read.
inline constexpr const char* kScheduleFont = "8.Helv";
inline constexpr LONG kDefaultScheduleCharWidth = 8;
inline constexpr LONG kDefaultScheduleLineHeight = 16;
// Room left and right of the choice of view and of the summary.
inline constexpr LONG kPageMargin = 6;

// The schedules the page shows, as the print formats have them: the planned repayment (where
// payments are edited), the original loan, or both side by side, the original's columns after
// the planned ones.
enum class ScheduleViewChoice { kPlanned, kOriginal, kBoth };
ScheduleViewChoice shownScheduleView();

MRESULT SchedulePageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// A column as wide as its title: average character width × characters of the title × 5 / 4.
// A character beyond ASCII counts once, as in the single-byte code page the width was made for.
LONG titleColumnWidth(const char* title, LONG charWidth);

// Where the split bar stands for the widths of the first two columns: five average characters
// right of their sum, or the middle of the page when both are 0.
LONG splitBarPositionFor(LONG firstWidth, LONG secondWidth, LONG pageWidth, LONG charWidth);

// The page's container; NULLHANDLE before the page is made.
HWND scheduleContainerOf(const AppContext& ctx);
