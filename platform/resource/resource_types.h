// Resource types, OS/2's numbers: a resource of the module is found by (type, id).
#pragma once

#include "platform/os2def.h"

inline constexpr USHORT RT_POINTER = 1;      // icon: colour bitmap, mask and hot spot
inline constexpr USHORT RT_BITMAP = 2;       // bitmap file of the 1.x format
inline constexpr USHORT RT_MENU = 3;         // menu template
inline constexpr USHORT RT_DIALOG = 4;       // dialog template
inline constexpr USHORT RT_STRING = 5;       // string bundle of 16 strings, id = string id / 16 + 1
inline constexpr USHORT RT_ACCELTABLE = 8;   // accelerator table
inline constexpr USHORT RT_DLGINCLUDE = 11;  // name of the dialog id header
inline constexpr USHORT RT_HELPTABLE = 18;   // help table, 8-byte entries
inline constexpr USHORT RT_HELPSUBTABLE = 19;  // help subtable, 16-bit words
