#include "cli/exit_status.h"

#include <iostream>

void reportError(std::string_view message) {
  std::cerr << "kavro-cli: " << message << '\n';
}
