// How the adapter gives a plain widget to every window that shows on the screen and whose class
// does not make its own.
#pragma once

#include <functional>
#include <memory>

#include "platform/win/window.h"

namespace pm {

using PeerFactory = std::function<std::unique_ptr<WindowPeer>(Window&)>;
void setPeerFactory(PeerFactory f);
std::unique_ptr<WindowPeer> makePlainPeer(Window& w);

// Core style bits the core itself acts on.
inline constexpr ULONG kStyleVisible = 0x80000000;
inline constexpr ULONG kStyleDisabled = 0x40000000;

}  // namespace pm
