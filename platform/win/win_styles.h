// Window, frame, control and menu style bits with OS/2's numeric values. The dialog templates and
// menus of the resource module are written with them, and the window layer reads them back from
// the templates, so both sides include this one header.
#pragma once

#include "platform/os2def.h"

// Window styles (high word of a window's style).
inline constexpr ULONG WS_VISIBLE = 0x80000000;
inline constexpr ULONG WS_DISABLED = 0x40000000;
inline constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
inline constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
inline constexpr ULONG WS_PARENTCLIP = 0x08000000;
inline constexpr ULONG WS_SAVEBITS = 0x04000000;
inline constexpr ULONG WS_SYNCPAINT = 0x02000000;
inline constexpr ULONG WS_MINIMIZED = 0x01000000;
inline constexpr ULONG WS_MAXIMIZED = 0x00800000;
inline constexpr ULONG WS_ANIMATE = 0x00400000;
inline constexpr ULONG WS_GROUP = 0x00010000;
inline constexpr ULONG WS_TABSTOP = 0x00020000;
inline constexpr ULONG WS_MULTISELECT = 0x00040000;

// Frame styles (low word of a frame's style).
inline constexpr ULONG FS_ICON = 0x00000001;
inline constexpr ULONG FS_ACCELTABLE = 0x00000002;
inline constexpr ULONG FS_SHELLPOSITION = 0x00000004;
inline constexpr ULONG FS_TASKLIST = 0x00000008;
inline constexpr ULONG FS_NOBYTEALIGN = 0x00000010;
inline constexpr ULONG FS_NOMOVEWITHOWNER = 0x00000020;
inline constexpr ULONG FS_SYSMODAL = 0x00000040;
inline constexpr ULONG FS_DLGBORDER = 0x00000080;
inline constexpr ULONG FS_BORDER = 0x00000100;
inline constexpr ULONG FS_SCREENALIGN = 0x00000200;
inline constexpr ULONG FS_MOUSEALIGN = 0x00000400;
inline constexpr ULONG FS_SIZEBORDER = 0x00000800;
inline constexpr ULONG FS_AUTOICON = 0x00001000;

// Frame creation flags: which frame controls a frame gets.
inline constexpr ULONG FCF_TITLEBAR = 0x00000001;
inline constexpr ULONG FCF_SYSMENU = 0x00000002;
inline constexpr ULONG FCF_MENU = 0x00000004;
inline constexpr ULONG FCF_SIZEBORDER = 0x00000008;
inline constexpr ULONG FCF_MINBUTTON = 0x00000010;
inline constexpr ULONG FCF_MAXBUTTON = 0x00000020;
inline constexpr ULONG FCF_MINMAX = 0x00000030;
inline constexpr ULONG FCF_VERTSCROLL = 0x00000040;
inline constexpr ULONG FCF_HORZSCROLL = 0x00000080;
inline constexpr ULONG FCF_DLGBORDER = 0x00000100;
inline constexpr ULONG FCF_BORDER = 0x00000200;
inline constexpr ULONG FCF_SHELLPOSITION = 0x00000400;
inline constexpr ULONG FCF_TASKLIST = 0x00000800;
inline constexpr ULONG FCF_NOBYTEALIGN = 0x00001000;
inline constexpr ULONG FCF_NOMOVEWITHOWNER = 0x00002000;
inline constexpr ULONG FCF_ICON = 0x00004000;
inline constexpr ULONG FCF_ACCELTABLE = 0x00008000;
inline constexpr ULONG FCF_SYSMODAL = 0x00010000;
inline constexpr ULONG FCF_SCREENALIGN = 0x00020000;
inline constexpr ULONG FCF_MOUSEALIGN = 0x00040000;
inline constexpr ULONG FCF_AUTOICON = 0x40000000;

// Static control styles: the low byte is the kind, DT_* bits above it align the text.
inline constexpr ULONG SS_TEXT = 0x0001;
inline constexpr ULONG SS_GROUPBOX = 0x0002;
inline constexpr ULONG SS_ICON = 0x0003;
inline constexpr ULONG SS_BITMAP = 0x0004;
inline constexpr ULONG SS_FGNDRECT = 0x0005;
inline constexpr ULONG SS_HALFTONERECT = 0x0006;
inline constexpr ULONG SS_BKGNDRECT = 0x0007;
inline constexpr ULONG SS_FGNDFRAME = 0x0008;
inline constexpr ULONG SS_HALFTONEFRAME = 0x0009;
inline constexpr ULONG SS_BKGNDFRAME = 0x000A;
inline constexpr ULONG SS_SYSICON = 0x000B;
inline constexpr ULONG SS_AUTOSIZE = 0x0040;

// Text drawing flags, also used as static text styles.
inline constexpr ULONG DT_LEFT = 0x0000;
inline constexpr ULONG DT_QUERYEXTENT = 0x0002;
inline constexpr ULONG DT_UNDERSCORE = 0x0010;
inline constexpr ULONG DT_STRIKEOUT = 0x0020;
inline constexpr ULONG DT_TEXTATTRS = 0x0040;
inline constexpr ULONG DT_EXTERNALLEADING = 0x0080;
inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_TOP = 0x0000;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_BOTTOM = 0x0800;
inline constexpr ULONG DT_HALFTONE = 0x1000;
inline constexpr ULONG DT_MNEMONIC = 0x2000;
inline constexpr ULONG DT_WORDBREAK = 0x4000;
inline constexpr ULONG DT_ERASERECT = 0x8000;

