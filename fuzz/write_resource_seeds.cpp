// Writes every resource of KAVROE into a folder, one file each: real dialogs, menus, tables and
// pictures give the resource fuzzer inputs of the right shape to start from.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos/dos_module.h"
#include "platform/resource/resource_access.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  char failName[260] = "";
  HMODULE module = 0;
  if (const APIRET rc = DosLoadModule(failName, sizeof failName, "KAVROE", &module)) {
    std::fprintf(stderr, "cannot load %s (%u)\n", failName, static_cast<unsigned>(rc));
    return 1;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  int written = 0;
  for (const USHORT type : {RT_POINTER, RT_BITMAP, RT_MENU, RT_DIALOG, RT_STRING, RT_ACCELTABLE,
                            RT_HELPTABLE, RT_HELPSUBTABLE})
    for (ULONG id = 1; id <= 0xFFFF; ++id) {
      ULONG size = 0;
      const BYTE* data = nullptr;
      if (DosQueryResourceSize(module, type, id, &size) || DosGetResource(module, type, id, &data))
        continue;
      std::ofstream out(folder / (std::to_string(type) + "-" + std::to_string(id)),
                        std::ios::binary);
      out.write(reinterpret_cast<const char*>(data), size);
      if (!out) {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
      }
      ++written;
    }
  DosFreeModule(module);
  std::printf("%d resources written\n", written);
  return written > 0 ? 0 : 1;
}
