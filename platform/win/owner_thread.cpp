#include "platform/win/owner_thread.h"

#include "platform/win/pm_queue.h"
#include "platform/win/window.h"

namespace pm {

bool runOnOwnerThread(HWND hwnd, const std::function<void()>& call) {
  auto w = findWindow(hwnd);
  if (!w) return false;
  if (w->queue->owner() == std::this_thread::get_id()) {
    call();
    return true;
  }
  bool ran = false;
  const std::function<void()> wrapped = [&] {
    call();
    ran = true;
  };
  WinSendMsg(hwnd, kRunOnOwnerThread, MPFROMP(&wrapped), nullptr);
  return ran;
}

}  // namespace pm
