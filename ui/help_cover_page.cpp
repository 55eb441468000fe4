#include "ui/help_cover_page.h"

#include <cstdio>

#include "platform/help/help_manager.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"

RECTL HelpCoverPageRect(LONG screenWidth, LONG screenHeight) {
  return {screenWidth / 16, screenHeight / 16, screenWidth - screenWidth / 16,
          screenHeight - screenHeight / 16};
}

bool SetHelpCoverPage(HWND helpInstance, LONG screenWidth, LONG screenHeight) {
  RECTL cover = HelpCoverPageRect(screenWidth, screenHeight);
  const LONG rc = LONGFROMMR(WinSendMsg(helpInstance, HM_SET_COVERPAGE_SIZE, &cover, nullptr));
  if (rc == 0) return true;
  char message[40];
  std::snprintf(message, sizeof message, "Help Error RC:%ld", static_cast<long>(rc));
  WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, message, "Help Error", 0,
                MB_OK | MB_ERROR | MB_MOVEABLE);
  return false;
}
