// The notebook pages in the order the notebook holds them.
#pragma once

#include "platform/os2def.h"

enum PageIndex : ULONG {
  PAGE_WELCOME,
  PAGE_CALCULATOR,
  PAGE_SETTINGS,
  PAGE_SCHEDULE,
  PAGE_CHART,
  PAGE_WORKSHEETS,
  PAGE_QUALIFY,
  PAGE_VULNERABILITY,
  PAGE_SETUP,
  PAGE_FILES,
  PAGE_PRINTER,
  PAGE_FORMAT,
  PAGE_PRINTER_SETUP,
};

inline constexpr ULONG kPageCount = 13;
