// Everything a resource module carries, as the program's own data structures. Each language
// module (KAVROE, KAVROF, KAVROG) defines these from its own folder of texts, the dialogs and
// menus through the layouts of resources/layout/ that every module shares, and shares the
// accelerators and help tables of KAVROE. The resource packer turns them into the module's stored
// bytes; nothing here is program logic. Texts are UTF-8.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/resource/accelerator_table.h"
#include "platform/resource/dialog_template.h"
#include "platform/resource/help_table.h"
#include "platform/resource/menu_template.h"

struct StringEntry {
  USHORT id;
  const char* text;
};

struct HelpSubtableResource {
  USHORT id;
  std::vector<HelpSubtableEntry> entries;
};

std::vector<StringEntry> moduleStrings();
std::vector<MenuTemplate> moduleMenus();
AcceleratorTable moduleAccelerators();
std::vector<DialogTemplate> moduleDialogs();
std::vector<HelpTableEntry> moduleHelpTable();
std::vector<HelpSubtableResource> moduleHelpSubtables();

// One dialog template each (dialogs.cpp lists them in id order).
DialogTemplate calculatorDialog();
DialogTemplate aboutDialog();
DialogTemplate printerDialog();
DialogTemplate settingsDialog();
DialogTemplate editPaymentsDialog();
DialogTemplate printerSetupDialog();
DialogTemplate filesDialog();
DialogTemplate fileDialog();
DialogTemplate createSettingsDialog();
DialogTemplate formatDialog();
DialogTemplate qualifyDialog();
DialogTemplate vulnerabilityDialog();
DialogTemplate chartDialog();
