#include "platform/dos/dos_error.h"

#include <sys/stat.h>
#include <cerrno>
#include <string>

namespace dos {
namespace {

bool folderExists(const char* pathName) {
  const std::string name(pathName);
  const auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return true;  // the current folder
  const std::string folder = slash == 0 ? "/" : name.substr(0, slash);
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

APIRET returnCodeFor(int errnoValue, const char* pathName) {
  switch (errnoValue) {
    case 0:
      return NO_ERROR;
    case ENOENT:
      return pathName && !folderExists(pathName) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return ERROR_ACCESS_DENIED;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case EWOULDBLOCK:
      return ERROR_SHARING_VIOLATION;
    case EEXIST:
      return ERROR_OPEN_FAILED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case ENOTSUP:
      return ERROR_EAS_NOT_SUPPORTED;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case ELOOP:
      return ERROR_PATH_NOT_FOUND;
    default:
      return ERROR_WRITE_FAULT;
  }
}

}  // namespace dos
