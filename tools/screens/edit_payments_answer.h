// Answers the next Edit Payments dialog as a user does: clicks a kind, types the late charges and
// presses "~Ok". The answer waits in the queue of the user-interface thread, so that the dialog's
// own loop takes it once the dialog shows.
#pragma once

#include "platform/os2def.h"
#include "platform/win/pm_types.h"

struct EditPaymentsAnswer {
  USHORT kindButton;        // IDC_PAYMENT_X1 ... IDC_ENTERED_VALUE
  const char* lateCharges;  // typed over the field; none leaves it as it is
  bool given = false;       // set once the dialog had it
};

class EditPaymentsAnswerer {
 public:
  EditPaymentsAnswerer();
  ~EditPaymentsAnswerer();
  EditPaymentsAnswerer(const EditPaymentsAnswerer&) = delete;
  EditPaymentsAnswerer& operator=(const EditPaymentsAnswerer&) = delete;

  // Before the command that runs the dialog: the answer it gets. `answer` must live until then.
  void answerNext(EditPaymentsAnswer& answer);

 private:
  HWND window_ = NULLHANDLE;
};
