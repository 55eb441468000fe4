// WM_CHAR's flags and the packing of its parameters:
//   mp1 = flags | repeat << 16 | scan code << 24,  mp2 = character | virtual key << 16.
#pragma once

#include "platform/win/pm_types.h"
#include "platform/win/win_keys.h"

inline constexpr USHORT KC_CHAR = 0x0001;
inline constexpr USHORT KC_VIRTUALKEY = 0x0002;
inline constexpr USHORT KC_SCANCODE = 0x0004;
inline constexpr USHORT KC_SHIFT = 0x0008;
inline constexpr USHORT KC_CTRL = 0x0010;
inline constexpr USHORT KC_ALT = 0x0020;
inline constexpr USHORT KC_KEYUP = 0x0040;
inline constexpr USHORT KC_PREVDOWN = 0x0080;
inline constexpr USHORT KC_LONEKEY = 0x0100;

inline constexpr USHORT VK_F2 = VK_F1 + 1;
inline constexpr USHORT VK_F10 = VK_F1 + 9;

inline USHORT CHARMSG_FS(MPARAM mp1) {
  return SHORT1FROMMP(mp1);
}
inline UCHAR CHARMSG_REPEAT(MPARAM mp1) {
  return CHAR3FROMMP(mp1);
}
inline UCHAR CHARMSG_SCANCODE(MPARAM mp1) {
  return CHAR4FROMMP(mp1);
}
inline USHORT CHARMSG_CHR(MPARAM mp2) {
  return SHORT1FROMMP(mp2);
}
inline USHORT CHARMSG_VKEY(MPARAM mp2) {
  return SHORT2FROMMP(mp2);
}
