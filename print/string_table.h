// The string table that a report takes its labels from: the resource module and the anchor
// block of the thread that loads them.
#pragma once

#include "platform/os2def.h"
#include "print/res_string.h"

struct StringTable {
  HAB anchor = 0;
  HMODULE module = 0;

  ResString load(ULONG id, ULONG capacity) const { return ResString(anchor, module, id, capacity); }
};
