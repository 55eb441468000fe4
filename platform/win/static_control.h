// Statics (WC_STATIC): texts with their alignment and word break, group boxes, frames and
// filled rectangles.
#pragma once

#include "platform/win/pm_types.h"

namespace pm {
MRESULT staticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
}
