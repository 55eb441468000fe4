#include "platform/dos/dos_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

#include "platform/dos/dos_error.h"

namespace {

constexpr int kMaxLinkHops = 40;

USHORT packedDate(const std::tm& t) {
  const int years = t.tm_year + 1900 < 1980 ? 0 : t.tm_year + 1900 - 1980;
  return static_cast<USHORT>(t.tm_mday | (t.tm_mon + 1) << 5 | (years & 0x7F) << 9);
}

USHORT packedTime(const std::tm& t) {
  return static_cast<USHORT>(t.tm_sec / 2 | t.tm_min << 5 | t.tm_hour << 11);
}

void stamp(time_t when, USHORT& date, USHORT& time) {
  std::tm local{};
  localtime_r(&when, &local);
  date = packedDate(local);
  time = packedTime(local);
}

ULONG clampedSize(off_t size) {
  return size > static_cast<off_t>(std::numeric_limits<ULONG>::max())
             ? std::numeric_limits<ULONG>::max()
             : static_cast<ULONG>(size);
}

APIRET standardInfo(PCSZ name, PVOID buffer, ULONG size) {
  if (size < sizeof(FILESTATUS3)) return ERROR_BUFFER_OVERFLOW;
  struct stat st {};
  if (::stat(name, &st) != 0) return dos::returnCodeFor(errno, name);
  FILESTATUS3 status{};
  stamp(st.st_ctime, status.fdateCreation, status.ftimeCreation);
  stamp(st.st_atime, status.fdateLastAccess, status.ftimeLastAccess);
  stamp(st.st_mtime, status.fdateLastWrite, status.ftimeLastWrite);
  status.cbFile = clampedSize(st.st_size);
  status.cbFileAlloc = clampedSize(st.st_blocks * 512);
  if (S_ISDIR(st.st_mode)) status.attrFile |= FILE_DIRECTORY;
  if ((st.st_mode & 0222) == 0) status.attrFile |= FILE_READONLY;
  std::memcpy(buffer, &status, sizeof status);
  return NO_ERROR;
}

std::string folderOf(const std::string& name) {
  const auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

std::string lastPartOf(const std::string& name) {
  const auto slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Follows the chain of links at name, even when its end does not exist yet.
APIRET followLinks(std::string& name) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return NO_ERROR;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(name.c_str(), target, sizeof target - 1);
    if (length < 0) return dos::returnCodeFor(errno, name.c_str());
    const std::string link(target, static_cast<size_t>(length));
    name = link.starts_with('/') ? link : folderOf(name) + "/" + link;
  }
  return ERROR_PATH_NOT_FOUND;
}

APIRET fullName(PCSZ name, PVOID buffer, ULONG size) {
  std::string path(name);
  if (const APIRET rc = followLinks(path); rc != NO_ERROR) return rc;
  char resolved[PATH_MAX];
  std::string result;
  if (::realpath(path.c_str(), resolved)) {
    result = resolved;
  } else {
    if (errno != ENOENT) return dos::returnCodeFor(errno, path.c_str());
    if (!::realpath(folderOf(path).c_str(), resolved)) return dos::returnCodeFor(errno);
    const std::string folder(resolved);
    result = (folder == "/" ? "" : folder) + "/" + lastPartOf(path);
  }
  if (result.size() + 1 > size) return ERROR_BUFFER_OVERFLOW;
  std::memcpy(buffer, result.c_str(), result.size() + 1);
  return NO_ERROR;
}

APIRET commitFolderOf(const std::string& name) {
  const int fd = ::open(folderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return dos::returnCodeFor(errno);
  const APIRET rc = ::fsync(fd) == 0 ? NO_ERROR : dos::returnCodeFor(errno);
  ::close(fd);
  return rc;
}

}  // namespace

APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf) {
  if (!pszPathName || !pInfoBuf) return ERROR_INVALID_PARAMETER;
  if (*pszPathName == '\0') return ERROR_FILE_NOT_FOUND;
  switch (ulInfoLevel) {
    case FIL_STANDARD:
      return standardInfo(pszPathName, pInfoBuf, cbInfoBuf);
    case FIL_QUERYFULLNAME:
      return fullName(pszPathName, pInfoBuf, cbInfoBuf);
    default:
      return ERROR_INVALID_PARAMETER;
  }
}

APIRET DosDelete(PCSZ pszFile) {
  if (!pszFile) return ERROR_INVALID_PARAMETER;
  if (*pszFile == '\0') return ERROR_FILE_NOT_FOUND;
  return ::unlink(pszFile) == 0 ? NO_ERROR : dos::returnCodeFor(errno, pszFile);
}

APIRET DosMove(PCSZ pszOld, PCSZ pszNew) {
  if (!pszOld || !pszNew) return ERROR_INVALID_PARAMETER;
  struct stat replaced {};
  if (::stat(pszNew, &replaced) == 0 && ::chmod(pszOld, replaced.st_mode & 07777) != 0)
    return dos::returnCodeFor(errno, pszOld);
  if (::rename(pszOld, pszNew) != 0) return dos::returnCodeFor(errno, pszOld);
  return commitFolderOf(pszNew);
}

APIRET DosQueryCurrentDir(ULONG disknum, BYTE* pBuf, PULONG pcbBuf) {
  if (!pcbBuf) return ERROR_INVALID_PARAMETER;
  if (disknum != 0) return ERROR_INVALID_DRIVE;
  std::string folder;
  for (std::size_t size = PATH_MAX;; size *= 2) {
    folder.resize(size);
    if (getcwd(folder.data(), folder.size())) break;
    if (errno != ERANGE) return dos::returnCodeFor(errno);
  }
  folder.resize(std::strlen(folder.c_str()));
  const std::size_t start = folder.find_first_not_of('/');
  const std::string relative = start == std::string::npos ? std::string() : folder.substr(start);
  const auto needed = static_cast<ULONG>(relative.size() + 1);
  if (!pBuf || *pcbBuf < needed) {
    *pcbBuf = needed;
    return ERROR_BUFFER_OVERFLOW;
  }
  std::memcpy(pBuf, relative.c_str(), needed);
  return NO_ERROR;
}
