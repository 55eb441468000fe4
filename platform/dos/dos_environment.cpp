#include "platform/dos/dos_environment.h"

#include <cstdlib>

APIRET DosScanEnv(PCSZ pszName, PCSZ* ppszValue) {
  if (!pszName || !ppszValue) return ERROR_INVALID_PARAMETER;
  const char* value = std::getenv(pszName);
  if (!value) return ERROR_ENVVAR_NOT_FOUND;
  *ppszValue = value;
  return NO_ERROR;
}
