// Virtual-key codes and accelerator flags with OS/2's numeric values. Accelerator tables of the
// resource module are written with them and the window layer matches key events against them.
#pragma once

#include "platform/os2def.h"

// Virtual keys.
inline constexpr USHORT VK_BUTTON1 = 0x01;
inline constexpr USHORT VK_BUTTON2 = 0x02;
inline constexpr USHORT VK_BUTTON3 = 0x03;
inline constexpr USHORT VK_BREAK = 0x04;
inline constexpr USHORT VK_BACKSPACE = 0x05;
inline constexpr USHORT VK_TAB = 0x06;
inline constexpr USHORT VK_BACKTAB = 0x07;
inline constexpr USHORT VK_NEWLINE = 0x08;
inline constexpr USHORT VK_SHIFT = 0x09;
inline constexpr USHORT VK_CTRL = 0x0A;
inline constexpr USHORT VK_ALT = 0x0B;
inline constexpr USHORT VK_ALTGRAF = 0x0C;
inline constexpr USHORT VK_PAUSE = 0x0D;
inline constexpr USHORT VK_CAPSLOCK = 0x0E;
inline constexpr USHORT VK_ESC = 0x0F;
inline constexpr USHORT VK_SPACE = 0x10;
inline constexpr USHORT VK_PAGEUP = 0x11;
inline constexpr USHORT VK_PAGEDOWN = 0x12;
inline constexpr USHORT VK_END = 0x13;
inline constexpr USHORT VK_HOME = 0x14;
inline constexpr USHORT VK_LEFT = 0x15;
inline constexpr USHORT VK_UP = 0x16;
inline constexpr USHORT VK_RIGHT = 0x17;
inline constexpr USHORT VK_DOWN = 0x18;
inline constexpr USHORT VK_PRINTSCRN = 0x19;
inline constexpr USHORT VK_INSERT = 0x1A;
inline constexpr USHORT VK_DELETE = 0x1B;
inline constexpr USHORT VK_SCRLLOCK = 0x1C;
inline constexpr USHORT VK_NUMLOCK = 0x1D;
inline constexpr USHORT VK_ENTER = 0x1E;
inline constexpr USHORT VK_SYSRQ = 0x1F;
inline constexpr USHORT VK_F1 = 0x20;

// Accelerator flags: how an entry's key is to be read and which shift keys it needs.
inline constexpr USHORT AF_CHAR = 0x0001;
inline constexpr USHORT AF_VIRTUALKEY = 0x0002;
inline constexpr USHORT AF_SCANCODE = 0x0004;
inline constexpr USHORT AF_SHIFT = 0x0008;
inline constexpr USHORT AF_CONTROL = 0x0010;
inline constexpr USHORT AF_ALT = 0x0020;
inline constexpr USHORT AF_LONEKEY = 0x0040;
inline constexpr USHORT AF_SYSCOMMAND = 0x0100;
inline constexpr USHORT AF_HELP = 0x0200;
