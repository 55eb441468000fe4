// Message boxes, with a hook through which tests answer them instead of a person.
#pragma once

#include <functional>
#include <string>

#include "platform/win/pm_types.h"

inline constexpr ULONG MB_OK = 0x0000;
inline constexpr ULONG MB_OKCANCEL = 0x0001;
inline constexpr ULONG MB_RETRYCANCEL = 0x0002;
inline constexpr ULONG MB_ABORTRETRYIGNORE = 0x0003;
inline constexpr ULONG MB_YESNO = 0x0004;
inline constexpr ULONG MB_YESNOCANCEL = 0x0005;
inline constexpr ULONG MB_CANCEL = 0x0006;
inline constexpr ULONG MB_ENTER = 0x0007;
inline constexpr ULONG MB_ENTERCANCEL = 0x0008;
inline constexpr ULONG MB_NOICON = 0x0000;
inline constexpr ULONG MB_ICONQUESTION = 0x0010;
inline constexpr ULONG MB_ICONEXCLAMATION = 0x0020;
inline constexpr ULONG MB_WARNING = MB_ICONEXCLAMATION;
inline constexpr ULONG MB_ICONASTERISK = 0x0030;
inline constexpr ULONG MB_INFORMATION = MB_ICONASTERISK;
inline constexpr ULONG MB_ICONHAND = 0x0040;
inline constexpr ULONG MB_ERROR = MB_ICONHAND;
inline constexpr ULONG MB_DEFBUTTON2 = 0x0100;
inline constexpr ULONG MB_DEFBUTTON3 = 0x0200;
inline constexpr ULONG MB_SYSTEMMODAL = 0x1000;
inline constexpr ULONG MB_HELP = 0x2000;
inline constexpr ULONG MB_MOVEABLE = 0x4000;

inline constexpr USHORT MBID_OK = 1;
inline constexpr USHORT MBID_CANCEL = 2;
inline constexpr USHORT MBID_ABORT = 3;
inline constexpr USHORT MBID_RETRY = 4;
inline constexpr USHORT MBID_IGNORE = 5;
inline constexpr USHORT MBID_YES = 6;
inline constexpr USHORT MBID_NO = 7;
inline constexpr USHORT MBID_ENTER = 9;
inline constexpr USHORT MBID_ERROR = 0xffff;

ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ title, ULONG id, ULONG style);

namespace pm {

struct MessageBoxRequest {
  HWND parent;
  HWND owner;
  std::string text;
  std::string title;
  ULONG id;
  ULONG style;
};

// While set, every message box is answered by the hook, on the user-interface thread as a box
// would be shown; it returns an MBID_ value.
void setMessageBoxHook(std::function<ULONG(const MessageBoxRequest&)> hook);

}  // namespace pm
