#include "platform/dos/dos_memory.h"

#include <cstdlib>

APIRET DosAllocMem(PPVOID ppb, ULONG cb, ULONG flag) {
  if (!ppb || cb == 0 || (flag & (PAG_READ | PAG_WRITE)) == 0) return ERROR_INVALID_PARAMETER;
  *ppb = std::calloc(1, cb);
  return *ppb ? NO_ERROR : ERROR_NOT_ENOUGH_MEMORY;
}

APIRET DosFreeMem(PVOID pb) {
  if (!pb) return ERROR_INVALID_PARAMETER;
  std::free(pb);
  return NO_ERROR;
}
