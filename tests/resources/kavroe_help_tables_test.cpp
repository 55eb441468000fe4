#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kavroe_module.h"
#include "platform/resource/resource_access.h"

namespace {

std::vector<BYTE> fixture(const std::string& name) {
  std::ifstream in(std::string(KAVRO_TEST_DATA) + "/resources/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<BYTE> stored(HMODULE module, ULONG type, ULONG id) {
  const BYTE* data = nullptr;
  ULONG size = 0;
  EXPECT_EQ(DosGetResource(module, type, id, &data), NO_ERROR) << "resource " << id;
  EXPECT_EQ(DosQueryResourceSize(module, type, id, &size), NO_ERROR) << "resource " << id;
  return data ? std::vector<BYTE>(data, data + size) : std::vector<BYTE>();
}

using KavroeHelpTables = KavroeModule;

TEST_F(KavroeHelpTables, HelpTableByteForByte) {
  EXPECT_EQ(stored(module(), RT_HELPTABLE, 4096), fixture("helptable_4096.bin"));
  HelpTable table;
  ASSERT_EQ(loadHelpTable(module(), 4096, table), NO_ERROR);
  ASSERT_EQ(table.entries.size(), 14u);
  EXPECT_EQ(table.entries[0], (HelpTableEntry{1, 0xFFFF1001, 9991}));
  EXPECT_EQ(table.entries[12], (HelpTableEntry{900, 0xFFFF100C, 900}));
  EXPECT_EQ(table.entries[13], (HelpTableEntry{1500, 0xFFFF100E, 9991})) << "the chart page";
  EXPECT_EQ(table.bytes, fixture("helptable_4096.bin"));
}

TEST_F(KavroeHelpTables, EveryWindowNamesAStoredSubtable) {
  HelpTable table;
  ASSERT_EQ(loadHelpTable(module(), 4096, table), NO_ERROR);
  for (const HelpTableEntry& e : table.entries) {
    HelpSubtable subtable;
    EXPECT_EQ(e.subtable & 0xFFFF0000, 0xFFFF0000u) << "window " << e.windowId;
    EXPECT_EQ(loadHelpSubtable(module(), e.subtableId(), subtable), NO_ERROR)
        << "window " << e.windowId;
  }
}

TEST_F(KavroeHelpTables, SubtablesByteForByte) {
  for (USHORT id : {4097, 4098, 4099, 4100, 4101, 4102, 4103, 4104, 4105, 4106, 4107, 4108, 4110}) {
    const std::string name = "helpsubtable_" + std::to_string(id) + ".bin";
    EXPECT_EQ(stored(module(), RT_HELPSUBTABLE, id), fixture(name)) << "subtable " << id;
    HelpSubtable subtable;
    ASSERT_EQ(loadHelpSubtable(module(), id, subtable), NO_ERROR) << "subtable " << id;
    EXPECT_EQ(subtable.wordsPerEntry, 2) << "subtable " << id;
    EXPECT_EQ(subtable.entries.size() * 4 + 4, subtable.bytes.size()) << "subtable " << id;
  }
}

struct SubtableEndCase {
  USHORT id;
  bool endsWithFileMenu;
};

// The File-menu entries close the subtable of every main-window page, not of the dialogs.
const SubtableEndCase kEnds[] = {
    {4097, false}, {4098, true},  {4099, true}, {4100, true}, {4101, false},
    {4102, true},  {4103, true},  {4104, true}, {4105, true}, {4106, true},
    {4107, true},  {4108, false}, {4110, true},
};

TEST_F(KavroeHelpTables, PageSubtablesEndWithTheFileMenu) {
  const std::vector<HelpSubtableEntry> fileMenu = {{11, 1}, {12, 1}, {13, 1}, {14, 1},
                                                   {15, 1}, {16, 1}, {17, 1}, {20, 1}};
  for (const SubtableEndCase& c : kEnds) {
    HelpSubtable subtable;
    ASSERT_EQ(loadHelpSubtable(module(), c.id, subtable), NO_ERROR) << "subtable " << c.id;
    ASSERT_GE(subtable.entries.size(), fileMenu.size()) << "subtable " << c.id;
    const std::vector<HelpSubtableEntry> tail(subtable.entries.end() - 8, subtable.entries.end());
    EXPECT_EQ(tail == fileMenu, c.endsWithFileMenu) << "subtable " << c.id;
  }
}

}  // namespace
