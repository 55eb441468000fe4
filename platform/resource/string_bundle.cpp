#include "platform/resource/string_bundle.h"

#include "platform/resource/byte_reader.h"
#include "platform/resource/byte_writer.h"

std::vector<BYTE> encodeStringBundle(const StringBundle& bundle) {
  ByteWriter out;
  out.u16(CODEPAGE_UTF8);
  for (const std::string& s : bundle) {
    if (s.size() > STRING_MAX_LENGTH) return {};
    out.u8(static_cast<BYTE>(s.size()));
    for (char c : s)
      out.u8(static_cast<BYTE>(c));
  }
  return out.take();
}

APIRET decodeStringBundle(const BYTE* data, ULONG size, StringBundle& bundle) {
  ByteReader in(data, size);
  StringBundle b;
  if (in.u16() != CODEPAGE_UTF8) in.fail();
  for (std::string& s : b) {
    const BYTE length = in.u8();
    const BYTE* text = in.bytes(length);
    if (!text) break;
    s.assign(reinterpret_cast<const char*>(text), length);
  }
  return finishDecode(in, b, bundle);
}
