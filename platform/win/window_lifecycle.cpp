#include <mutex>

#include "platform/win/focus.h"
#include "platform/win/peer_factory.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/window.h"

namespace pm {

namespace {
std::mutex factoryMutex;
PeerFactory peerFactory;

bool isPseudoParent(HWND h) {
  return h == HWND_DESKTOP || h == HWND_OBJECT || h == NULLHANDLE;
}

void destroyTree(const std::shared_ptr<Window>& w) {
  w->setDestroying();
  WinSendMsg(w->hwnd, WM_DESTROY, nullptr, nullptr);
  for (HWND child : w->children())
    if (auto c = findWindow(child)) destroyTree(c);
  unregisterWindow(w->hwnd);
  w->takePeer().reset();
}
}  // namespace

void setPeerFactory(PeerFactory f) {
  std::lock_guard lock(factoryMutex);
  peerFactory = std::move(f);
}

std::unique_ptr<WindowPeer> makePlainPeer(Window& w) {
  PeerFactory f;
  {
    std::lock_guard lock(factoryMutex);
    f = peerFactory;
  }
  return f ? f(w) : nullptr;
}

}  // namespace pm

HWND WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y, LONG cx,
                     LONG cy, HWND owner, HWND insertBehind, ULONG id, PVOID ctlData,
                     PVOID presParams) {
  auto cls = pm::findClass(className);
  if (!cls) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "The window class is not registered.");
    return NULLHANDLE;
  }
  auto queue = pm::currentQueue();
  if (!queue) {
    pm::recordError(SEVERITY_ERROR, PMERR_NO_MSG_QUEUE, "This thread has no message queue.");
    return NULLHANDLE;
  }
  std::shared_ptr<pm::Window> parentWindow;
  if (!pm::isPseudoParent(parent)) {
    parentWindow = pm::findWindow(parent);
    if (!parentWindow) {
      pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The parent window does not exist.");
      return NULLHANDLE;
    }
  }
  if (owner != NULLHANDLE && !pm::isPseudoParent(owner) && !pm::findWindow(owner)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The owner window does not exist.");
    return NULLHANDLE;
  }

  auto w = std::make_shared<pm::Window>(cls, queue);
  w->setParent(parent == NULLHANDLE ? HWND_DESKTOP : parent);
  w->setOwner(owner == HWND_DESKTOP ? NULLHANDLE : owner);
  w->setId(static_cast<USHORT>(id));
  w->setStyle(style);
  w->setText(text ? text : "");
  w->setGeometry({x, y, cx, cy});
  const HWND hwnd = pm::registerWindow(w);
  if (hwnd == NULLHANDLE) {
    pm::recordError(SEVERITY_ERROR, PMERR_PARAMETER_OUT_OF_RANGE, "No more window handles.");
    return NULLHANDLE;
  }
  if (parentWindow) parentWindow->addChild(hwnd, insertBehind == HWND_BOTTOM);
  if (parent != HWND_OBJECT && !cls->ownsPeer) w->setPeer(pm::makePlainPeer(*w));

  CREATESTRUCT cs{presParams, ctlData, id,    insertBehind, owner,     cy,    cx,
                  y,          x,       style, text,         className, parent};
  const std::uint64_t errorsBefore = pm::errorsRecorded();
  if (WinSendMsg(hwnd, WM_CREATE, ctlData, &cs) != nullptr) {
    // A procedure that says why it refused (a missing resource, say) keeps its error.
    const bool explained = pm::errorsRecorded() != errorsBefore;
    WinDestroyWindow(hwnd);
    if (!explained)
      pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "The window refused its creation.");
    return NULLHANDLE;
  }
  if (auto* peer = w->peer()) {
    // Controls make their widget in WM_CREATE, so their parameters can only be set after it.
    if (presParams && !peer->presParamsGiven(presParams)) {
      WinDestroyWindow(hwnd);
      return NULLHANDLE;
    }
    peer->geometryChanged(x, y, cx, cy);
    peer->enabledChanged(!(style & pm::kStyleDisabled));
    peer->visibilityChanged(style & pm::kStyleVisible);
  }
  return hwnd;
}

BOOL WinDestroyWindow(HWND hwnd) {
  auto w = pm::findWindow(hwnd);
  if (!w) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window does not exist.");
    return FALSE;
  }
  if (w->queue->owner() != std::this_thread::get_id()) {
    pm::recordError(SEVERITY_ERROR, PMERR_CALL_FROM_WRONG_THREAD,
                    "A window is destroyed by the thread that created it.");
    return FALSE;
  }
  if (w->destroying()) return TRUE;
  pm::forgetFocusWithin(hwnd);
  if (auto p = pm::findWindow(w->parent())) p->removeChild(hwnd);
  pm::destroyTree(w);
  return TRUE;
}

BOOL WinIsWindow(HAB, HWND hwnd) {
  return pm::findWindow(hwnd) ? TRUE : FALSE;
}
