#include "ui/shown_text.h"

#include <algorithm>
#include <cstring>

#include "platform/win/entry_field.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"

void ShowWholeText(HWND field, const char* text, SHORT typingLimit) {
  constexpr std::size_t kLargestLimit = 32767;
  const auto bytes = static_cast<SHORT>(std::min(std::strlen(text), kLargestLimit));
  if (bytes > typingLimit) {
    WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(bytes), nullptr);
    WinSetWindowText(field, text);
    return;
  }
  // The text first: a limit lowered under the text still shown would cut that text.
  WinSetWindowText(field, text);
  WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(typingLimit), nullptr);
}

void SelectShownText(HWND dlg, std::initializer_list<USHORT> fields) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (!focus || WinQueryWindow(focus, QW_PARENT) != dlg) return;
  for (USHORT id : fields)
    if (WinQueryWindowUShortId(focus) == id)
      WinSendMsg(focus, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
}
