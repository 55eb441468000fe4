// Points printer port LPTn at a file of the test for the test's lifetime.
#pragma once

#include <cstdlib>
#include <string>

class PortRedirect {
 public:
  PortRedirect(int port, const std::string& path) : name_("KAVRO_LPT" + std::to_string(port)) {
    setenv(name_.c_str(), path.c_str(), 1);
  }
  ~PortRedirect() { unsetenv(name_.c_str()); }
  PortRedirect(const PortRedirect&) = delete;
  PortRedirect& operator=(const PortRedirect&) = delete;

 private:
  std::string name_;
};
