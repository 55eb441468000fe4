// Help tables of the help manager, kept in their stored byte layout (little-endian) and parsed.
//   help table:    entries of 8 bytes: window id (16 bits), subtable reference (32 bits,
//                  0xFFFF0000 + subtable resource id), extended-help panel (16 bits); an entry
//                  with window id 0 ends the table.
//   help subtable: the number of words per entry (2), then entries of (control or menu item id,
//                  help panel id), then a closing 0 word.
#pragma once

#include <vector>

#include "platform/os2def.h"

inline constexpr ULONG HELP_SUBTABLE_REFERENCE = 0xFFFF0000;

struct HelpTableEntry {
  USHORT windowId = 0;       // id of an application window
  ULONG subtable = 0;        // 0xFFFF0000 + resource id of its help subtable
  USHORT extendedPanel = 0;  // extended-help panel of that window

  USHORT subtableId() const { return static_cast<USHORT>(subtable & 0xFFFF); }
  bool operator==(const HelpTableEntry&) const = default;
};

struct HelpTable {
  std::vector<BYTE> bytes;  // the resource exactly as stored, terminating entry included
  std::vector<HelpTableEntry> entries;  // without the terminating entry
};

struct HelpSubtableEntry {
  USHORT id = 0;     // control or menu item id
  USHORT panel = 0;  // help panel shown for it

  bool operator==(const HelpSubtableEntry&) const = default;
};

struct HelpSubtable {
  std::vector<BYTE> bytes;  // the resource exactly as stored
  USHORT wordsPerEntry = 2;
  std::vector<HelpSubtableEntry> entries;  // without the closing 0
};

std::vector<BYTE> encodeHelpTable(const std::vector<HelpTableEntry>& entries);
APIRET decodeHelpTable(const BYTE* data, ULONG size, HelpTable& table);
std::vector<BYTE> encodeHelpSubtable(const std::vector<HelpSubtableEntry>& entries);
APIRET decodeHelpSubtable(const BYTE* data, ULONG size, HelpSubtable& subtable);
