// The stored forms: what is encoded reads back the same, and damaged bytes are refused rather
// than read past their end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/resource/accelerator_table.h"
#include "platform/resource/bitmap_resource.h"
#include "platform/resource/dialog_template.h"
#include "platform/resource/help_table.h"
#include "platform/resource/menu_template.h"
#include "platform/resource/string_bundle.h"
#include "platform/win/win_styles.h"

namespace {

DialogTemplate sampleDialog() {
  DialogTemplate d;
  d.id = 600;
  d.text = "Edit Payments";
  d.style = WS_VISIBLE | FS_DLGBORDER;
  d.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
  d.x = -3;
  d.y = 94;
  d.cx = 202;
  d.cy = 120;
  d.presentation.font = "10.Helv";
  DialogControl c{ControlClass::Button,
                  601,
                  "Payment X ~1",
                  WS_VISIBLE | BS_AUTORADIOBUTTON,
                  37,
                  94,
                  81,
                  10,
                  {}};
  d.controls.push_back(c);
  c.id = DID_NONE;
  c.windowClass = ControlClass::Static;
  c.text = "";
  c.presentation.foreground = 0xFF0000;
  c.presentation.background = 0xFFFFFF;
  d.controls.push_back(c);
  return d;
}

MenuTemplate sampleMenu() {
  return {1,
          {{MIS_TEXT | MIS_SUBMENU,
            0,
            10,
            "~File",
            {{MIS_TEXT, 0, 11, "~New", {}}, {MIS_SEPARATOR, MIA_DISABLED, 65535, "", {}}}},
           {MIS_TEXT, 0, 43, "~About", {}}}};
}

std::vector<BYTE> sampleHelpSubtable() {
  return encodeHelpSubtable({{100, 100}, {128, 100}});
}

struct CodecCase {
  const char* name;
  std::vector<BYTE> bytes;
  std::function<APIRET(const BYTE*, ULONG)> decode;
};

std::vector<CodecCase> codecCases() {
  return {
      {"dialog", encodeDialogTemplate(sampleDialog()),
       [](const BYTE* d, ULONG n) {
         DialogTemplate t;
         return decodeDialogTemplate(d, n, t);
       }},
      {"menu", encodeMenuTemplate(sampleMenu()),
       [](const BYTE* d, ULONG n) {
         MenuTemplate t;
         return decodeMenuTemplate(d, n, t);
       }},
      {"accelerators", encodeAcceleratorTable({437, {{0x12, 0x12, 32}, {0x12, 0x11, 33}}}),
       [](const BYTE* d, ULONG n) {
         AcceleratorTable t;
         return decodeAcceleratorTable(d, n, t);
       }},
      {"string bundle", encodeStringBundle({"", "Kavro", " Sum Of "}),
       [](const BYTE* d, ULONG n) {
         StringBundle b;
         return decodeStringBundle(d, n, b);
       }},
      {"help table", encodeHelpTable({{1, 0xFFFF1001, 9991}, {900, 0xFFFF100C, 900}}),
       [](const BYTE* d, ULONG n) {
         HelpTable t;
         return decodeHelpTable(d, n, t);
       }},
      {"help subtable", sampleHelpSubtable(),
       [](const BYTE* d, ULONG n) {
         HelpSubtable t;
         return decodeHelpSubtable(d, n, t);
       }},
  };
}

TEST(ResourceCodec, EveryTruncationIsRefused) {
  for (const CodecCase& c : codecCases()) {
    ASSERT_EQ(c.decode(c.bytes.data(), static_cast<ULONG>(c.bytes.size())), NO_ERROR) << c.name;
    for (std::size_t n = 0; n < c.bytes.size(); ++n) {
      // A copy of exactly n bytes, so that a read past the end is a read past the allocation.
      const std::vector<BYTE> cut(c.bytes.begin(), c.bytes.begin() + static_cast<long>(n));
      EXPECT_EQ(c.decode(cut.data(), static_cast<ULONG>(n)), ERROR_INVALID_DATA)
          << c.name << " cut to " << n;
    }
    std::vector<BYTE> longer = c.bytes;
    longer.push_back(0);
    longer.push_back(0);
    EXPECT_EQ(c.decode(longer.data(), static_cast<ULONG>(longer.size())), ERROR_INVALID_DATA)
        << c.name << " with trailing bytes";
  }
}

TEST(ResourceCodec, DialogReadsBackAsWritten) {
  const std::vector<BYTE> bytes = encodeDialogTemplate(sampleDialog());
  DialogTemplate d;
  ASSERT_EQ(decodeDialogTemplate(bytes.data(), static_cast<ULONG>(bytes.size()), d), NO_ERROR);
  EXPECT_EQ(d, sampleDialog());
}

TEST(ResourceCodec, DialogWithUnknownClassIsRefused) {
  std::vector<BYTE> bytes = encodeDialogTemplate(sampleDialog());
  DialogTemplate d = sampleDialog();
  // The first control's class follows the frame: id, text, style, flags, rect, presentation.
  const std::size_t at = 2 + 2 + d.text.size() + 4 + 4 + 8 + 1 + 2 + 7 + 2;
  ASSERT_EQ(bytes[at], static_cast<BYTE>(ControlClass::Button));
  bytes[at] = 0x77;
  EXPECT_EQ(decodeDialogTemplate(bytes.data(), static_cast<ULONG>(bytes.size()), d),
            ERROR_INVALID_DATA);
  EXPECT_TRUE(d.controls.empty());
}

TEST(ResourceCodec, MenuReadsBackAsWritten) {
  const std::vector<BYTE> bytes = encodeMenuTemplate(sampleMenu());
  MenuTemplate m;
  ASSERT_EQ(decodeMenuTemplate(bytes.data(), static_cast<ULONG>(bytes.size()), m), NO_ERROR);
  EXPECT_EQ(m, sampleMenu());
}

TEST(ResourceCodec, MenuNestedTooDeepIsRefused) {
  MenuTemplateItem item{MIS_TEXT, 0, 1, "x", {}};
  for (int depth = 0; depth < 12; ++depth) {
    MenuTemplateItem outer{MIS_TEXT | MIS_SUBMENU, 0, 2, "sub", {item}};
    item = outer;
  }
  const std::vector<BYTE> bytes = encodeMenuTemplate({1, {item}});
  MenuTemplate m;
  EXPECT_EQ(decodeMenuTemplate(bytes.data(), static_cast<ULONG>(bytes.size()), m),
            ERROR_INVALID_DATA);
}

TEST(ResourceCodec, StringBundleRefusesOverlongText) {
  StringBundle b;
  b[3] = std::string(256, 'x');
  EXPECT_TRUE(encodeStringBundle(b).empty());
  b[3] = std::string(255, 'x');
  const std::vector<BYTE> bytes = encodeStringBundle(b);
  StringBundle back;
  ASSERT_EQ(decodeStringBundle(bytes.data(), static_cast<ULONG>(bytes.size()), back), NO_ERROR);
  EXPECT_EQ(back, b);
}

TEST(ResourceCodec, HelpTablesKeepTheirBytes) {
  const std::vector<BYTE> table = encodeHelpTable({{1, 0xFFFF1001, 9991}});
  EXPECT_EQ(table,
            (std::vector<BYTE>{1, 0, 0x01, 0x10, 0xFF, 0xFF, 0x07, 0x27, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(sampleHelpSubtable(), (std::vector<BYTE>{2, 0, 100, 0, 100, 0, 128, 0, 100, 0, 0, 0}));
  HelpSubtable s;
  const std::vector<BYTE> bytes = sampleHelpSubtable();
  ASSERT_EQ(decodeHelpSubtable(bytes.data(), static_cast<ULONG>(bytes.size()), s), NO_ERROR);
  EXPECT_EQ(s.entries, (std::vector<HelpSubtableEntry>{{100, 100}, {128, 100}}));
  EXPECT_EQ(s.bytes, bytes);
}

TEST(ResourceCodec, WiderHelpSubtableEntriesAreReadPast) {
  const std::vector<BYTE> bytes = {3, 0, 100, 0, 100, 0, 9, 9, 0, 0};
  HelpSubtable s;
  ASSERT_EQ(decodeHelpSubtable(bytes.data(), static_cast<ULONG>(bytes.size()), s), NO_ERROR);
  EXPECT_EQ(s.entries, (std::vector<HelpSubtableEntry>{{100, 100}}));
  const std::vector<BYTE> oneWord = {1, 0, 100, 0, 0, 0};
  EXPECT_EQ(decodeHelpSubtable(oneWord.data(), static_cast<ULONG>(oneWord.size()), s),
            ERROR_INVALID_DATA);
}

// A 1.x bitmap of w x h at 8 bits, filled with palette index 1.
std::vector<BYTE> bitmap(USHORT w, USHORT h, USHORT bits = 8) {
  const ULONG palette = bits <= 8 ? (1u << bits) * 3 : 0;
  const ULONG stride = (w * bits + 31) / 32 * 4;
  const ULONG offset = 26 + palette;
  const ULONG size = offset + stride * h;
  std::vector<BYTE> b(size, 1);
  auto put = [&](std::size_t at, ULONG v, int n) {
    for (int i = 0; i < n; ++i)
      b[at + i] = static_cast<BYTE>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, size, 4);
  put(6, 0, 4);
  put(10, offset, 4);
  put(14, 12, 4);
  put(18, w, 2);
  put(20, h, 2);
  put(22, 1, 2);
  put(24, bits, 2);
  return b;
}

struct BitmapCase {
  const char* name;
  std::function<void(std::vector<BYTE>&)> damage;
  APIRET rc;
};

const BitmapCase kBitmapCases[] = {
    {"sound", [](std::vector<BYTE>&) {}, NO_ERROR},
    {"not BM", [](std::vector<BYTE>& b) { b[0] = 'X'; }, ERROR_INVALID_DATA},
    {"Windows header size", [](std::vector<BYTE>& b) { b[14] = 40; }, ERROR_INVALID_DATA},
    {"two planes", [](std::vector<BYTE>& b) { b[22] = 2; }, ERROR_INVALID_DATA},
    {"depth 7", [](std::vector<BYTE>& b) { b[24] = 7; }, ERROR_INVALID_DATA},
    {"zero width", [](std::vector<BYTE>& b) { b[18] = b[19] = 0; }, ERROR_INVALID_DATA},
    {"rows past the end",
     [](std::vector<BYTE>& b) {
       b.pop_back();
       b[2] = static_cast<BYTE>(b.size());  // the file size agrees; the last row does not fit
       b[3] = static_cast<BYTE>(b.size() >> 8);
     },
     ERROR_INVALID_DATA},
    {"pixels inside the palette",
     [](std::vector<BYTE>& b) {
       b[10] = 30;
       b[11] = 0;
     },
     ERROR_INVALID_DATA},
    {"file size beyond the data", [](std::vector<BYTE>& b) { b[5] = 0x7F; }, ERROR_INVALID_DATA},
    {"header cut", [](std::vector<BYTE>& b) { b.erase(b.begin() + 20, b.end()); },
     ERROR_INVALID_DATA},
};

TEST(BitmapDecode, ChecksHeaderAndExtent) {
  for (const BitmapCase& c : kBitmapCases) {
    std::vector<BYTE> b = bitmap(5, 3);
    c.damage(b);
    BitmapResource r;
    EXPECT_EQ(decodeBitmap(b.data(), static_cast<ULONG>(b.size()), r), c.rc) << c.name;
    if (c.rc == NO_ERROR) {
      EXPECT_EQ(r.width, 5) << c.name;
      EXPECT_EQ(r.height, 3) << c.name;
      EXPECT_EQ(r.paletteEntries, 256u) << c.name;
      EXPECT_EQ(r.pixelOffset, 26u + 768u) << c.name;
    } else {
      EXPECT_TRUE(r.bytes.empty()) << c.name;
    }
  }
}

TEST(PointerDecode, ChecksBothImagesAndTheHotspot) {
  const std::vector<BYTE> color = bitmap(32, 32), mask = bitmap(32, 32, 1);
  PointerResource p;
  std::vector<BYTE> bytes = encodePointer(16, 16, color, mask);
  ASSERT_EQ(decodePointer(bytes.data(), static_cast<ULONG>(bytes.size()), p), NO_ERROR);
  EXPECT_EQ(p.color.width, 32);
  EXPECT_EQ(p.mask.bitCount, 1);
  bytes = encodePointer(40, 16, color, mask);
  EXPECT_EQ(decodePointer(bytes.data(), static_cast<ULONG>(bytes.size()), p), ERROR_INVALID_DATA);
  bytes = encodePointer(16, 16, color, bitmap(16, 16, 1));
  EXPECT_EQ(decodePointer(bytes.data(), static_cast<ULONG>(bytes.size()), p), ERROR_INVALID_DATA);
  bytes = encodePointer(16, 16, color, mask);
  bytes.pop_back();
  EXPECT_EQ(decodePointer(bytes.data(), static_cast<ULONG>(bytes.size()), p), ERROR_INVALID_DATA);
}

}  // namespace
