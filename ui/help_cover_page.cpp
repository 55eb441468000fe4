#include "ui/help_cover_page.h"

#include <string>

#include "platform/help/help_manager.h"
#include "platform/win/pm_queue.h"
#include "resources/kavrod.h"
#include "ui/resource_text.h"
#include "ui/tell_user.h"

RECTL HelpCoverPageRect(LONG screenWidth, LONG screenHeight) {
  return {screenWidth / 16, screenHeight / 16, screenWidth - screenWidth / 16,
          screenHeight - screenHeight / 16};
}

bool SetHelpCoverPage(HWND helpInstance, HAB hab, HMODULE module, LONG screenWidth,
                      LONG screenHeight) {
  RECTL cover = HelpCoverPageRect(screenWidth, screenHeight);
  const LONG rc = LONGFROMMR(WinSendMsg(helpInstance, HM_SET_COVERPAGE_SIZE, &cover, nullptr));
  if (rc == 0) return true;
  const std::string message = formatString(hab, module, IDS_HELP_ERROR_CODE, static_cast<int>(rc));
  const std::string title = loadString(hab, module, IDS_HELP_ERROR);
  ShowFailure(HWND_DESKTOP, title.c_str(), message.c_str(), FailureKind::kError);
  return false;
}
