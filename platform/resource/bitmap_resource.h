// Bitmaps and the icon of a resource module. A bitmap is a whole BMP file of the 1.x format:
// 14-byte file header ("BM"), 12-byte BITMAPINFOHEADER (cbFix 12, width, height, planes 1,
// bit count), an RGB-triplet palette, then the rows bottom-up, each padded to 4 bytes.
#pragma once

#include <vector>

#include "platform/os2def.h"

struct BitmapResource {
  std::vector<BYTE> bytes;  // the BMP file as stored (QImage and GpiLoadBitmap read this)
  USHORT headerSize = 0;    // cbFix of the info header: 12 for the 1.x format
  USHORT width = 0;
  USHORT height = 0;
  USHORT bitCount = 0;       // bits per pixel
  ULONG paletteEntries = 0;  // RGB triplets after the header
  ULONG pixelOffset = 0;     // offset of the first row from the start of the file
};

// A colour pointer (icon): the colour image, its transparency mask and the hot spot.
struct PointerResource {
  USHORT xHotspot = 0;  // from the lower-left corner
  USHORT yHotspot = 0;
  BitmapResource color;  // the picture, 8 bits per pixel
  BitmapResource mask;   // 1 bit per pixel, same size; white pixels are transparent
};

// Checks a 1.x BMP file (header, palette and rows within the bytes) and fills the fields.
APIRET decodeBitmap(const BYTE* data, ULONG size, BitmapResource& bitmap);

// Byte form of a pointer: hot spot x and y (16 bits each), colour size (32 bits), colour BMP,
// mask size (32 bits), mask BMP.
std::vector<BYTE> encodePointer(USHORT xHotspot, USHORT yHotspot, const std::vector<BYTE>& color,
                                const std::vector<BYTE>& mask);
APIRET decodePointer(const BYTE* data, ULONG size, PointerResource& pointer);
