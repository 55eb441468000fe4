// How the POSIX error numbers read as OS/2 return codes. Internal to the platform layer.
#pragma once

#include "platform/os2def.h"

namespace dos {

// ENOENT reads as ERROR_PATH_NOT_FOUND when the folder of the name is missing too.
APIRET returnCodeFor(int errnoValue, const char* pathName = nullptr);

}  // namespace dos
