// Dialog 600, the Edit Payments dialog. Controls in creation (and tab) order; x, y, cx, cy in
// dialog units. Written once for every language: each language module gives the texts, and the
// room where its text needs more.
#include "resources/layout/dialog_edit_payments.h"

#include "resources/layout/dialog_builder.h"

DialogTemplate editPaymentsLayout(const EditPaymentsTexts& t) {
  return dialog(
      DLG_EDIT_PAYMENTS, t.title, WS_VISIBLE | FS_DLGBORDER | FS_SCREENALIGN, kModalFrameFlags, 109,
      94, 202, 136,
      {
          control(ControlClass::Static, IDC_PAYMENTS_NAMED, t.paymentsNamed,
                  WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_VCENTER | DT_WORDBREAK, 10, 117,
                  182, 16),
          control(ControlClass::Static, ID_NONE, t.computationGroup,
                  WS_VISIBLE | WS_GROUP | SS_GROUPBOX, 20, 54, 167, 61),
          control(ControlClass::Button, IDC_PAYMENT_X1, t.paymentX1,
                  WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, 37, 94, 81, 10),
          control(ControlClass::Button, IDC_PAYMENT_X2, t.paymentX2,
                  WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, 37, 84, 81, 10),
          control(ControlClass::Button, IDC_PAYMENT_X3, t.paymentX3,
                  WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, 37, 75, 81, 10),
          control(ControlClass::Button, IDC_ENTERED_VALUE, t.enteredValue,
                  WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, 37, 65, 81, 10),
          control(ControlClass::EntryField, IDC_ENTERED_AMOUNT, "",
                  WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOSCROLL | ES_MARGIN, 121, 66, 56, 8),
          // The extra amount goes on top of the payment chosen above, so it stands next to it.
          control(ControlClass::Static, ID_NONE, t.extraAmountLabel,
                  WS_VISIBLE | WS_GROUP | SS_TEXT | DT_MNEMONIC, 28, 45, 92, 8),
          control(ControlClass::EntryField, IDC_EXTRA_AMOUNT, "",
                  WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOSCROLL | ES_MARGIN, 123, 44, 56, 8),
          control(ControlClass::Static, ID_NONE, t.lateChargesLabel,
                  WS_VISIBLE | WS_GROUP | SS_TEXT, 28, 35, 81, 8),
          control(ControlClass::EntryField, IDC_LATE_CHARGES, "",
                  WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOSCROLL | ES_MARGIN, 123, 33, 56, 8),
          control(ControlClass::Button, IDC_EVERY_LATER_PAYMENT, t.everyLaterPayment,
                  WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 28, 21, 164, 10),
          widened(control(ControlClass::Button, DID_OK_BUTTON, t.ok,
                          WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 41, 5,
                          40, 14),
                  t.okRoom),
          widened(control(ControlClass::Button, DID_CANCEL_BUTTON, t.cancel,
                          WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 84, 5, 40, 14),
                  t.cancelRoom),
          widened(control(ControlClass::Button, DID_HELP_BUTTON, t.help,
                          WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS,
                          127, 5, 40, 14),
                  t.helpRoom),
      });
}
