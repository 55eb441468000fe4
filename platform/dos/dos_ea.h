// Extended attributes of an open file, set at level 2 of DosSetFileInfo. An attribute named
// ".TYPE" (or any other name) is kept as the Linux attribute "user.TYPE": the leading dot gives
// way to the "user." name space. Its value is the attribute value exactly as the FEA2 holds it.
#pragma once

#include "platform/os2def.h"

inline constexpr ULONG FIL_QUERYEASIZE = 2;  // the level that sets extended attributes

inline constexpr USHORT EAT_ASCII = 0xFFFD;

// The FEA2LIST is handed over as its bytes: cbList (32 bits) and then FEA2 entries, each
// oNextEntryOffset (32), fEA (8), cbName (8), cbValue (16), the name and a zero byte, the value.
// An entry with cbValue 0 removes the attribute.
struct EAOP2 {
  PVOID fpGEA2List;
  PVOID fpFEA2List;
  ULONG oError;
};

APIRET DosSetFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);
