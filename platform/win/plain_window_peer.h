// The widget of a window of a program's own class: it paints through WM_PAINT, reports clicks
// and takes keys through the window's procedure.
#pragma once

#include "platform/win/qt_peer.h"

namespace pm {

std::unique_ptr<WindowPeer> makePlainWindowPeer(Window& w);

}  // namespace pm
