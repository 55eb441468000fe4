#include <set>

#include "kavroe_module.h"
#include "platform/resource/resource_access.h"

namespace {

struct BitmapCase {
  const char* name;
  USHORT id;
  USHORT width;
  USHORT height;
};

const BitmapCase kBitmaps[] = {
    {"About lettering", 1, 304, 87},
    {"Welcome cover", 6, 311, 348},
    {"Worksheets cover", 7, 327, 347},
    {"Setup cover", 8, 327, 378},
};

// Distinct palette colours that the pixels actually use.
std::size_t colorsUsed(const BitmapResource& b) {
  const std::size_t stride = (b.width * b.bitCount + 31) / 32 * 4;
  std::set<unsigned> colors;
  for (std::size_t row = 0; row < b.height; ++row) {
    for (std::size_t x = 0; x < b.width; ++x) {
      const BYTE index = b.bytes[b.pixelOffset + row * stride + x];
      const BYTE* rgb = &b.bytes[26 + index * 3];
      colors.insert(rgb[0] | rgb[1] << 8 | rgb[2] << 16);
    }
  }
  return colors.size();
}

using KavroeBitmaps = KavroeModule;

TEST_F(KavroeBitmaps, OneXFormatAtTheirSizes) {
  for (const BitmapCase& c : kBitmaps) {
    BitmapResource b;
    ASSERT_EQ(loadBitmapResource(module(), c.id, b), NO_ERROR) << c.name;
    EXPECT_EQ(b.bytes[0], 'B') << c.name;
    EXPECT_EQ(b.bytes[1], 'M') << c.name;
    EXPECT_EQ(b.headerSize, 12) << c.name;
    EXPECT_EQ(b.width, c.width) << c.name;
    EXPECT_EQ(b.height, c.height) << c.name;
    EXPECT_EQ(b.bitCount, 8) << c.name;
    EXPECT_EQ(b.paletteEntries, 256u) << c.name;
  }
}

TEST_F(KavroeBitmaps, ArePicturesNotBlanks) {
  for (const BitmapCase& c : kBitmaps) {
    BitmapResource b;
    ASSERT_EQ(loadBitmapResource(module(), c.id, b), NO_ERROR) << c.name;
    EXPECT_GE(colorsUsed(b), 16u) << c.name;
  }
}

TEST_F(KavroeBitmaps, IconIsAThirtyTwoSquarePointer) {
  PointerResource icon;
  ASSERT_EQ(loadPointerResource(module(), 1, icon), NO_ERROR);
  EXPECT_EQ(icon.xHotspot, 16);
  EXPECT_EQ(icon.yHotspot, 16);
  EXPECT_EQ(icon.color.headerSize, 12);
  EXPECT_EQ(icon.color.width, 32);
  EXPECT_EQ(icon.color.height, 32);
  EXPECT_EQ(icon.color.bitCount, 8);
  EXPECT_EQ(icon.color.paletteEntries, 256u);
  EXPECT_EQ(icon.mask.bitCount, 1);
  EXPECT_GE(colorsUsed(icon.color), 8u);
}

TEST_F(KavroeBitmaps, IconMaskHasShapeAndBackground) {
  PointerResource icon;
  ASSERT_EQ(loadPointerResource(module(), 1, icon), NO_ERROR);
  const BitmapResource& m = icon.mask;
  std::size_t transparent = 0;
  for (std::size_t row = 0; row < 32; ++row) {
    for (std::size_t x = 0; x < 32; ++x) {
      const BYTE byte = m.bytes[m.pixelOffset + row * 4 + x / 8];
      const BYTE* rgb = &m.bytes[26 + ((byte >> (7 - x % 8)) & 1) * 3];
      transparent += rgb[0] == 0xFF && rgb[1] == 0xFF && rgb[2] == 0xFF;
    }
  }
  EXPECT_GT(transparent, 0u) << "no transparent pixel";
  EXPECT_LT(transparent, 1024u) << "no opaque pixel";
}

}  // namespace
