// How kavro-cli ends, and the one line it writes on standard error when it fails.
#pragma once

#include <string_view>

enum ExitStatus : int {
  kExitSuccess = 0,
  kExitUnsolvable = 1,  // the loan cannot be solved or scheduled
  kExitBadInput = 2,    // an unknown option or a malformed value
};

void reportError(std::string_view message);
