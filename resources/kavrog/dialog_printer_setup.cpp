// Dialog 700, the printer setup page. In German, with the ids, classes, styles and order of KAVROE;
// controls in creation (and tab) order; x, y, cx, cy in dialog units.
#include "resources/kavroe/dialog_builder.h"
#include "resources/kavroe/module_contents.h"

DialogTemplate printerSetupDialog() {
  return dialog(
      DLG_PRINTER_SETUP, "Druckereinrichtung", kSavedPageFrame, 0, 53, 59, 304, 178,
      {
          control(ControlClass::Static, ID_NONE, "Einstellungen für den Druck ohne Druckertreiber.",
                  WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_VCENTER, 47, 156, 213, 17,
                  colors(0xFF0000, 0xFFFFFF)),
          control(ControlClass::Static, ID_NONE, "Ohne Druckertreiber:", WS_VISIBLE | SS_GROUPBOX,
                  49, 56, 207, 74),
          control(ControlClass::Static, ID_NONE, "Druckertreiber verwenden?", WS_VISIBLE | SS_TEXT,
                  55, 140, 104, 8),
          control(ControlClass::Button, IDC_USE_DRIVER, "~Ja",
                  WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 175, 138, 40, 10),
          control(ControlClass::Static, ID_NONE, "Zeilendrucker (LPTx)",
                  WS_VISIBLE | WS_GROUP | SS_TEXT | DT_RIGHT, 58, 107, 90, 8),
          control(ControlClass::SpinButton, IDC_LPT_PORT, "",
                  WS_VISIBLE | WS_TABSTOP | SPBS_NUMERICONLY | SPBS_MASTER | SPBS_JUSTRIGHT, 150,
                  106, 29, 12),
          control(ControlClass::Static, ID_NONE, "Zeilen pro Seite",
                  WS_VISIBLE | SS_TEXT | DT_RIGHT, 68, 94, 78, 8),
          control(ControlClass::SpinButton, IDC_LINES_PER_PAGE, "",
                  WS_VISIBLE | WS_TABSTOP | SPBS_NUMERICONLY | SPBS_MASTER | SPBS_JUSTRIGHT, 150,
                  93, 29, 12),
          control(ControlClass::Static, ID_NONE, "Einrückung (Zeichen)",
                  WS_VISIBLE | SS_TEXT | DT_RIGHT, 60, 81, 87, 8),
          control(ControlClass::SpinButton, IDC_SHIFT_RIGHT, "",
                  WS_VISIBLE | WS_TABSTOP | SPBS_NUMERICONLY | SPBS_MASTER | SPBS_JUSTRIGHT, 150,
                  80, 29, 12),
          control(ControlClass::Static, ID_NONE, "Initialisierungsfolge:",
                  WS_VISIBLE | WS_GROUP | SS_TEXT | DT_RIGHT, 55, 67, 91, 8),
          control(ControlClass::EntryField, IDC_SETUP_STRING, "",
                  WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOSCROLL | ES_MARGIN, 151, 68, 93, 8),
          control(ControlClass::Button, DID_SAVE, "~Speichern",
                  WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 49, 27, 50, 14),
          control(ControlClass::Button, DID_UNDO, "~Rückgängig",
                  WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 102, 27, 50, 14),
          control(ControlClass::Button, IDC_DEFAULTS, "S~tandard",
                  WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 155, 27, 50, 14),
          control(ControlClass::Button, DID_HELP_BUTTON, "~Hilfe",
                  WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, 208, 27,
                  46, 14),
          control(ControlClass::Static, ID_NONE, "(1,2,3)", WS_VISIBLE | WS_GROUP | SS_TEXT, 190,
                  107, 28, 8),
          control(ControlClass::Static, ID_NONE, "(40-88)", WS_VISIBLE | SS_TEXT, 190, 94, 28, 8),
          control(ControlClass::Static, ID_NONE, "(0-30)", WS_VISIBLE | SS_TEXT, 190, 81, 28, 8),
      });
}
