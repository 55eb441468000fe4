#include "platform/dos/dos_ea.h"

#include <sys/xattr.h>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/dos/dos_error.h"

namespace {

constexpr ULONG kEntryHeader = 8;  // oNextEntryOffset, fEA, cbName, cbValue

ULONG readLong(const unsigned char* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<ULONG>(at[3]) << 24;
}

USHORT readShort(const unsigned char* at) {
  return static_cast<USHORT>(at[0] | at[1] << 8);
}

std::string linuxName(const char* name, size_t length) {
  std::string os2Name(name, length);
  if (os2Name.starts_with('.')) os2Name.erase(0, 1);
  return "user." + os2Name;
}

APIRET setOne(int fd, const unsigned char* entry, ULONG room) {
  if (room < kEntryHeader) return ERROR_EA_LIST_INCONSISTENT;
  const ULONG nameLength = entry[5];
  const ULONG valueLength = readShort(entry + 6);
  if (kEntryHeader + nameLength + 1 + valueLength > room) return ERROR_EA_LIST_INCONSISTENT;
  const auto* name = reinterpret_cast<const char*>(entry + 8);
  if (nameLength == 0 || name[nameLength] != '\0') return ERROR_EA_LIST_INCONSISTENT;
  const std::string key = linuxName(name, nameLength);
  const unsigned char* value = entry + 8 + nameLength + 1;
  const int result = valueLength == 0 ? ::fremovexattr(fd, key.c_str())
                                      : ::fsetxattr(fd, key.c_str(), value, valueLength, 0);
  if (result == 0 || (valueLength == 0 && errno == ENODATA)) return NO_ERROR;
  return errno == E2BIG || errno == ERANGE ? ERROR_EA_LIST_INCONSISTENT : dos::returnCodeFor(errno);
}

APIRET setList(int fd, const unsigned char* list) {
  const ULONG total = readLong(list);
  if (total < 4) return ERROR_EA_LIST_INCONSISTENT;
  ULONG at = 4;
  while (at < total) {
    const ULONG room = total - at;
    if (const APIRET rc = setOne(fd, list + at, room); rc != NO_ERROR) return rc;
    const ULONG next = readLong(list + at);
    if (next == 0) break;
    at += next;
  }
  return NO_ERROR;
}

}  // namespace

APIRET DosSetFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf) {
  if (ulInfoLevel != FIL_QUERYEASIZE || !pInfoBuf || cbInfoBuf < sizeof(EAOP2))
    return ERROR_INVALID_PARAMETER;
  auto* request = static_cast<EAOP2*>(pInfoBuf);
  request->oError = 0;
  if (!request->fpFEA2List) return ERROR_INVALID_PARAMETER;
  return setList(static_cast<int>(hf), static_cast<const unsigned char*>(request->fpFEA2List));
}
