#include "platform/resource/resource_access.h"

#include <cstring>

#include "platform/dos/dos_module.h"
#include "platform/resource/resource_directory.h"
#include "platform/resource/string_bundle.h"

namespace {

APIRET findBytes(HMODULE module, ULONG type, ULONG id, const ResourceDirectoryEntry** entry) {
  *entry = nullptr;
  const ResourceDirectory* directory = moduleResourceDirectory(module);
  if (!directory) return ERROR_INVALID_HANDLE;
  if (type > 0xFFFF || id > 0xFFFF) return ERROR_INVALID_PARAMETER;
  *entry = findResource(*directory, static_cast<USHORT>(type), static_cast<USHORT>(id));
  return *entry ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

template <typename T, typename Decode>
APIRET loadTyped(HMODULE module, USHORT type, USHORT id, T& out, Decode decode) {
  const ResourceDirectoryEntry* entry = nullptr;
  const APIRET rc = findBytes(module, type, id, &entry);
  if (rc != NO_ERROR) {
    out = T();
    return rc;
  }
  return decode(entry->data, entry->size, out);
}

// Cutting inside a multi-byte UTF-8 sequence would leave half a character; cut before it.
std::size_t cutLength(const std::string& s, std::size_t limit) {
  if (s.size() <= limit) return s.size();
  std::size_t n = limit;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
    --n;
  return n;
}

}  // namespace

LONG WinLoadString(HAB, HMODULE module, ULONG id, LONG capacity, PSZ buffer) {
  if (!buffer || capacity < 1) return 0;
  buffer[0] = '\0';
  const ResourceDirectoryEntry* entry = nullptr;
  if (findBytes(module, RT_STRING, stringBundleId(id), &entry) != NO_ERROR) return 0;
  StringBundle bundle;
  if (decodeStringBundle(entry->data, entry->size, bundle) != NO_ERROR) return 0;
  const std::string& text = bundle[id % STRINGS_PER_BUNDLE];
  const std::size_t n = cutLength(text, static_cast<std::size_t>(capacity) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<LONG>(n);
}

APIRET DosGetResource(HMODULE module, ULONG type, ULONG id, const BYTE** data) {
  const ResourceDirectoryEntry* entry = nullptr;
  const APIRET rc = findBytes(module, type, id, &entry);
  if (data) *data = entry ? entry->data : nullptr;
  return rc;
}

APIRET DosQueryResourceSize(HMODULE module, ULONG type, ULONG id, ULONG* size) {
  const ResourceDirectoryEntry* entry = nullptr;
  const APIRET rc = findBytes(module, type, id, &entry);
  if (size) *size = entry ? entry->size : 0;
  return rc;
}

APIRET loadDialogTemplate(HMODULE module, USHORT id, DialogTemplate& dialog) {
  return loadTyped(module, RT_DIALOG, id, dialog, decodeDialogTemplate);
}

APIRET loadMenuTemplate(HMODULE module, USHORT id, MenuTemplate& menu) {
  return loadTyped(module, RT_MENU, id, menu, decodeMenuTemplate);
}

APIRET loadAcceleratorTable(HMODULE module, USHORT id, AcceleratorTable& table) {
  return loadTyped(module, RT_ACCELTABLE, id, table, decodeAcceleratorTable);
}

APIRET loadHelpTable(HMODULE module, USHORT id, HelpTable& table) {
  return loadTyped(module, RT_HELPTABLE, id, table, decodeHelpTable);
}

APIRET loadHelpSubtable(HMODULE module, USHORT id, HelpSubtable& subtable) {
  return loadTyped(module, RT_HELPSUBTABLE, id, subtable, decodeHelpSubtable);
}

APIRET loadBitmapResource(HMODULE module, USHORT id, BitmapResource& bitmap) {
  return loadTyped(module, RT_BITMAP, id, bitmap, decodeBitmap);
}

APIRET loadPointerResource(HMODULE module, USHORT id, PointerResource& pointer) {
  return loadTyped(module, RT_POINTER, id, pointer, decodePointer);
}

APIRET loadDialogInclude(HMODULE module, USHORT id, std::string& name) {
  return loadTyped(
      module, RT_DLGINCLUDE, id, name, [](const BYTE* data, ULONG size, std::string& out) {
        out.assign(reinterpret_cast<const char*>(data), size);
        return out.find('\0') == std::string::npos ? NO_ERROR : (out.clear(), ERROR_INVALID_DATA);
      });
}
