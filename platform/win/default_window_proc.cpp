#include "platform/win/help_hooks.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/window.h"

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto w = pm::findWindow(hwnd);
  if (!w) return nullptr;
  switch (msg) {
    case WM_CLOSE:
      w->queue->post(QMSG{NULLHANDLE, WM_QUIT, nullptr, nullptr, 0, {0, 0}, 0});
      return nullptr;
    // Keys a window leaves alone go up the owner chain, to the dialog and the frame's
    // accelerators.
    case WM_CHAR: {
      const HWND owner = w->owner();
      return owner != NULLHANDLE ? WinSendMsg(owner, msg, mp1, mp2) : nullptr;
    }
    // Help nobody answered on the way up is the help manager's, at the top of the chain.
    case WM_HELP: {
      const HWND owner = w->owner();
      if (owner != NULLHANDLE) return WinSendMsg(owner, msg, mp1, mp2);
      pm::showHelpFor(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    }
    default:
      return nullptr;
  }
}