// Entry field styles.
inline constexpr ULONG ES_LEFT = 0x0000;
inline constexpr ULONG ES_CENTER = 0x0001;
inline constexpr ULONG ES_RIGHT = 0x0002;
inline constexpr ULONG ES_AUTOSCROLL = 0x0004;
inline constexpr ULONG ES_MARGIN = 0x0008;
inline constexpr ULONG ES_AUTOTAB = 0x0010;
inline constexpr ULONG ES_READONLY = 0x0020;
inline constexpr ULONG ES_COMMAND = 0x0040;
inline constexpr ULONG ES_UNREADABLE = 0x0080;
inline constexpr ULONG ES_AUTOSIZE = 0x0200;

// Button styles: the low nibble is the kind.
inline constexpr ULONG BS_PUSHBUTTON = 0x0000;
inline constexpr ULONG BS_CHECKBOX = 0x0001;
inline constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
inline constexpr ULONG BS_RADIOBUTTON = 0x0003;
inline constexpr ULONG BS_AUTORADIOBUTTON = 0x0004;
inline constexpr ULONG BS_3STATE = 0x0005;
inline constexpr ULONG BS_AUTO3STATE = 0x0006;
inline constexpr ULONG BS_USERBUTTON = 0x0007;
inline constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
inline constexpr ULONG BS_BITMAP = 0x0040;
inline constexpr ULONG BS_ICON = 0x0080;
inline constexpr ULONG BS_HELP = 0x0100;
inline constexpr ULONG BS_SYSCOMMAND = 0x0200;
inline constexpr ULONG BS_DEFAULT = 0x0400;
inline constexpr ULONG BS_NOPOINTERFOCUS = 0x0800;
inline constexpr ULONG BS_NOBORDER = 0x1000;
inline constexpr ULONG BS_NOCURSORSELECT = 0x2000;
inline constexpr ULONG BS_AUTOSIZE = 0x4000;

// Spin button styles. SPBS_ALLCHARACTERS and SPBS_JUSTDEFAULT are the zero defaults.
inline constexpr ULONG SPBS_ALLCHARACTERS = 0x0000;
inline constexpr ULONG SPBS_NUMERICONLY = 0x0001;
inline constexpr ULONG SPBS_READONLY = 0x0002;
inline constexpr ULONG SPBS_JUSTDEFAULT = 0x0000;
inline constexpr ULONG SPBS_JUSTRIGHT = 0x0004;
inline constexpr ULONG SPBS_JUSTLEFT = 0x0008;
inline constexpr ULONG SPBS_JUSTCENTER = 0x000C;
inline constexpr ULONG SPBS_SERVANT = 0x0000;
inline constexpr ULONG SPBS_MASTER = 0x0010;
inline constexpr ULONG SPBS_NOBORDER = 0x0020;
inline constexpr ULONG SPBS_PADWITHZEROS = 0x0080;
inline constexpr ULONG SPBS_FASTSPIN = 0x0100;

// List box styles.
inline constexpr ULONG LS_MULTIPLESEL = 0x0001;
inline constexpr ULONG LS_OWNERDRAW = 0x0002;
inline constexpr ULONG LS_NOADJUSTPOS = 0x0004;
inline constexpr ULONG LS_HORZSCROLL = 0x0008;
inline constexpr ULONG LS_EXTENDEDSEL = 0x0010;

// Combination box styles.
inline constexpr ULONG CBS_SIMPLE = 0x0001;
inline constexpr ULONG CBS_DROPDOWN = 0x0002;
inline constexpr ULONG CBS_DROPDOWNLIST = 0x0004;

// Scroll bar styles.
inline constexpr ULONG SBS_HORZ = 0x0000;
inline constexpr ULONG SBS_VERT = 0x0001;
inline constexpr ULONG SBS_THUMBSIZE = 0x0002;
inline constexpr ULONG SBS_AUTOTRACK = 0x0004;
inline constexpr ULONG SBS_AUTOSIZE = 0x2000;

// Menu item styles.
inline constexpr USHORT MIS_TEXT = 0x0001;
inline constexpr USHORT MIS_BITMAP = 0x0002;
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_OWNERDRAW = 0x0008;
inline constexpr USHORT MIS_SUBMENU = 0x0010;
inline constexpr USHORT MIS_MULTMENU = 0x0020;
inline constexpr USHORT MIS_SYSCOMMAND = 0x0040;
inline constexpr USHORT MIS_HELP = 0x0080;
inline constexpr USHORT MIS_STATIC = 0x0100;
inline constexpr USHORT MIS_BUTTONSEPARATOR = 0x0200;
inline constexpr USHORT MIS_BREAK = 0x0400;
inline constexpr USHORT MIS_BREAKSEPARATOR = 0x0800;

// Menu item attributes.
inline constexpr USHORT MIA_NODISMISS = 0x0020;
inline constexpr USHORT MIA_FRAMED = 0x1000;
inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;
inline constexpr USHORT MIA_HILITED = 0x8000;

// System command ids that menu items with MIS_SYSCOMMAND carry.
inline constexpr USHORT SC_HELPINDEX = 0x8013;
inline constexpr USHORT SC_HELPEXTENDED = 0x8014;
