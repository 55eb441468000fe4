#include "storage/record_frame.h"

#include "storage/data_file.h"
#include "storage/little_endian.h"

RecordHeader readHeader(DataFile& file, ReadReport& report) {
  unsigned char bytes[kHeaderSize] = {' ', 0, 0};
  file.Read(bytes, kHeaderSize);
  const ULONG got = file.lastReadCount();
  if (got > 0 && got < kHeaderSize) report.note();
  RecordHeader header;
  if (got < kHeaderSize) return header;
  header.tag = static_cast<char>(bytes[0]);
  header.length = little_endian::get<std::uint16_t>(bytes + 1);
  if (header.length > 0 && file.atEnd()) report.note();  // the file ends before the payload
  return header;
}

std::vector<unsigned char> readPayload(DataFile& file, std::uint16_t length, ReadReport& report) {
  std::vector<unsigned char> payload(length);
  if (length == 0) return payload;
  if (file.Read(payload.data(), length) != NO_ERROR || file.lastReadCount() != length) {
    report.note();
    payload.clear();
  }
  return payload;
}

void skipPayload(DataFile& file, std::uint16_t length, ReadReport& report) {
  if (length == 0) return;
  file.SeekBy(length);
  if (file.position() > file.size()) report.note();
}

void giveBackHeader(DataFile& file) {
  file.SeekBy(-static_cast<LONG>(file.lastReadCount()));
}

APIRET writeRecord(DataFile& file, char tag, const std::vector<unsigned char>& payload) {
  std::vector<unsigned char> bytes(kHeaderSize + payload.size());
  bytes[0] = static_cast<unsigned char>(tag);
  little_endian::put<std::uint16_t>(bytes.data() + 1, static_cast<std::uint16_t>(payload.size()));
  std::copy(payload.begin(), payload.end(), bytes.begin() + kHeaderSize);
  return file.Write(bytes.data(), static_cast<ULONG>(bytes.size()));
}
