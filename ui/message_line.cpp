#include "ui/message_line.h"
#include "ui/main_window.h"

#include "platform/win/pm_window.h"
#include "platform/win/presentation_params.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"

void showProgressText(HWND messageLine, const char* text) {
  LONG red = CLR_RED;
  WinSetPresParam(messageLine, PP_FOREGROUNDCOLORINDEX, sizeof red, &red);
  WinSetWindowText(messageLine, text);
}

void showMessageText(const AppContext& ctx, const std::string& text) {
  WinSetDlgItemText(mainWindowOf(ctx), ID_MESSAGE_LINE, text.c_str());
}

void setRestingColours(HWND messageLine) {
  LONG background = SYSCLR_BUTTONMIDDLE;
  LONG foreground = CLR_BLACK;
  WinSetPresParam(messageLine, PP_BACKGROUNDCOLORINDEX, sizeof background, &background);
  WinSetPresParam(messageLine, PP_FOREGROUNDCOLORINDEX, sizeof foreground, &foreground);
}
