// The directory table through which a resource module offers its resources: our stand-in for
// the resource section of an OS/2 module. A module exports exactly one symbol,
// KAVRO_RESOURCE_DIRECTORY, of this layout; every resource is found in it by (type, id).
#pragma once

#include "platform/os2def.h"

extern "C" {

struct ResourceDirectoryEntry {
  USHORT type;       // RT_* (resource_types.h)
  USHORT id;         // resource id; a string bundle's id is string id / 16 + 1
  ULONG size;        // bytes at data
  const BYTE* data;  // the resource's bytes in its stored form
};

struct ResourceDirectory {
  ULONG magic;    // RESOURCE_DIRECTORY_MAGIC
  ULONG version;  // RESOURCE_DIRECTORY_VERSION
  ULONG count;    // entries
  const ResourceDirectoryEntry* entries;
};

}  // extern "C"

inline constexpr const char* RESOURCE_DIRECTORY_SYMBOL = "KAVRO_RESOURCE_DIRECTORY";
inline constexpr ULONG RESOURCE_DIRECTORY_MAGIC = 0x4B52534D;  // "KRSM"
inline constexpr ULONG RESOURCE_DIRECTORY_VERSION = 1;
// More entries than this means the table is damaged, not large.
inline constexpr ULONG RESOURCE_DIRECTORY_MAX_ENTRIES = 65536;

// No resource of ours comes near this; a larger size means a damaged table.
inline constexpr ULONG RESOURCE_MAX_SIZE = 64u << 20;

// Checks the table a module exports before anything reads through it.
inline bool isValidResourceDirectory(const ResourceDirectory* directory) {
  if (!directory || directory->magic != RESOURCE_DIRECTORY_MAGIC ||
      directory->version != RESOURCE_DIRECTORY_VERSION ||
      directory->count > RESOURCE_DIRECTORY_MAX_ENTRIES ||
      (directory->count > 0 && !directory->entries)) {
    return false;
  }
  for (ULONG i = 0; i < directory->count; ++i) {
    const ResourceDirectoryEntry& e = directory->entries[i];
    if (e.size > RESOURCE_MAX_SIZE || (e.size > 0 && !e.data)) return false;
  }
  return true;
}

// The entry of (type, id), or nullptr.
inline const ResourceDirectoryEntry* findResource(const ResourceDirectory& directory, USHORT type,
                                                  USHORT id) {
  for (ULONG i = 0; i < directory.count; ++i) {
    const ResourceDirectoryEntry& e = directory.entries[i];
    if (e.type == type && e.id == id) return &e;
  }
  return nullptr;
}
