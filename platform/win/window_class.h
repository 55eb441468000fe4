// Registered window classes: the procedure that every window of the class starts with, the
// class style and the number of window-word bytes.
#pragma once

#include <memory>
#include <string>

#include "platform/win/pm_types.h"

inline constexpr ULONG CS_MOVENOTIFY = 0x00000001;
inline constexpr ULONG CS_SIZEREDRAW = 0x00000004;
inline constexpr ULONG CS_HITTEST = 0x00000008;
inline constexpr ULONG CS_PUBLIC = 0x00000010;
inline constexpr ULONG CS_FRAME = 0x00000020;
inline constexpr ULONG CS_CLIPCHILDREN = 0x20000000;
inline constexpr ULONG CS_CLIPSIBLINGS = 0x10000000;
inline constexpr ULONG CS_PARENTCLIP = 0x08000000;
inline constexpr ULONG CS_SAVEBITS = 0x04000000;
inline constexpr ULONG CS_SYNCPAINT = 0x02000000;

BOOL WinRegisterClass(HAB hab, PCSZ className, PFNWP proc, ULONG classStyle, ULONG windowWords);

namespace pm {

struct WindowClass {
  std::string name;
  PFNWP procedure = nullptr;
  ULONG style = 0;
  ULONG windowWords = 0;
  // The class's procedure makes its own widget (the controls); other windows get a plain one
  // from the adapter.
  bool ownsPeer = false;
};

std::shared_ptr<const WindowClass> findClass(PCSZ className);
// For the adapter's controls.
void registerSystemClass(PCSZ className, PFNWP proc, ULONG classStyle, ULONG windowWords,
                         bool ownsPeer = true);

}  // namespace pm
