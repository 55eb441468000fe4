// The frame of every record of a loan file: a tag byte, the payload length (16-bit), the payload.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/os2def.h"

class DataFile;

inline constexpr LONG kHeaderSize = 3;

struct RecordHeader {
  char tag = ' ';  // a short read leaves a header that matches no record
  std::uint16_t length = 0;
};

// What a reader found: whether it had to skip or repair anything on the way.
struct ReadReport {
  bool repaired = false;
  void note() { repaired = true; }
};

// Reads one header; a read that ends inside it is noted as damage.
RecordHeader readHeader(DataFile& file, ReadReport& report);

// The payload of a header just read; empty, and noted, when the file ends inside it.
std::vector<unsigned char> readPayload(DataFile& file, std::uint16_t length, ReadReport& report);

// Skips a payload; noted when the file ends inside it.
void skipPayload(DataFile& file, std::uint16_t length, ReadReport& report);

// Steps back over the header just read, for the next reader.
void giveBackHeader(DataFile& file);

// The tag, the length and the payload in one write.
APIRET writeRecord(DataFile& file, char tag, const std::vector<unsigned char>& payload);
