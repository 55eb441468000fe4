// Dialog 900, the file dialog, with the control ids of the standard file dialog. Controls in
// creation (and tab) order; x, y, cx, cy in dialog units.
#include "resources/kavroe/dialog_builder.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate fileDialog() {
  return dialog(
      900, "File Dialog", WS_VISIBLE | FS_DLGBORDER, kModalFrameFlags, 67, 61, 314, 156,
      {
          control(ControlClass::Static, 257, "Filename:", WS_VISIBLE | WS_GROUP | SS_TEXT, 7, 142,
                  135, 8),
          control(ControlClass::EntryField, 258, "",
                  WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOSCROLL | ES_MARGIN, 9, 131, 293, 8),
          control(ControlClass::Static, 261, "Type of File:", WS_VISIBLE | WS_GROUP | SS_TEXT, 7,
                  117, 111, 8),
          control(ControlClass::ComboBox, 262, "",
                  WS_VISIBLE | WS_GROUP | WS_TABSTOP | CBS_DROPDOWNLIST, 7, 82, 194, 35),
          control(ControlClass::Static, 259, "Drive:", WS_VISIBLE | WS_GROUP | SS_TEXT, 212, 117,
                  60, 8),
          control(ControlClass::ComboBox, 260, "",
                  WS_VISIBLE | WS_GROUP | WS_TABSTOP | CBS_DROPDOWNLIST, 211, 82, 94, 35),
          control(ControlClass::Static, 265, "File:", WS_VISIBLE | WS_GROUP | SS_TEXT, 7, 92, 147,
                  8),
          control(ControlClass::ListBox, 266, "", WS_VISIBLE | WS_TABSTOP | LS_HORZSCROLL, 7, 26,
                  146, 63),
          control(ControlClass::Static, 263, "Directory:", WS_VISIBLE | WS_GROUP | SS_TEXT, 162, 91,
                  146, 8),
          control(ControlClass::ListBox, 264, "",
                  WS_VISIBLE | WS_TABSTOP | LS_OWNERDRAW | LS_HORZSCROLL, 161, 26, 146, 63),
          control(ControlClass::Button, 1, "~Ok",
                  WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 6, 4, 48, 17),
          control(ControlClass::Button, 2, "~Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 57,
                  4, 48, 17),
          control(ControlClass::Button, 267, "~Help",
                  WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, 108, 4, 48,
                  17),
      });
}
