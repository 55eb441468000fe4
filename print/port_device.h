// The file behind a printer port's device name: "LPTn" is /dev/lp(n-1), unless the environment
// variable KAVRO_LPTn names another path (a file, a FIFO, /dev/usb/lp0).
#pragma once

#include <string>

// Empty for a name that is not "LPT" followed by a port number from 1.
std::string portDevicePath(const char* deviceName);
