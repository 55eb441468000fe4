// Private memory objects, always committed and zero-filled.
#pragma once

#include "platform/os2def.h"

inline constexpr ULONG PAG_READ = 0x0001;
inline constexpr ULONG PAG_WRITE = 0x0002;
inline constexpr ULONG PAG_COMMIT = 0x0010;

APIRET DosAllocMem(PPVOID ppb, ULONG cb, ULONG flag);
APIRET DosFreeMem(PVOID pb);
