#include "platform/resource/help_table.h"

#include "platform/resource/byte_reader.h"
#include "platform/resource/byte_writer.h"

namespace {

constexpr ULONG kHelpTableEntrySize = 8;

}  // namespace

std::vector<BYTE> encodeHelpTable(const std::vector<HelpTableEntry>& entries) {
  ByteWriter out;
  for (const HelpTableEntry& e : entries) {
    out.u16(e.windowId);
    out.u32(e.subtable);
    out.u16(e.extendedPanel);
  }
  // The closing entry is a whole entry of zeros, so a reader of 8-byte entries stops on it.
  out.u16(0);
  out.u32(0);
  out.u16(0);
  return out.take();
}

APIRET decodeHelpTable(const BYTE* data, ULONG size, HelpTable& table) {
  ByteReader in(data, size);
  HelpTable t;
  bool closed = false;
  while (in.ok() && !closed && in.remaining() >= kHelpTableEntrySize) {
    HelpTableEntry e;
    e.windowId = in.u16();
    e.subtable = in.u32();
    e.extendedPanel = in.u16();
    if (e.windowId == 0) {
      closed = true;
    } else {
      t.entries.push_back(e);
    }
  }
  if (!closed || !in.atEnd()) {
    table = HelpTable();
    return ERROR_INVALID_DATA;
  }
  t.bytes.assign(data, data + size);
  table = std::move(t);
  return NO_ERROR;
}

std::vector<BYTE> encodeHelpSubtable(const std::vector<HelpSubtableEntry>& entries) {
  ByteWriter out;
  out.u16(2);
  for (const HelpSubtableEntry& e : entries) {
    out.u16(e.id);
    out.u16(e.panel);
  }
  out.u16(0);
  return out.take();
}

APIRET decodeHelpSubtable(const BYTE* data, ULONG size, HelpSubtable& subtable) {
  ByteReader in(data, size);
  HelpSubtable t;
  t.wordsPerEntry = in.u16();
  bool closed = false;
  if (t.wordsPerEntry < 2) in.fail();
  while (in.ok() && !closed) {
    const USHORT id = in.u16();
    if (id == 0) {
      closed = true;
      break;
    }
    HelpSubtableEntry e;
    e.id = id;
    e.panel = in.u16();
    // Words beyond the first two belong to a wider layout; they are read past, not used.
    for (USHORT extra = 2; extra < t.wordsPerEntry; ++extra)
      in.u16();
    t.entries.push_back(e);
  }
  if (!in.ok() || !closed || !in.atEnd()) {
    subtable = HelpSubtable();
    return ERROR_INVALID_DATA;
  }
  t.bytes.assign(data, data + size);
  subtable = std::move(t);
  return NO_ERROR;
}
