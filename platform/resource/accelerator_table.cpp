#include "platform/resource/accelerator_table.h"

#include "platform/resource/byte_reader.h"
#include "platform/resource/byte_writer.h"

std::vector<BYTE> encodeAcceleratorTable(const AcceleratorTable& table) {
  ByteWriter out;
  out.u16(static_cast<USHORT>(table.entries.size()));
  out.u16(table.codepage);
  for (const AcceleratorEntry& e : table.entries) {
    out.u16(e.flags);
    out.u16(e.key);
    out.u16(e.command);
  }
  return out.take();
}

APIRET decodeAcceleratorTable(const BYTE* data, ULONG size, AcceleratorTable& table) {
  ByteReader in(data, size);
  AcceleratorTable t;
  const USHORT count = in.u16();
  t.codepage = in.u16();
  for (USHORT i = 0; i < count && in.ok(); ++i) {
    AcceleratorEntry e;
    e.flags = in.u16();
    e.key = in.u16();
    e.command = in.u16();
    t.entries.push_back(e);
  }
  return finishDecode(in, t, table);
}
