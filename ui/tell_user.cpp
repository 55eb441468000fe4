#include "ui/tell_user.h"

#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "ui/internal_messages.h"
#include "ui/posted_text.h"

void TellUser(HWND window, std::string_view text) {
  const MPARAM posted = postedText(text);
  if (!WinPostMsg(window, UM_SHOW_ERROR, posted, nullptr)) takePostedText(posted);
}

void ShowToldFailure(HWND owner, const char* title, MPARAM posted) {
  const auto text = takePostedText(posted);
  if (text) ShowFailure(owner, title, text.get());
}

void ShowFailure(HWND owner, const char* title, const char* text, FailureKind kind) {
  const ULONG icon = kind == FailureKind::kError ? MB_ERROR : MB_WARNING;
  WinMessageBox(HWND_DESKTOP, owner, text, title, 0, MB_OK | icon | MB_MOVEABLE);
}
