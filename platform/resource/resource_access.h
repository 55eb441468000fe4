// Reading the resources of a loaded module (DosLoadModule) by type and id. Every reader checks
// the stored bytes; a damaged resource gives ERROR_INVALID_DATA and leaves the output empty.
// Return codes: NO_ERROR; ERROR_INVALID_HANDLE for a module that is not loaded;
// ERROR_INVALID_PARAMETER for a type and id the module does not hold.
#pragma once

#include <string>

#include "platform/os2def.h"
#include "platform/resource/accelerator_table.h"
#include "platform/resource/bitmap_resource.h"
#include "platform/resource/dialog_template.h"
#include "platform/resource/help_table.h"
#include "platform/resource/menu_template.h"
#include "platform/resource/resource_types.h"

// Copies string id of the module's string table into buffer: at most capacity - 1 characters
// and a terminator. Returns the number of characters copied; an id without text, an unknown id
// or module give "" and 0. Nothing is written when capacity is below 1.
LONG WinLoadString(HAB hab, HMODULE module, ULONG id, LONG capacity, PSZ buffer);

// The raw bytes of a resource, valid while the module stays loaded.
APIRET DosGetResource(HMODULE module, ULONG type, ULONG id, const BYTE** data);
APIRET DosQueryResourceSize(HMODULE module, ULONG type, ULONG id, ULONG* size);

APIRET loadDialogTemplate(HMODULE module, USHORT id, DialogTemplate& dialog);
APIRET loadMenuTemplate(HMODULE module, USHORT id, MenuTemplate& menu);
APIRET loadAcceleratorTable(HMODULE module, USHORT id, AcceleratorTable& table);
APIRET loadHelpTable(HMODULE module, USHORT id, HelpTable& table);
APIRET loadHelpSubtable(HMODULE module, USHORT id, HelpSubtable& subtable);
APIRET loadBitmapResource(HMODULE module, USHORT id, BitmapResource& bitmap);
APIRET loadPointerResource(HMODULE module, USHORT id, PointerResource& pointer);
// The dialog include resource: the name of the id header the module was built with.
APIRET loadDialogInclude(HMODULE module, USHORT id, std::string& name);
