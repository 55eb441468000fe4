// What the control classes share: notifying the owner, their peers, and mnemonic texts.
#pragma once

#include <QString>
#include <string>
#include <typeinfo>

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

// Every message to a control asks for its peer: the control's own class, which it nearly always
// is, is recognised without the search a cast makes.
template <typename Peer>
Peer* peerOf(HWND hwnd) {
  WindowPeer* p = windowPeerOf(hwnd);
  if (p && typeid(*p) == typeid(Peer)) return static_cast<Peer*>(p);
  return dynamic_cast<Peer*>(p);
}

ULONG styleOf(HWND hwnd);

}  // namespace pm
