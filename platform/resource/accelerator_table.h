// An accelerator table: keys that send WM_COMMAND to the frame's client.
#pragma once

#include <vector>

#include "platform/os2def.h"

struct AcceleratorEntry {
  USHORT flags = 0;    // AF_* (AF_VIRTUALKEY, AF_CONTROL ...)
  USHORT key = 0;      // VK_* code with AF_VIRTUALKEY, otherwise the character
  USHORT command = 0;  // command id in WM_COMMAND

  bool operator==(const AcceleratorEntry&) const = default;
};

struct AcceleratorTable {
  USHORT codepage = 437;  // code page of character keys
  std::vector<AcceleratorEntry> entries;

  bool operator==(const AcceleratorTable&) const = default;
};

// Byte form in a resource module: count, code page, then (flags, key, command) words.
std::vector<BYTE> encodeAcceleratorTable(const AcceleratorTable& table);
APIRET decodeAcceleratorTable(const BYTE* data, ULONG size, AcceleratorTable& table);
