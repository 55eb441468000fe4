#include "platform/resource/bitmap_resource.h"

#include "platform/resource/byte_reader.h"
#include "platform/resource/byte_writer.h"

namespace {

constexpr ULONG kFileHeaderSize = 14;
constexpr USHORT kInfoHeader1x = 12;
constexpr USHORT kBitmapType = 0x4D42;  // "BM"
constexpr ULONG kPaletteEntrySize = 3;  // RGB triplets in the 1.x format

bool isSupportedDepth(USHORT bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24;
}

}  // namespace

APIRET decodeBitmap(const BYTE* data, ULONG size, BitmapResource& bitmap) {
  ByteReader in(data, size);
  BitmapResource b;
  const USHORT type = in.u16();
  const ULONG fileSize = in.u32();
  in.u32();  // two reserved words (hot spot in pointers)
  b.pixelOffset = in.u32();
  b.headerSize = static_cast<USHORT>(in.u32());
  b.width = in.u16();
  b.height = in.u16();
  const USHORT planes = in.u16();
  b.bitCount = in.u16();
  bool valid = in.ok() && type == kBitmapType && b.headerSize == kInfoHeader1x && planes == 1 &&
               isSupportedDepth(b.bitCount) && b.width > 0 && b.height > 0 && fileSize <= size;
  if (valid) {
    b.paletteEntries = b.bitCount <= 8 ? (1u << b.bitCount) : 0;
    const unsigned long long stride =
        (static_cast<unsigned long long>(b.width) * b.bitCount + 31) / 32 * 4;
    const unsigned long long paletteEnd =
        kFileHeaderSize + kInfoHeader1x + b.paletteEntries * kPaletteEntrySize;
    valid = b.pixelOffset >= paletteEnd && b.pixelOffset + stride * b.height <= size;
  }
  if (!valid) {
    bitmap = BitmapResource();
    return ERROR_INVALID_DATA;
  }
  b.bytes.assign(data, data + size);
  bitmap = std::move(b);
  return NO_ERROR;
}

std::vector<BYTE> encodePointer(USHORT xHotspot, USHORT yHotspot, const std::vector<BYTE>& color,
                                const std::vector<BYTE>& mask) {
  ByteWriter out;
  out.u16(xHotspot);
  out.u16(yHotspot);
  out.u32(static_cast<ULONG>(color.size()));
  out.raw(color);
  out.u32(static_cast<ULONG>(mask.size()));
  out.raw(mask);
  return out.take();
}

APIRET decodePointer(const BYTE* data, ULONG size, PointerResource& pointer) {
  ByteReader in(data, size);
  PointerResource p;
  p.xHotspot = in.u16();
  p.yHotspot = in.u16();
  const ULONG colorSize = in.u32();
  APIRET rc = in.ok() && colorSize <= in.remaining() ? NO_ERROR : ERROR_INVALID_DATA;
  if (rc == NO_ERROR) rc = decodeBitmap(data + in.position(), colorSize, p.color);
  ULONG maskAt = 0, maskSize = 0;
  if (rc == NO_ERROR) {
    maskAt = in.position() + colorSize;
    ByteReader rest(data + maskAt, size - maskAt);
    maskSize = rest.u32();
    maskAt += 4;
    if (!rest.ok() || maskSize != rest.remaining()) rc = ERROR_INVALID_DATA;
  }
  if (rc == NO_ERROR) rc = decodeBitmap(data + maskAt, maskSize, p.mask);
  if (rc == NO_ERROR &&
      (p.mask.bitCount != 1 || p.mask.width != p.color.width || p.mask.height != p.color.height ||
       p.xHotspot >= p.color.width || p.yHotspot >= p.color.height)) {
    rc = ERROR_INVALID_DATA;
  }
  if (rc != NO_ERROR) {
    pointer = PointerResource();
    return rc;
  }
  pointer = std::move(p);
  return NO_ERROR;
}
