// What the control classes share: notifying the owner, their peers, and mnemonic texts.
#pragma once

#include <QString>
#include <string>

#include "platform/win/qt_peer.h"

namespace pm {

// WM_CONTROL to the owner: mp1 = id | code << 16.
MRESULT notifyOwner(HWND control, USHORT code, MPARAM mp2);
// WM_COMMAND or WM_HELP posted to the owner, as buttons and menus do.
void postCommandToOwner(HWND control, ULONG msg, USHORT id, USHORT source);

// "~" marks the mnemonic in OS/2 texts, "&" in Qt's.
QString qtMnemonicText(const std::string& text);
// The mnemonic character of a text, lower case; 0 when it has none.
char mnemonicOf(const std::string& text);

template <typename Peer>
Peer* peerOf(HWND hwnd) {
  return dynamic_cast<Peer*>(qtPeerOf(hwnd));
}

ULONG styleOf(HWND hwnd);

}  // namespace pm
