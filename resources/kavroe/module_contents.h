// Everything the English module KAVROE carries, as the program's own data structures. The
// resource packer turns these into the module's stored bytes; nothing here is program logic.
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

std::vector<StringEntry> kavroeStrings();
std::vector<MenuTemplate> kavroeMenus();
AcceleratorTable kavroeAccelerators();
std::vector<DialogTemplate> kavroeDialogs();
std::vector<HelpTableEntry> kavroeHelpTable();
std::vector<HelpSubtableResource> kavroeHelpSubtables();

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
