// The file behind a printer port's device name: "LPTn" is /dev/lp(n-1), unless the environment
// variable KAVRO_LPTn names another path (a file, a FIFO, /dev/usb/lp0).
#pragma once

#include <string>

struct PortPath {
  std::string path;  // empty for a name that is not "LPT" followed by a port number from 1
  // A path the user named may be a file still to be made; the device itself is never created.
  bool mayCreate = false;
};

PortPath portDevicePath(const char* deviceName);
