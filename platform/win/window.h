// The core's record of one window: class, procedure, family, window words and the state that
// messages and calls read. Fields change on the owner thread; the lock lets other threads read.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win/message_queue.h"
#include "platform/win/window_class.h"
#include "platform/win/window_peer.h"

namespace pm {

struct WindowGeometry {
  LONG x = 0, y = 0, cx = 0, cy = 0;
  bool operator==(const WindowGeometry&) const = default;
};

class Window {
 public:
  Window(std::shared_ptr<const WindowClass> cls, std::shared_ptr<MessageQueue> queue);

  HWND hwnd = NULLHANDLE;
  const std::shared_ptr<const WindowClass> windowClass;
  const std::shared_ptr<MessageQueue> queue;

  PFNWP procedure() const;
  PFNWP setProcedure(PFNWP p);

  HWND parent() const;
  HWND owner() const;
  void setParent(HWND h);
  void setOwner(HWND h);
  USHORT id() const;
  void setId(USHORT id);
  ULONG style() const;
  void setStyle(ULONG s);

  std::string text() const;
  void setText(std::string t);
  WindowGeometry geometry() const;
  void setGeometry(const WindowGeometry& g);

  // Window words, one per 4 bytes the class declares; each holds a whole pointer, since a
  // pointer is wider than a word on 64-bit.
  bool setPointer(LONG offset, void* p);
  bool queryPointer(LONG offset, void** p) const;

  // Children in z-order, topmost first.
  std::vector<HWND> children() const;
  void addChild(HWND h, bool atBottom);
  void removeChild(HWND h);

  bool destroying() const;
  void setDestroying();

  // Set once by the adapter or the control's procedure; destroyed with the window.
  WindowPeer* peer() const;
  void setPeer(std::unique_ptr<WindowPeer> p);
  std::unique_ptr<WindowPeer> takePeer();

 private:
  mutable std::mutex mutex_;
  // Read on every message, so without the lock.
  std::atomic<PFNWP> procedure_;
  HWND parent_ = NULLHANDLE;
  HWND owner_ = NULLHANDLE;
  USHORT id_ = 0;
  ULONG style_ = 0;
  std::string text_;
  WindowGeometry geometry_;
  std::vector<void*> words_;
  std::vector<HWND> children_;
  bool destroying_ = false;
  std::unique_ptr<WindowPeer> peer_;
  // peer_'s pointer, read on every message to a control without the lock; written under it.
  std::atomic<WindowPeer*> peerShown_{nullptr};
};

std::shared_ptr<Window> findWindow(HWND hwnd);
// Moves on whenever a window is unregistered (GenerationTable::erasures).
std::uint64_t windowErasures();
HWND registerWindow(std::shared_ptr<Window> w);
std::shared_ptr<Window> unregisterWindow(HWND hwnd);

}  // namespace pm
