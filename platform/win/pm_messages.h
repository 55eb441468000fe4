// Window message numbers. Controls' own messages live with their control.
#pragma once

#include "platform/os2def.h"

inline constexpr ULONG WM_NULL = 0x0000;
inline constexpr ULONG WM_CREATE = 0x0001;
inline constexpr ULONG WM_DESTROY = 0x0002;
inline constexpr ULONG WM_ENABLE = 0x0004;
inline constexpr ULONG WM_SHOW = 0x0005;
inline constexpr ULONG WM_MOVE = 0x0006;
inline constexpr ULONG WM_SIZE = 0x0007;
inline constexpr ULONG WM_ACTIVATE = 0x000d;
inline constexpr ULONG WM_SETFOCUS = 0x000f;
inline constexpr ULONG WM_COMMAND = 0x0020;
inline constexpr ULONG WM_SYSCOMMAND = 0x0021;
inline constexpr ULONG WM_HELP = 0x0022;
inline constexpr ULONG WM_PAINT = 0x0023;
inline constexpr ULONG WM_TIMER = 0x0024;
inline constexpr ULONG WM_CLOSE = 0x0029;
inline constexpr ULONG WM_QUIT = 0x002a;
inline constexpr ULONG WM_PRESPARAMCHANGED = 0x002f;
inline constexpr ULONG WM_CONTROL = 0x0030;
inline constexpr ULONG WM_VSCROLL = 0x0031;
inline constexpr ULONG WM_HSCROLL = 0x0032;
inline constexpr ULONG WM_INITMENU = 0x0033;
inline constexpr ULONG WM_MENUSELECT = 0x0034;
inline constexpr ULONG WM_MENUEND = 0x0035;
inline constexpr ULONG WM_INITDLG = 0x003b;
inline constexpr ULONG WM_MATCHMNEMONIC = 0x003d;
inline constexpr ULONG WM_QUERYICON = 0x0046;
inline constexpr ULONG WM_MOUSEMOVE = 0x0070;
inline constexpr ULONG WM_BUTTON1DOWN = 0x0071;
inline constexpr ULONG WM_BUTTON1UP = 0x0072;
inline constexpr ULONG WM_BUTTON1DBLCLK = 0x0073;
inline constexpr ULONG WM_BUTTON2DOWN = 0x0074;
inline constexpr ULONG WM_BUTTON2UP = 0x0075;
inline constexpr ULONG WM_CHAR = 0x007a;
inline constexpr ULONG WM_CONTEXTMENU = 0x0404;
inline constexpr ULONG WM_USER = 0x1000;

// Command sources in the high word of WM_COMMAND's mp2.
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;
inline constexpr USHORT CMDSRC_ACCELERATOR = 3;
inline constexpr USHORT CMDSRC_OTHER = 0;
