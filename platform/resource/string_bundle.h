// The string table is stored in bundles of 16 strings, as OS/2 stores it: string id n is entry
// n % 16 of bundle n / 16 + 1. A bundle's bytes: the code page (16 bits; 1208 = UTF-8), then for
// each of the 16 entries its length in bytes (8 bits) and its characters, without terminator.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/os2def.h"

inline constexpr USHORT STRINGS_PER_BUNDLE = 16;
inline constexpr USHORT CODEPAGE_UTF8 = 1208;
inline constexpr std::size_t STRING_MAX_LENGTH = 255;

inline constexpr USHORT stringBundleId(ULONG stringId) {
  return static_cast<USHORT>(stringId / STRINGS_PER_BUNDLE + 1);
}

using StringBundle = std::array<std::string, STRINGS_PER_BUNDLE>;

// Entries longer than STRING_MAX_LENGTH cannot be stored; encode refuses them with an empty result.
std::vector<BYTE> encodeStringBundle(const StringBundle& bundle);
APIRET decodeStringBundle(const BYTE* data, ULONG size, StringBundle& bundle);
