// A menu template: the action bar or a popup menu with its submenus.
#pragma once

#include <string>
#include <vector>

#include "platform/os2def.h"

struct MenuTemplateItem {
  USHORT style = 0;      // MIS_* (MIS_TEXT, MIS_SUBMENU, MIS_SEPARATOR, MIS_SYSCOMMAND ...)
  USHORT attribute = 0;  // MIA_* (MIA_DISABLED ...)
  USHORT id = 0;         // command id; a submenu item carries the submenu's id; separators 65535
  std::string text;      // item text, "~" marks the mnemonic; empty for separators
  std::vector<MenuTemplateItem> submenu;  // items of the submenu when style has MIS_SUBMENU

  bool operator==(const MenuTemplateItem&) const = default;
};

struct MenuTemplate {
  USHORT id = 0;  // the menu's resource id
  std::vector<MenuTemplateItem> items;

  bool operator==(const MenuTemplate&) const = default;
};

// Byte form in a resource module; decode checks every length and the nesting depth.
std::vector<BYTE> encodeMenuTemplate(const MenuTemplate& menu);
APIRET decodeMenuTemplate(const BYTE* data, ULONG size, MenuTemplate& menu);
