#include "print/print_setup.h"

#include <cstring>

#include "storage/little_endian.h"
#include "storage/profile.h"

PrintSetup::Record PrintSetup::toRecord() const {
  Record r{};
  r[0] = useDriver;
  r[1] = reserved;
  little_endian::put(&r[2], port);
  little_endian::put(&r[4], linesPerPage);
  little_endian::put(&r[6], shiftRight);
  std::memcpy(&r[8], setupString, kSetupStringSize);
  return r;
}

PrintSetup PrintSetup::fromRecord(const Record& r) {
  PrintSetup setup;
  setup.useDriver = r[0];
  setup.reserved = r[1];
  setup.port = little_endian::get<std::int16_t>(&r[2]);
  setup.linesPerPage = little_endian::get<std::int16_t>(&r[4]);
  setup.shiftRight = little_endian::get<std::int16_t>(&r[6]);
  std::memcpy(setup.setupString, &r[8], kSetupStringSize);
  setup.setupString[kSetupStringSize - 1] = '\0';
  return setup;
}

PrintSetup defaultPrintSetup() {
  return PrintSetup{};
}

PrintSetup loadPrintSetup(const Profile& profile) {
  if (profile.KeySize(kPrintSetupKey) != PrintSetup::kRecordSize) return defaultPrintSetup();
  PrintSetup::Record record{};
  ULONG size = PrintSetup::kRecordSize;
  profile.ReadKey(kPrintSetupKey, record.data(), size);
  if (size != PrintSetup::kRecordSize) return defaultPrintSetup();
  return PrintSetup::fromRecord(record);
}

void savePrintSetup(Profile& profile, const PrintSetup& setup) {
  const PrintSetup::Record record = setup.toRecord();
  profile.WriteKey(kPrintSetupKey, record.data(), PrintSetup::kRecordSize);
}
