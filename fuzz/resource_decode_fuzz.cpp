// Every decoder of stored resource bytes on arbitrary input: none may read past the bytes it is
// given, whatever a damaged module holds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/resource/accelerator_table.h"
#include "platform/resource/bitmap_resource.h"
#include "platform/resource/dialog_template.h"
#include "platform/resource/help_table.h"
#include "platform/resource/menu_template.h"
#include "platform/resource/string_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact copy, so that a read past the end is a read past the allocation.
  const std::vector<BYTE> bytes(data, data + size);
  const ULONG n = static_cast<ULONG>(bytes.size());
  DialogTemplate dialog;
  decodeDialogTemplate(bytes.data(), n, dialog);
  MenuTemplate menu;
  decodeMenuTemplate(bytes.data(), n, menu);
  AcceleratorTable accelerators;
  decodeAcceleratorTable(bytes.data(), n, accelerators);
  StringBundle strings;
  decodeStringBundle(bytes.data(), n, strings);
  HelpTable table;
  decodeHelpTable(bytes.data(), n, table);
  HelpSubtable subtable;
  decodeHelpSubtable(bytes.data(), n, subtable);
  BitmapResource bitmap;
  decodeBitmap(bytes.data(), n, bitmap);
  PointerResource pointer;
  decodePointer(bytes.data(), n, pointer);
  return 0;
}
