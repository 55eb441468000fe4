// The program's choice of print queue: binds the queue named in the profile to the program's
// PrintDevice. At the first start, or once the stored queue has gone, the system's default
// queue is chosen and, where saving is allowed, stored at once.
#pragma once

#include "print/printer_info.h"

class PrintDevice;
class Profile;

class PrinterSettings {
 public:
  PrinterSettings(Profile& profile, PrintDevice& device);

  void LoadPrinter(bool saveAllowed);
  void UseDefaultQueue(bool saveAllowed);
  void SelectQueue(const char* queueName, bool saveAllowed);
  // "PrinterInfo", and "DriverData" when the device has job properties; false when either write
  // did not land.
  bool SavePrinter();
  void ReloadPrinter() { LoadPrinter(false); }
  // The last store made without a Save (the fall-back at load, a queue selected with saving
  // allowed) did not land: the caller tells the user.
  bool storeRefused() const { return storeRefused_; }

  const PrinterInfo& printerInfo() const { return printerInfo_; }

 private:
  void takeDeviceNames(const char* queueName);

  PrintDevice& device_;
  Profile& profile_;
  PrinterInfo printerInfo_;
  bool storeRefused_ = false;
};
