// What a window that shows on the screen adds to the core's record: the core keeps the state that
// messages read and write, and tells the peer, which owns the widget, what changed.
#pragma once

#include <optional>
#include <string>

#include "platform/win/pm_types.h"

namespace pm {

class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  // Windows whose text lives in their widget (an entry field the user types into) answer here.
  virtual std::optional<std::string> text() const { return std::nullopt; }
  virtual void textChanged(const std::string&) {}
  virtual void enabledChanged(bool) {}
  // Disabled by WinEnableWindowDeferredPaint: the look may follow later.
  virtual void disabledForAWhile() { enabledChanged(false); }
  virtual void visibilityChanged(bool) {}
  // Position and size in the parent, origin at the parent's lower left.
  virtual void geometryChanged(LONG, LONG, LONG, LONG) {}
  virtual void focusGained() {}
  virtual void invalidated(const RECTL*) {}
  virtual void zOrderChanged(HWND /*behind*/) {}
  // SWP_ACTIVATE: a window of the desktop comes to the front and takes the keyboard.
  virtual void activated() {}
  // The PRESPARAMS block given at creation; FALSE when it is malformed or refused.
  virtual bool presParamsGiven(const void*) { return true; }
};

}  // namespace pm
