// The process environment.
#pragma once

#include "platform/os2def.h"

inline constexpr APIRET ERROR_ENVVAR_NOT_FOUND = 203;

// *ppszValue points into the environment; it stays valid until the variable changes.
APIRET DosScanEnv(PCSZ pszName, PCSZ* ppszValue);
