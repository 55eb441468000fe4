#include "platform/win/system_classes.h"

#include "platform/win/button.h"
#include "platform/win/chart.h"
#include "platform/win/container.h"
#include "platform/win/entry_field.h"
#include "platform/win/frame_window.h"
#include "platform/win/list_box.h"
#include "platform/win/menu.h"
#include "platform/win/notebook.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/spin_button.h"
#include "platform/win/static_control.h"
#include "platform/win/window_class.h"

namespace pm {

const char* classNameForNumber(USHORT number) {
  switch (number) {
    case 0x0001:
      return WC_FRAME;
    case 0x0002:
      return WC_COMBOBOX;
    case 0x0003:
      return WC_BUTTON;
    case 0x0004:
      return WC_MENU;
    case 0x0005:
      return WC_STATIC;
    case 0x0006:
      return WC_ENTRYFIELD;
    case 0x0007:
      return WC_LISTBOX;
    case 0x0008:
      return WC_SCROLLBAR;
    case 0x0020:
      return WC_SPINBUTTON;
    case 0x0025:
      return WC_CONTAINER;
    case 0x0028:
      return WC_NOTEBOOK;
    case 0x0040:
      return WC_CHART;
    default:
      return "";
  }
}

void registerSystemClasses() {
  // Frames use the plain widget, so that they paint and take keys like any window.
  registerSystemClass(WC_FRAME, frameProc, CS_FRAME, 8, false);
  registerSystemClass(WC_ENTRYFIELD, entryFieldProc, 0, 4);
  registerSystemClass(WC_BUTTON, buttonProc, 0, 4);
  registerSystemClass(WC_STATIC, staticProc, 0, 4);
  registerSystemClass(WC_SPINBUTTON, spinButtonProc, 0, 4);
  registerSystemClass(WC_LISTBOX, listBoxProc, 0, 4);
  registerSystemClass(WC_COMBOBOX, comboBoxProc, 0, 4);
  registerSystemClass(WC_SCROLLBAR, scrollBarProc, 0, 4);
  registerSystemClass(WC_CONTAINER, containerProc, 0, 4);
  registerSystemClass(WC_NOTEBOOK, notebookProc, 0, 4);
  registerSystemClass(WC_MENU, menuProc, 0, 4);
  registerSystemClass(WC_CHART, chartProc, 0, 4);
}

}  // namespace pm
