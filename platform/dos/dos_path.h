// Files by name: existence and status, the full name, deletion and moving; the current folder.
#pragma once

#include "platform/os2def.h"

inline constexpr ULONG FIL_STANDARD = 1;
inline constexpr ULONG FIL_QUERYFULLNAME = 5;

// File attributes as FILESTATUS3 reports them.
inline constexpr ULONG FILE_READONLY = 0x0001;
inline constexpr ULONG FILE_DIRECTORY = 0x0010;

// FDATE and FTIME as packed 16-bit words: day 5 bits, month 4, years since 1980 7;
// two-second units 5 bits, minutes 6, hours 5.
struct FILESTATUS3 {
  USHORT fdateCreation;
  USHORT ftimeCreation;
  USHORT fdateLastAccess;
  USHORT ftimeLastAccess;
  USHORT fdateLastWrite;
  USHORT ftimeLastWrite;
  ULONG cbFile;
  ULONG cbFileAlloc;
  ULONG attrFile;
};
static_assert(sizeof(FILESTATUS3) == 24);

// FIL_STANDARD fills a FILESTATUS3. FIL_QUERYFULLNAME writes the absolute name with every
// symbolic link resolved (also a dangling one), into cbInfoBuf bytes including the terminator;
// the last part of the name need not exist.
APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);

APIRET DosDelete(PCSZ pszFile);

// Linux form: an existing target is replaced in one step, so a reader sees either the old or
// the new file, never neither. The moved file takes the permission bits of the file it replaces,
// and the folder entry is committed to the disk before the call returns.
APIRET DosMove(PCSZ pszOld, PCSZ pszNew);

// The current folder, Linux form: there are no drives, so disk 0 (the current one) is the only
// one. The name is relative to the root, without the leading "/" (empty at the root), as OS/2
// gives it without drive and backslash. *pcbBuf is the buffer's size including the terminator;
// ERROR_BUFFER_OVERFLOW sets it to the size needed.
APIRET DosQueryCurrentDir(ULONG disknum, BYTE* pBuf, PULONG pcbBuf);
