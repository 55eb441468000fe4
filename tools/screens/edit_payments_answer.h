// Answers the next Edit Payments dialog as a user does: clicks a kind, types the late charges and
// an extra amount, checks "every later one" and presses "~Ok". The answer waits in the queue of the
// user-interface thread, so that the dialog's own loop takes it once the dialog shows.
#pragma once

#include "platform/os2def.h"
#include "platform/win/pm_types.h"

struct EditPaymentsAnswer {
  USHORT kindButton;                  // IDC_PAYMENT_X1 ... IDC_ENTERED_VALUE
  const char* lateCharges;            // typed over the field; none leaves it as it is
  const char* extraAmount = nullptr;  // typed into the extra amount; none leaves it empty
  bool everyLater = false;            // "This payment and every later one" checked
  bool given = false;                 // set once the dialog had it
};

class EditPaymentsAnswerer {
 public:
  EditPaymentsAnswerer();
  ~EditPaymentsAnswerer();
  EditPaymentsAnswerer(const EditPaymentsAnswerer&) = delete;
  EditPaymentsAnswerer& operator=(const EditPaymentsAnswerer&) = delete;

  // Before the command that runs the dialog: the answer it gets, until withdrawn.
  void answerNext(EditPaymentsAnswer& answer);
  // After it: an answer no dialog took is not given to a later one.
  void withdraw() { pending_ = nullptr; }

  // For the answerer's window: gives the pending answer to the dialog shown, if any; false while
  // one waits for its dialog.
  bool answerShownDialog();

 private:
  HWND window_ = NULLHANDLE;
  EditPaymentsAnswer* pending_ = nullptr;
  ULONG rounds_ = 0;
};
