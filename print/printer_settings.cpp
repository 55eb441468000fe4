#include "print/printer_settings.h"

#include <cstring>
#include <vector>

#include "print/print_device.h"
#include "storage/profile.h"

PrinterSettings::PrinterSettings(Profile& profile, PrintDevice& device)
    : device_(device), profile_(profile) {
  printerInfo_.clear();
  LoadPrinter(true);
}

void PrinterSettings::LoadPrinter(bool saveAllowed) {
  printerInfo_ = loadPrinterInfo(profile_);
  if (printerInfo_.queueName[0] == '\0') {
    UseDefaultQueue(saveAllowed);
    return;
  }
  device_.SetQueue(printerInfo_.queueName);
  if (!device_.driverData()) {
    UseDefaultQueue(saveAllowed);
    return;
  }
  const ULONG size = profile_.KeySize(kDriverDataKey);
  if (size == 0) return;
  std::vector<BYTE> data(size);
  ULONG read = size;
  profile_.ReadKey(kDriverDataKey, data.data(), read);
  LONG recordSize = 0;
  if (read != size || size < sizeof recordSize) return;
  std::memcpy(&recordSize, data.data(), sizeof recordSize);
  if (static_cast<ULONG>(recordSize) == device_.driverDataSize())
    device_.SetDriverData(data.data(), static_cast<ULONG>(recordSize));
}

void PrinterSettings::takeDeviceNames(const char* queueName) {
  printerInfo_.setQueueName(queueName);
  printerInfo_.setDriverName(device_.driverName());
  printerInfo_.setDeviceName(device_.deviceName());
}

void PrinterSettings::UseDefaultQueue(bool saveAllowed) {
  device_.SetQueue(device_.DefaultQueue());
  takeDeviceNames(device_.queueName());
  if (device_.driverData())
    printerInfo_.driverDataSize = static_cast<LONG>(device_.driverDataSize());
  if (saveAllowed) storeRefused_ = !SavePrinter();
}

void PrinterSettings::SelectQueue(const char* queueName, bool saveAllowed) {
  device_.SetQueue(queueName);
  if (!device_.driverData()) return;
  takeDeviceNames(queueName);
  printerInfo_.driverDataSize = static_cast<LONG>(device_.driverDataSize());
  if (saveAllowed) storeRefused_ = !SavePrinter();
}

bool PrinterSettings::SavePrinter() {
  const PrinterInfo::Record record = printerInfo_.toRecord();
  const bool infoSaved = profile_.WritePrinterInfo(record.data()) == TRUE;
  if (!device_.driverData()) return infoSaved;
  const bool dataSaved =
      profile_.WriteKey(kDriverDataKey, device_.driverData(), device_.driverDataSize()) == TRUE;
  return infoSaved && dataSaved;
}
