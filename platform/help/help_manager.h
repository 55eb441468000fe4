// The help manager: a help instance per program, associated with its main frame, that shows the
// panels of a help library in a help window of our own. F1 shows the panel the help tables name
// for the focused control, else for the window, else the window's extended help.
#pragma once

#include <cstdint>

#include "platform/win/pm_types.h"

struct HELPTABLE;
using PHELPTABLE = HELPTABLE*;

// A help table held in a resource module, by id.
inline PHELPTABLE PMHELPTABLEFROMID(USHORT id) {
  return reinterpret_cast<PHELPTABLE>(static_cast<std::uintptr_t>(0xFFFF0000u | id));
}

inline constexpr ULONG CMIC_HIDE_PANEL_ID = 0x0000;
inline constexpr ULONG CMIC_SHOW_PANEL_ID = 0x0001;

struct HELPINIT {
  ULONG cb;
  ULONG ulReturnCode;
  PSZ pszTutorialName;
  PHELPTABLE phtHelpTable;
  HMODULE hmodHelpTableModule;
  HMODULE hmodAccelActionBarModule;
  ULONG idAccelTable;
  ULONG idActionBar;
  PSZ pszHelpWindowTitle;
  ULONG fShowPanelId;
  PSZ pszHelpLibraryName;
};

// To the help instance.
inline constexpr ULONG HM_DISMISS_WINDOW = 0x0221;
inline constexpr ULONG HM_DISPLAY_HELP = 0x0222;
inline constexpr ULONG HM_EXT_HELP = 0x0223;
inline constexpr ULONG HM_SET_ACTIVE_WINDOW = 0x0224;
inline constexpr ULONG HM_HELP_INDEX = 0x022a;
inline constexpr ULONG HM_HELP_CONTENTS = 0x022b;
inline constexpr ULONG HM_KEYS_HELP = 0x022c;
inline constexpr ULONG HM_SET_HELP_LIBRARY_NAME = 0x022d;
inline constexpr ULONG HM_SET_COVERPAGE_SIZE = 0x023d;
// To the application.
inline constexpr ULONG HM_ERROR = 0x022e;
inline constexpr ULONG HM_HELPSUBITEM_NOT_FOUND = 0x022f;
inline constexpr ULONG HM_QUERY_KEYS_HELP = 0x0230;

// HM_DISPLAY_HELP's mp2: mp1 is a panel id.
inline constexpr USHORT HM_RESOURCEID = 0;

inline constexpr ULONG HMERR_NO_HELP_INST_IN_CHAIN = 0x00001005;
inline constexpr ULONG HMERR_HELPTABLE_UNDEFINE = 0x00001009;
inline constexpr ULONG HMERR_OPEN_LIB_FILE = 0x00002003;
inline constexpr ULONG HMERR_INVALID_LIB_FILE = 0x00002006;
inline constexpr ULONG HMERR_PANEL_NOT_FOUND = 0x00002010;
// HM_SET_COVERPAGE_SIZE with a rectangle that has no area.
inline constexpr ULONG HMERR_INVALID_COVERPAGE_SIZE = 0x00001030;

HWND WinCreateHelpInstance(HAB hab, HELPINIT* init);
BOOL WinDestroyHelpInstance(HWND help);
// help NULLHANDLE ends the association of `app`.
BOOL WinAssociateHelpInstance(HWND help, HWND app);
// The instance associated with the window or the frame it belongs to.
HWND WinQueryHelpInstance(HWND app);
