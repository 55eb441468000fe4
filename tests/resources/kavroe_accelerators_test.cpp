#include "kavroe_module.h"
#include "platform/resource/resource_access.h"
#include "platform/win/win_keys.h"

namespace {

constexpr USHORT kCtrl = AF_VIRTUALKEY | AF_CONTROL;

using KavroeAccelerators = KavroeModule;

TEST_F(KavroeAccelerators, CtrlKeysTurnPages) {
  AcceleratorTable table;
  ASSERT_EQ(loadAcceleratorTable(module(), 1, table), NO_ERROR);
  EXPECT_EQ(table.codepage, 437);
  const std::vector<AcceleratorEntry> expected = {
      {kCtrl, VK_PAGEDOWN, 32}, {kCtrl, VK_PAGEUP, 33}, {kCtrl, VK_HOME, 31},
      {kCtrl, VK_END, 34},      {kCtrl, VK_UP, 35},     {kCtrl, VK_DOWN, 36},
  };
  EXPECT_EQ(table.entries, expected);
}

TEST_F(KavroeAccelerators, KeyCodesAreOs2s) {
  // The table is matched against key events by number: the numbers must be OS/2's.
  EXPECT_EQ(VK_PAGEUP, 0x11);
  EXPECT_EQ(VK_PAGEDOWN, 0x12);
  EXPECT_EQ(VK_END, 0x13);
  EXPECT_EQ(VK_HOME, 0x14);
  EXPECT_EQ(VK_UP, 0x16);
  EXPECT_EQ(VK_DOWN, 0x18);
  EXPECT_EQ(kCtrl, 0x12);
}

}  // namespace
