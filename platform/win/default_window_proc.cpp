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
    // Keys and help requests a window leaves alone go up the owner chain, where the dialog,
    // the frame's accelerators and the help manager look at them.
    case WM_CHAR:
    case WM_HELP: {
      const HWND owner = w->owner();
      return owner != NULLHANDLE ? WinSendMsg(owner, msg, mp1, mp2) : nullptr;
    }
    default:
      return nullptr;
  }
}
