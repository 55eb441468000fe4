// The list box (WC_LISTBOX) on QListWidget, and the drop-down list combination box
// (WC_COMBOBOX) on QComboBox; both take the LM_ item messages.
#pragma once

#include "platform/win/list_messages.h"

namespace pm {
MRESULT listBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT comboBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
}  // namespace pm
