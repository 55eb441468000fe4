#include "print/port_device.h"

#include <cstring>

#include "platform/dos/dos_environment.h"

namespace {

constexpr char kPortPrefix[] = "LPT";
constexpr std::size_t kPortPrefixLength = sizeof kPortPrefix - 1;
constexpr int kHighestPort = 999;

// The port number of "LPTn", or 0.
int portNumber(const char* deviceName) {
  if (std::strncmp(deviceName, kPortPrefix, kPortPrefixLength) != 0) return 0;
  const char* digit = deviceName + kPortPrefixLength;
  if (*digit == '\0' || *digit == '0') return 0;
  int n = 0;
  for (; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') return 0;
    n = n * 10 + (*digit - '0');
    if (n > kHighestPort) return 0;
  }
  return n;
}

}  // namespace

PortPath portDevicePath(const char* deviceName) {
  const int n = portNumber(deviceName);
  if (n == 0) return {};
  const std::string variable = "KAVRO_" + std::string(deviceName);
  PCSZ named = nullptr;
  if (DosScanEnv(variable.c_str(), &named) == NO_ERROR && named != nullptr && *named != '\0')
    return {named, true};
  return {"/dev/lp" + std::to_string(n - 1), false};
}
