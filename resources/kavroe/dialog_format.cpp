// Dialog 1100, the format page. Controls in creation (and tab) order; x, y, cx, cy in dialog units.
#include "resources/kavroe/dialog_builder.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate formatDialog() {
  return dialog(
      DLG_FORMAT, "", kSavedPageFrame, 0, 66, 63, 304, 178,
      {
          control(ControlClass::Static, ID_NONE,
                  "Specify How You Wish To Print Amortization Schedules",
                  WS_VISIBLE | WS_GROUP | SS_TEXT | DT_WORDBREAK, 59, 153, 202, 17,
                  colors(0x0000FF, 0xFFFFFF)),
          control(ControlClass::Static, ID_NONE, "Print Amortization Format",
                  WS_VISIBLE | SS_GROUPBOX, 59, 85, 193, 60),
          control(ControlClass::Button, IDC_FORMAT_REPAYMENT, "User Repayment Only",
                  WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 85, 120, 137, 10),
          control(ControlClass::Button, IDC_FORMAT_ORIGINAL, "Original Loan Only",
                  WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, 85, 109, 137, 10),
          control(ControlClass::Button, IDC_FORMAT_BOTH, "Both, side by side",
                  WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, 85, 97, 137, 10),
          control(ControlClass::Static, ID_NONE,
                  "Font Size:", WS_VISIBLE | WS_GROUP | SS_TEXT | DT_RIGHT, 102, 68, 47, 8),
          control(ControlClass::SpinButton, IDC_FONT_SIZE, "",
                  WS_VISIBLE | WS_TABSTOP | SPBS_NUMERICONLY | SPBS_MASTER | SPBS_JUSTRIGHT, 153,
                  66, 34, 12),
          control(ControlClass::Button, DID_SAVE, "~Save",
                  WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 84, 35, 40, 14),
          control(ControlClass::Button, DID_UNDO, "~Undo", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                  130, 35, 40, 14),
          control(ControlClass::Button, DID_HELP_BUTTON, "~Help",
                  WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, 176, 35,
                  40, 14),
      });
}
